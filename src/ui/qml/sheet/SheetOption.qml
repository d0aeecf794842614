import QtQuick
import Tickmark

// What every option does, as one of its group, which makes it for each of its options in turn. Once it is
// revealed as the right one, it wears a green ring with a tick.
Pressable {
    id: option

    required property Item group
    required property var modelData
    required property int index
    readonly property SheetCanvas sheet: group.sheet
    readonly property var input: modelData
    readonly property var entry: group.entries[input.name] ?? ({})
    readonly property bool chosen: entry.chosen ?? false
    readonly property bool revealed: entry.revealed ?? false

    // Each stands where the page has it, as the group stands where its first row begins.
    x: Math.round(input.bounds.x) - Math.round(group.input.bounds.x)
    y: Math.round(input.bounds.y) - Math.round(group.input.bounds.y)
    width: Math.round(input.bounds.width)
    height: Math.round(input.bounds.height)
    objectName: input.name
    focus: index === 0
    choices: group.options
    text: input.description
    accent: sheet.color
    exclusive: !input.toggles
    onClicked: sheet.press(input.name)
    Accessible.role: input.toggles ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checked: chosen
    Accessible.readOnly: sheet.marked
    // Its question names the group. Until it is marked, the words that the part depends on come with the
    // option that the keyboard comes to first.
    Accessible.description: entry.verdict || (focus ? group.input.context : "")

    // Made only once it is revealed, as few options ever are.
    Loader {
        z: 1
        active: option.revealed
        sourceComponent: Tile {
            x: -1
            y: -1
            width: option.width + 2
            height: option.height + 2
            radius: option.radius + 1
            color: "transparent"
            border { color: Theme.right; width: 2.5 }

            // Where the layout kept room for it: the ring stands a pixel outside the card.
            Tile {
                x: option.input.badge.x + 1
                y: option.input.badge.y + 1
                width: option.input.badge.width
                height: option.input.badge.height
                radius: 8
                border { color: Theme.right; width: 1.5 }

                Icon { anchors { fill: parent; margins: 2 } name: "tick"; weight: 3.6; color: Theme.right }
            }
        }
    }
}
