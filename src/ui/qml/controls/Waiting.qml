import QtQuick
import Tickmark

// Says what is awaited, beside a moving bar, and once it has taken a while, how to stop waiting.
Card {
    id: waiting

    property string text
    property string hint
    readonly property string words: hint ? `${text}. ${hint}` : text
    property color accent: Theme.brand

    width: label.width + track.width + 6 * Theme.space
    height: 36
    radius: height / 2
    Accessible.role: Accessible.ProgressBar
    Accessible.name: words

    Caption { id: label; x: 2 * Theme.space; anchors.verticalCenter: parent.verticalCenter; text: waiting.words }
    MovingBar {
        id: track
        anchors { left: label.right; leftMargin: 2 * Theme.space; verticalCenter: parent.verticalCenter }
        accent: waiting.accent
        Accessible.ignored: true
    }
}
