import QtQuick
import Tickmark

// Says what went wrong, and offers what can be done about it: its main button, and beyond the main menu a
// way there. Escape takes the way out, where that loses nothing (see Stage::escapeError). News that needs a
// word from the student comes here too, calmly, with the choice it offers.
FocusScope {
    id: panel

    required property QtObject stage
    readonly property string text: `${heading.text}. ${advice.text}`

    objectName: "errormessage"
    x: 275
    anchors.verticalCenter: parent.verticalCenter
    width: 410
    height: content.height + 8 * Theme.space
    focus: true
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Card { anchors.fill: parent }
    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 8 * Theme.space
        spacing: 2 * Theme.space

        Badge {
            objectName: "errorbadge"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: panel.stage.errorIsNews ? "info" : "alert"
            accent: panel.stage.errorIsNews ? Theme.brand : Theme.wrong
            size: 52
        }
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
        Row {
            readonly property real share: panel.stage.errorOffersMenu ? (width - spacing) / 2 : width

            width: parent.width
            spacing: 2 * Theme.space

            Button {
                objectName: "errordismiss"
                width: parent.share
                kind: Button.Primary
                focus: true
                text: panel.stage.errorDismissal
                onClicked: panel.stage.errorMessage.press()
            }
            Button {
                objectName: "errormenu"
                width: parent.share
                visible: panel.stage.errorOffersMenu
                text: "Main menu"
                icon: "back"
                onClicked: panel.stage.errorToMenu.press()
            }
        }
    }
}
