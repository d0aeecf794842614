import QtQuick
import Tickmark

// The buttons that the screens beyond the main menu share.
Item {
    id: controls

    required property QtObject stage
    required property QtObject screen
    required property color accent
    // Where a screen's own buttons in the bottom row go.
    readonly property alias bar: bar
    // The main action of a screen that names none.
    readonly property Item wayOn: [checknsave, begin, back].find(button => button.enabled) ?? null
    property string score  // what the page has scored, if anything

    component Shared: Button {
        id: shared
        required property QtObject sceneObject
        y: 588
        // The button that leads on says the score, so that it is heard on arrival and as the page is left.
        Accessible.description: controls.wayOn === shared ? controls.score : ""
        // In sight but closed for now, it looks it.
        opacity: sceneObject.opacity * (sceneObject.enabled || !sceneObject.shown ? 1 : 0.45)
        visible: opacity > 0 || sceneObject.enabled
        enabled: sceneObject.enabled
        onClicked: sceneObject.press()
    }
    // Offered, it takes the keyboard, being what the student does next: after a question is marked, and
    // again after a save that failed.
    component Sliding: Shared {
        readonly property bool offered: sceneObject.enabled
        onOfferedChanged: if (offered) focus = true
        x: sceneObject.x
        width: 252
        visible: sceneObject.enabled || x < Theme.stage.width
        // Thins out towards the stage's edge, which in a wide window is not the window's.
        opacity: sceneObject.opacity * Math.min(1, (Theme.stage.width - x) / width)
        kind: Button.Primary
        iconAfter: true
    }

    clip: true

    // In the order of the Tab key, which reads the bottom row from the left, after the page.
    Shared {
        id: back
        objectName: "backtomenu"
        x: Theme.page.x
        width: 104
        sceneObject: controls.stage.backToMenu
        accent: controls.accent
        text: "Back"
        icon: "back"
    }
    Shared {
        objectName: "usefulnotes"
        x: 128
        width: 112
        sceneObject: controls.stage.usefulNotes
        accent: controls.accent
        text: "Notes"
        icon: "book"
    }
    Shared {
        objectName: "summary"
        x: 548
        width: 136
        sceneObject: controls.stage.summary
        accent: controls.accent
        text: "Summary"
        icon: "list"
    }
    Sliding {
        id: checknsave
        objectName: "checknsave"
        sceneObject: controls.stage.checkNSave
        accent: controls.accent
        text: "Check and save"
        icon: "tick"
    }
    Sliding {
        id: begin
        objectName: "begin"
        sceneObject: controls.stage.begin
        accent: controls.accent
        text: sceneObject.text
        icon: "forward"
    }
    Panel {
        id: bar
        anchors.fill: parent
        sceneObject: controls.screen.panel
    }
}
