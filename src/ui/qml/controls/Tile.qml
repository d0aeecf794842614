import QtQuick
import Tickmark

// A rounded rectangle that stays smooth on a scaled stage. The software renderer stretches a Rectangle's
// corners as pictures, so this one is laid out in the window's own pixels.
Item {
    id: tile

    property alias color: shape.color
    property alias border: shape.border
    property real radius: 0

    Rectangle {
        id: shape

        readonly property real zoom: Window.window?.zoom ?? 1

        z: -1
        width: Math.round(tile.width * zoom)
        height: Math.round(tile.height * zoom)
        radius: Math.round(tile.radius * zoom)
        scale: 1 / zoom
        transformOrigin: Item.TopLeft
    }
}
