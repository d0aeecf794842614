import QtQuick
import Tickmark

SheetOption {
    id: point

    radius: width / 2

    Tile {
        anchors { fill: parent; margins: 2 }
        visible: point.chosen || point.hovered && !point.sheet.marked
        radius: width / 2
        color: Qt.alpha(Theme.brand, 0.2)
        border { color: Theme.brand; width: point.chosen ? 2 : 0 }
    }
    Tile { anchors.centerIn: parent; width: 9; height: 9; radius: 4.5; color: Theme.ink }
}
