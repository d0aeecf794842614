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
    // The choices that this one is one of, if any, this among them, in order: the arrow keys move the keyboard
    // along them, as the platform's radio groups and grouped check boxes do. One choice of several is one stop of
    // the Tab key, the chosen one or else the first, and once one is chosen the arrows carry the choice with them;
    // until then Space or Enter chooses. Check boxes (`exclusive` false) are each a stop, and each is ticked alone.
    property var choices: []
    property bool exclusive: true
    readonly property bool hovered: mouse.containsMouse && enabled
    // Held down by the mouse, or pressed and waiting to come to rest.
    readonly property bool down: mouse.containsPress || Arrival.held === control

    signal clicked

    function press() {
        if (!enabled)
            return
        // A choice pressed by the mouse takes the keyboard from the one beside it, as the arrows move it.
        if (choices.some(each => each.activeFocus))
            forceActiveFocus()
        Arrival.press(control, () => control.clicked())
    }

    // Qt lets no item stop being a Tab stop while it has the keyboard.
    activeFocusOnTab: !exclusive || choices.length === 0 || activeFocus
                      || (choices.find(each => each?.chosen) ?? choices[0]) === control
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
    Keys.onPressed: event => {
        const step = { [Qt.Key_Left]: -1, [Qt.Key_Up]: -1, [Qt.Key_Right]: 1, [Qt.Key_Down]: 1 }[event.key]
        if (step && choices.length > 0) {
            const next = choices[(choices.indexOf(control) + step + choices.length) % choices.length]
            if (exclusive && control.chosen)
                next.press()
            else
                next.forceActiveFocus()
            event.accepted = true
            return
        }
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
