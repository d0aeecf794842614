import QtQuick
import Tickmark

// A number on a disc.
Tile {
    id: numeral

    property alias text: label.text
    property color accent: Theme.brand
    property bool filled: false
    // Said by what it numbers instead.
    property bool silent: false

    width: 24
    height: 24
    radius: 12
    color: filled ? accent : Theme.tint(accent, 0.13)

    Caption {
        id: label
        anchors { centerIn: parent; alignWhenCentered: false }
        color: numeral.filled ? Theme.paper : numeral.accent
        font.weight: Font.DemiBold
        Accessible.ignored: numeral.silent
    }
}
