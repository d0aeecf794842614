import QtQuick
import Tickmark

Card {
    id: player

    required property SheetCanvas sheet
    required property var input

    AnimationCanvas {
        id: film

        readonly property alias playing: run.running

        objectName: player.input.name
        attempt: player.sheet.attempt
        name: player.input.name
        color: player.sheet.color
        Accessible.role: Accessible.Animation
        Accessible.name: player.input.description
        Accessible.description: player.input.details

        NumberAnimation on progress { id: run; running: false; from: 0; to: 1; duration: 1000 * film.seconds }
    }
    Column {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 108
        spacing: Theme.space

        // The film itself is called by its title, and says what it draws.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: player.input.description
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Button {
            objectName: player.input.name + ".playbutton"
            width: parent.width
            height: 36
            text: "Play"
            icon: "play"
            kind: Button.Primary
            accent: player.sheet.color
            Accessible.name: "Play " + player.input.description
            onClicked: run.start()
        }
        Button {
            objectName: player.input.name + ".replaybutton1"
            width: parent.width
            height: 36
            text: "Replay"
            icon: "reset"
            accent: player.sheet.color
            Accessible.name: "Replay " + player.input.description
            onClicked: run.restart()
        }
    }
}
