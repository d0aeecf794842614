import QtQuick
import Tickmark

// Holds the place of panels that are still to come, and points to the choice that brings them.
Tile {
    property alias text: label.text
    // The opacity of what takes its place.
    property real covered: 0
    default property alias more: column.data

    radius: Theme.cardRadius
    color: Qt.alpha(Theme.ink, 0.035)
    opacity: 1 - 3 * covered
    visible: opacity > 0

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 1.5 * Theme.space

        Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 28; height: 28; name: "up"; color: Theme.muted }
        Label { id: label; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.muted }
    }
}
