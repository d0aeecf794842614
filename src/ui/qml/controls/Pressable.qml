import QtQuick
import Tickmark

// Anything that can be pressed, by mouse, keyboard or screen reader. It draws only its focus ring.
Item {
    id: control

    property string text
    property color accent: Theme.brand
    property int radius: Theme.controlRadius
    property bool ringed: true
    property int ringGap: 2
    readonly property bool hovered: mouse.containsMouse && enabled
    readonly property bool down: mouse.containsPress

    signal clicked

    function press() {
        if (enabled && Arrival.settled(control))
            clicked()
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
    Keys.onPressed: event => {
        event.accepted = [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)
        // A key held down must not run on through the buttons that follow.
        if (event.accepted && !event.isAutoRepeat)
            press()
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: control.press()
    }
    FocusRing {
        visible: control.activeFocus && control.ringed
        radius: control.radius
        gap: control.ringGap
    }
}
