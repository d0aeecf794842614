import QtQuick
import Tickmark

// Says for a moment that something has been done, and is read out as it comes.
Panel {
    id: notice

    readonly property string text: sceneObject.text

    anchors.horizontalCenter: parent.horizontalCenter
    width: card.width
    height: card.height

    Card {
        id: card
        width: row.width + 4 * Theme.space
        height: 48
        radius: height / 2
        Accessible.role: Accessible.AlertMessage
        Accessible.name: notice.text

        Row {
            id: row
            x: 2 * Theme.space
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1.5 * Theme.space

            Badge { anchors.verticalCenter: parent.verticalCenter; icon: "tick"; accent: Theme.right; size: 28 }
            Label { anchors.verticalCenter: parent.verticalCenter; text: notice.text; font.weight: Font.Medium }
        }
    }
}
