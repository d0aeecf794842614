import QtQuick
import Tickmark

// What a login or registration form has to say.
Item {
    id: line

    required property QtObject form
    readonly property color ink: form.refused ? Theme.wrong : Theme.brand

    implicitHeight: 20
    visible: form.message !== ""

    Icon { id: icon; width: 18; height: 18; visible: line.form.refused; name: "alert"; color: line.ink }
    Label {
        id: message
        objectName: "errorlogin"
        anchors { left: parent.left; right: parent.right; leftMargin: icon.visible ? 26 : 0; top: icon.top; topMargin: 1 }
        text: line.form.waiting && line.form.stage.waitHint ? `${line.form.message} ${line.form.stage.waitHint}`
                                                             : line.form.message
        color: line.ink
        font { pixelSize: Theme.smallText; weight: Font.Medium }
        // Said by the alert below, or while a reply is awaited by the moving bar.
        Accessible.name: ""
        Accessible.ignored: true
    }
    // What has come of a request, shown as it comes: it comes into sight as the wait ends. A refusal takes the
    // keyboard, so that a reader speaks it as it arrives there, whether or not the keyboard was on the box or
    // button that sent the form; it gives the keyboard on to the control that it came from, or that the form
    // found wanting, as she types or presses Tab.
    Item {
        id: refusal

        property Item goesOnTo

        function goOn() {
            if (goesOnTo?.enabled && goesOnTo.visible)
                goesOnTo.forceActiveFocus()
        }

        objectName: "refusal"
        // Round the icon and the words.
        x: -Theme.space
        y: -Theme.space / 2
        width: message.x + message.contentWidth + 2 * Theme.space
        height: Math.max(icon.height, message.height) + Theme.space
        visible: line.form.message !== "" && !line.form.waiting
        activeFocusOnTab: false
        Accessible.role: Accessible.AlertMessage
        Accessible.name: line.form.waiting ? "" : line.form.message
        Accessible.focusable: true
        Keys.onTabPressed: refusal.goOn()
        Keys.onBacktabPressed: refusal.goOn()
        Keys.onPressed: event => {
            const typed = event.text !== "" && event.text >= " " && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))
            if (!typed || !refusal.goesOnTo)
                return
            refusal.goOn()
            if (refusal.goesOnTo.type) {
                refusal.goesOnTo.type(event.text)
                event.accepted = true
            }
        }

        Connections {
            target: line.form
            function onRefusal() {
                const item = line.Window.window.activeFocusItem
                refusal.goesOnTo = item === wait ? wait.before : item
                refusal.forceActiveFocus()
            }
        }
        FocusRing { visible: refusal.activeFocus; radius: 4 }
    }
    // While the service is awaited its words hold the keyboard, as the form beside them waits too, and give it
    // back to where it was as the wait ends, unless a refusal takes it.
    Item {
        id: wait

        // From the press on, as a dialog's wait does, so that a reader hears the wait, and then the control
        // that the keyboard comes back to as newly arrived at.
        readonly property bool holds: line.form.waiting
        property Item before

        function giveBack() {
            if (activeFocus && before?.enabled && before.visible)
                before.forceActiveFocus()
        }

        objectName: "waiting"
        x: message.x - Theme.space
        anchors.verticalCenter: message.verticalCenter
        width: bar.x + bar.width + Theme.space
        height: message.height + Theme.space
        visible: line.form.waiting
        activeFocusOnTab: holds || activeFocus  // Qt keeps an item with the keyboard a Tab stop
        // Given back once what came of the wait is in sight, and the form takes input again.
        onHoldsChanged: {
            if (holds)
                forceActiveFocus()
            else if (activeFocus)
                Qt.callLater(giveBack)
        }
        // Only what is awaited: what came of it is no wait.
        Accessible.role: Accessible.ProgressBar
        Accessible.name: line.form.waiting ? message.text : ""

        Connections {
            target: line.Window.window
            function onActiveFocusItemChanged() {
                const item = line.Window.window.activeFocusItem
                if (item && item !== wait && !line.form.waiting)
                    wait.before = item
            }
        }
        FocusRing { visible: wait.activeFocus; radius: 4 }
        MovingBar {
            id: bar
            x: message.contentWidth + 2.5 * Theme.space
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
