import QtQuick
import Tickmark

Dialog {
    id: dialog

    required property QtObject form
    readonly property int rowHeight: Math.min(25, 462 / Math.max(...form.units.map(unit => unit.questions.length)))

    component QuestionRow: Pressable {
        id: row

        required property var modelData
        required property int index
        property bool first: false
        readonly property bool ticked: dialog.form.ticked.includes(modelData.id)

        objectName: `button${modelData.id}`
        focus: first && index === 0
        width: parent.width
        height: dialog.rowHeight
        radius: 5
        ringGap: 0
        text: modelData.topic
        Accessible.role: Accessible.CheckBox
        Accessible.checked: ticked
        onClicked: dialog.form.toggle(modelData.id)

        Tile {
            anchors.fill: parent
            radius: row.radius
            visible: row.hovered || row.ticked
            color: Theme.tint(row.accent, 0.08)
        }
        Tile {
            x: 6
            y: Math.floor((row.height - height) / 2)
            width: 15
            height: 15
            radius: 4
            color: row.ticked ? row.accent : Theme.paper
            border.color: row.ticked ? row.accent : Theme.outline

            Icon {
                objectName: `dot${row.modelData.id}`
                anchors { fill: parent; margins: 1 }
                visible: row.ticked
                name: "tick"
                weight: 3.4
                color: Theme.paper
            }
        }
        Caption {
            x: 29
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            color: Theme.ink
            Accessible.ignored: true
        }
    }

    objectName: form.name
    width: 900
    height: 612
    padding: 3 * Theme.space
    title: form.revision ? "Make a revision list" : "Design a test"
    subtitle: (form.revision ? "Tick the topics to revise." : "Tick the topics to be tested on.")
              + " Either part of a two-part question brings both."
    icon: form.revision ? "list" : "pencil"
    onClosed: form.close()
    Keys.onUpPressed: Window.activeFocusItem.nextItemInFocusChain(false).forceActiveFocus()
    Keys.onDownPressed: Window.activeFocusItem.nextItemInFocusChain(true).forceActiveFocus()

    Row {
        spacing: 1.5 * Theme.space

        Repeater {
            model: dialog.form.units

            Column {
                id: unit

                required property var modelData
                required property int index
                readonly property color accent: Theme.accent(modelData.number)

                width: 276

                // A heading that a reader can move by, read before the unit's own topics.
                Label {
                    x: 6
                    text: `Unit ${unit.modelData.number}: ${unit.modelData.title}`
                    color: unit.accent
                    font.weight: Font.DemiBold
                    bottomPadding: 6
                    Accessible.role: Accessible.Heading
                }
                Repeater {
                    model: unit.modelData.questions
                    QuestionRow { accent: unit.accent; first: unit.index === 0 }
                }
            }
        }
    }
    Label {
        anchors { right: begin.left; rightMargin: 2 * Theme.space; verticalCenter: begin.verticalCenter }
        color: Theme.muted
        visible: dialog.form.length > 0
        text: dialog.form.length === 1 ? "1 question" : `${dialog.form.length} questions`
    }
    Button {
        id: begin
        objectName: "updatebutton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 220
        kind: Button.Primary
        text: "Begin"
        icon: "forward"
        iconAfter: true
        onClicked: dialog.form.begin()
    }
}
