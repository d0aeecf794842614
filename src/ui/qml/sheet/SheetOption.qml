import QtQuick
import Tickmark

// What every option does. Once it is revealed as the right one, it wears a green ring with a tick.
Pressable {
    id: option

    required property SheetCanvas sheet
    required property var input
    required property var entry
    readonly property bool chosen: entry.chosen ?? false
    readonly property bool revealed: entry.revealed ?? false

    objectName: input.name
    focus: true
    text: input.description
    accent: sheet.color
    exclusive: !input.toggles
    onClicked: sheet.press(input.name)
    Accessible.role: input.toggles ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checked: chosen
    Accessible.readOnly: sheet.marked
    // Its question is read once, before the options.
    Accessible.description: entry.verdict ?? ""

    Tile {
        z: 1
        anchors { fill: parent; margins: -1 }
        visible: option.revealed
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
