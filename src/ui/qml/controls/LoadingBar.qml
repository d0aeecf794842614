import QtQuick
import Tickmark

Panel {
    id: bar

    property string text
    property string hint
    property color accent
    // Once it is in sight, a wait holds the keyboard; see Waiting.
    property bool awaiting: false
    property Item givesBackTo

    // Its words take the keyboard, though it takes no clicks.
    enabled: sceneObject.shown
    x: 275
    width: 410
    height: 36

    Loader {
        anchors.centerIn: parent
        active: bar.visible
        sourceComponent: Waiting {
            text: bar.text
            hint: bar.hint
            accent: bar.accent
            takesKeyboard: bar.awaiting && bar.sceneObject.shown
            givesBackTo: bar.givesBackTo
        }
    }
}
