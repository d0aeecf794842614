import QtQuick
import Tickmark

Panel {
    id: bar

    property string text
    property color accent

    x: 275
    width: 410
    height: 36

    Loader {
        anchors.centerIn: parent
        active: bar.visible
        sourceComponent: Card {
            width: label.width + track.width + 6 * Theme.space
            height: bar.height
            radius: height / 2

            Caption { id: label; x: 2 * Theme.space; anchors.verticalCenter: parent.verticalCenter; text: bar.text }
            Tile {
                id: track
                anchors { left: label.right; leftMargin: 2 * Theme.space; verticalCenter: parent.verticalCenter }
                width: 64
                height: 6
                radius: 3
                color: Theme.tint(bar.accent, 0.18)

                Tile {
                    width: 24
                    height: parent.height
                    radius: parent.radius
                    color: bar.accent
                    SequentialAnimation on x {
                        loops: Animation.Infinite
                        NumberAnimation { to: 40; duration: 600; easing.type: Easing.InOutQuad }
                        NumberAnimation { to: 0; duration: 600; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }
    }
}
