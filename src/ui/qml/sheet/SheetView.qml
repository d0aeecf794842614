import QtQuick
import Tickmark

// A question as the student works on it. Set `marked` once its attempt has been checked.
FocusScope {
    id: view

    property alias attempt: canvas.attempt
    property alias accent: canvas.color
    property alias marked: canvas.marked
    // Where the student starts: the first box or choice. A film is only watched.
    readonly property int firstAnswer: canvas.inputs.findIndex(input => input.kind !== "animation")
    // Read once for all the page's inputs, each time that any of them changes.
    readonly property var entries: canvas.entries

    width: Theme.page.width
    height: Theme.page.height

    // A screen reader walks the items in the order of the page, which puts each box after its question.
    function arrange() { canvas.arrange(view) }

    SheetCanvas { id: canvas; anchors.fill: parent; onLaidOut: Qt.callLater(view.arrange) }
    Readings { canvas: canvas }

    Repeater {
        model: canvas.inputs

        Loader {
            id: slot

            required property var modelData
            required property int index
            readonly property var entry: view.entries[modelData.name] ?? ({})
            readonly property int order: modelData.order

            x: Math.round(modelData.bounds.x)
            y: Math.round(modelData.bounds.y)
            // The canvas paints an option card's caption and picture.
            z: modelData.kind === "options" ? -1 : 1
            width: Math.round(modelData.bounds.width)
            height: Math.round(modelData.bounds.height)
            focus: index === view.firstAnswer
            sourceComponent: ({ box, options: group, points: group, stepButton, animation })[modelData.kind]

            Component { id: box; AnswerBox { sheet: canvas; input: slot.modelData; entry: slot.entry } }
            Component { id: group; OptionGroup { sheet: canvas; input: slot.modelData; entries: view.entries } }
            Component { id: stepButton; StepButton { sheet: canvas; input: slot.modelData; entry: slot.entry } }
            Component { id: animation; AnimationPlayer { sheet: canvas; input: slot.modelData } }
        }
    }
}
