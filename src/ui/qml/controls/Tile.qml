import QtQuick
import Tickmark

// A rounded rectangle that stays smooth on a scaled stage. The software renderer stretches a Rectangle's
// corners as pictures, so this one is laid out in the window's own pixels.
Item {
    id: tile

    component Pen: QtObject {
        property color color: "transparent"
        property real width: 1
    }

    property alias color: shape.color
    readonly property Pen border: Pen {}
    property real radius: 0

    Rectangle {
        id: shape

        readonly property real zoom: Window.window?.zoom ?? 1

        z: -1
        width: Math.round(tile.width * zoom)
        height: Math.round(tile.height * zoom)
        radius: Math.round(tile.radius * zoom)
        border.color: tile.border.color
        border.width: tile.border.color.a > 0 ? Math.round(tile.border.width * zoom) : 0
        scale: 1 / zoom
        transformOrigin: Item.TopLeft
    }
}
