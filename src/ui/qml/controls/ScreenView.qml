import QtQuick
import Tickmark

// The root of every screen's view.
Panel {
    required property QtObject controller
    // The bottom bar of the shared buttons, where the screen's own buttons of that row go, in the order that
    // they are read.
    required property Item bar
    // What has the keyboard when the screen arrives: its first box or choice, or else its main action. Left
    // empty, the main action is the shared button that leads on.
    property Item arrival
    // How far down the stage the words of a wait for the service stand, clear of every label.
    property real waitY: 300
    // What the page's own heading adds to the stage's title, said with it as the keyboard arrives.
    property string title
    // What the page has scored, if anything: said with the shared button that leads on.
    property string score
    readonly property color accent: Theme.accent(controller.unit)

    sceneObject: controller.panel
    focus: true
}
