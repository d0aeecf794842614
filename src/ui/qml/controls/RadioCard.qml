import QtQuick
import Tickmark

Pressable {
    id: radio

    property bool chosen: false

    height: 48
    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen

    Tile {
        anchors.fill: parent
        radius: radio.radius
        color: Theme.tint(Theme.brand, radio.chosen ? 0.07 : radio.hovered ? 0.03 : 0)
        border { color: radio.chosen ? Theme.brand : Theme.outline; width: radio.chosen ? 2 : 1 }
    }
    Tile {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 18
        radius: 9
        border { color: radio.chosen ? Theme.brand : Theme.outline; width: radio.chosen ? 6 : 2 }
    }
    Label { x: 42; anchors.verticalCenter: parent.verticalCenter; text: radio.text; Accessible.ignored: true }
}
