import QtQuick
import Tickmark

// A bar that keeps moving while something is awaited.
Tile {
    id: track

    property color accent: Theme.brand

    width: 64
    height: 6
    radius: 3
    color: Theme.tint(accent, 0.18)
    Accessible.role: Accessible.ProgressBar

    Tile {
        width: 24
        height: parent.height
        radius: parent.radius
        color: track.accent
        SequentialAnimation on x {
            running: track.visible
            loops: Animation.Infinite
            NumberAnimation { to: 40; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 0; duration: 600; easing.type: Easing.InOutQuad }
        }
    }
}
