import QtQuick
import Tickmark

// Says what is awaited, beside a moving bar, and once it has taken a while, how to stop waiting. While the
// wait is what the student can act on, it holds the keyboard, and gives it back as the wait ends.
Card {
    id: waiting

    property string text
    property string hint
    readonly property string words: hint ? `${text}. ${hint}` : text
    property color accent: Theme.brand
    property bool takesKeyboard: false
    // Where the keyboard goes once the wait is over, if the wait has it still and nothing else takes it.
    property Item givesBackTo

    activeFocusOnTab: takesKeyboard || activeFocus  // Qt keeps an item with the keyboard a Tab stop
    onTakesKeyboardChanged: {
        if (takesKeyboard)
            forceActiveFocus()
        else if (activeFocus && givesBackTo?.enabled)
            givesBackTo.forceActiveFocus()
    }
    Component.onCompleted: if (takesKeyboard) forceActiveFocus()
    // What it waits for is frozen meanwhile, veiled or not, so Tab leads nowhere else.
    Keys.onTabPressed: event => event.accepted = takesKeyboard
    Keys.onBacktabPressed: event => event.accepted = takesKeyboard

    width: label.width + track.width + 6 * Theme.space
    height: 36
    radius: height / 2
    Accessible.role: Accessible.ProgressBar
    Accessible.name: words

    Caption { id: label; x: 2 * Theme.space; anchors.verticalCenter: parent.verticalCenter; text: waiting.words }
    FocusRing { visible: waiting.activeFocus; radius: waiting.radius }
    MovingBar {
        id: track
        anchors { left: label.right; leftMargin: 2 * Theme.space; verticalCenter: parent.verticalCenter }
        accent: waiting.accent
        Accessible.ignored: true
    }
}
