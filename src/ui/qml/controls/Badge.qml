import QtQuick
import Tickmark

// An icon on a tile.
Tile {
    id: badge

    property alias icon: glyph.name
    property color accent: Theme.brand
    property bool filled: false
    property int size: 40

    width: size
    height: size
    radius: Math.round(size * 0.27)
    color: filled ? accent : Theme.tint(accent)

    Icon {
        id: glyph
        anchors.centerIn: parent
        width: 2 * Math.round(badge.size * 0.3)
        height: width
        color: badge.filled ? Theme.paper : badge.accent
    }
}
