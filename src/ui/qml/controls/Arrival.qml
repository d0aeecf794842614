pragma Singleton
import QtQuick

// A control takes a press only at rest. While it, or a panel that holds it, is still on its way in, a press
// made once it was in sight is held, shown as held, and taken as it comes to rest; a press made sooner than
// anyone could have seen it come was meant for whatever was there before it, and is dropped.
QtObject {
    id: arrival

    // The control whose press waits for it to come to rest, and what the press does.
    property Item held: null
    property var action
    readonly property bool heldAtRest: held !== null && settled(held)
    // A press by the keyboard is given up if the keyboard leaves the control first.
    property bool heldByKeyboard: false
    readonly property bool heldKeyboardLeft: heldByKeyboard && held !== null && !held.activeFocus

    function settled(item) {
        for (let each = item; each; each = each.parent) {
            if (each.sceneObject?.moving)
                return false
        }
        return true
    }
    function seen(item) {
        for (let each = item; each; each = each.parent) {
            if (each.sceneObject?.unseen)
                return false
        }
        return true
    }
    function press(item, action) {
        if (held === item)
            return
        held = null  // a press of something else stands in its place
        if (settled(item))
            return action()
        if (!seen(item))
            return
        arrival.action = action
        heldByKeyboard = item.activeFocus
        held = item
    }

    function release() {
        if (!held || !settled(held))
            return
        const [item, pressed] = [held, action]
        held = null
        if (item.enabled && item.visible)
            pressed()
    }

    function forget() {
        if (heldKeyboardLeft)
            held = null
    }

    // Both once the bindings that noticed the change have all run.
    onHeldAtRestChanged: if (heldAtRest) Qt.callLater(release)
    onHeldKeyboardLeftChanged: if (heldKeyboardLeft) Qt.callLater(forget)
}
