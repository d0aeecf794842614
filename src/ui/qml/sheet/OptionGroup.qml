import QtQuick
import Tickmark

// A part's options, cards or points. A screen reader enters them as one group, named by the question that they
// answer, and then hears each as itself; the keyboard comes first to the first of them, and the arrow keys move
// along them (see Pressable).
Item {
    id: group

    required property SheetCanvas sheet
    required property var input
    // Each option as it is loaded, in the order of the page.
    property var options: []

    Accessible.role: Accessible.Grouping
    Accessible.name: input.name

    Repeater {
        model: group.input.options

        Loader {
            id: slot

            required property var modelData
            required property int index
            readonly property var entry: group.sheet.entries[modelData.name] ?? ({})

            // Each stands where the page has it, as the group stands where its first row begins.
            x: Math.round(modelData.bounds.x) - Math.round(group.input.bounds.x)
            y: Math.round(modelData.bounds.y) - Math.round(group.input.bounds.y)
            width: Math.round(modelData.bounds.width)
            height: Math.round(modelData.bounds.height)
            focus: index === 0
            sourceComponent: modelData.kind === "point" ? point : card
            onLoaded: {
                const options = group.options.slice()
                options[index] = item
                group.options = options
            }

            Component { id: card; OptionCard { sheet: group.sheet; input: slot.modelData; entry: slot.entry; choices: group.options } }
            Component { id: point; OptionPoint { sheet: group.sheet; input: slot.modelData; entry: slot.entry; choices: group.options } }
        }
    }
}
