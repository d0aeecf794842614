import QtQuick
import Tickmark

// The whole panel is its own OK button.
Pressable {
    id: panel

    required property QtObject stage

    objectName: "errormessage"
    x: 275
    anchors.verticalCenter: parent.verticalCenter
    width: 410
    height: content.height + 8 * Theme.space
    radius: Theme.cardRadius
    ringed: false
    focus: true
    text: `${heading.text}. ${advice.text}`
    onClicked: stage.errorMessage.press()
    Keys.onEscapePressed: clicked()

    Card { anchors.fill: parent }
    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 8 * Theme.space
        spacing: 2 * Theme.space

        Badge { anchors.horizontalCenter: parent.horizontalCenter; icon: "alert"; accent: Theme.wrong; size: 52 }
        Heading {
            id: heading
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.stage.errorHeading
        }
        Label {
            id: advice
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: panel.stage.errorAdvice
        }
        Tile {
            width: parent.width
            height: 44
            radius: Theme.controlRadius
            color: panel.hovered ? Qt.lighter(Theme.brand, 1.2) : Theme.brand
            Label { anchors.centerIn: parent; text: "OK"; color: Theme.paper; font.weight: Font.DemiBold }
        }
    }
}
