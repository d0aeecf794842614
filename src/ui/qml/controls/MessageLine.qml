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
    // What has come of a request, said as it comes: it comes into sight as the wait ends.
    Item {
        anchors.fill: message
        visible: line.form.message !== "" && !line.form.waiting
        Accessible.role: Accessible.AlertMessage
        Accessible.name: line.form.waiting ? "" : line.form.message
    }
    MovingBar {
        objectName: "waiting"
        x: message.x + message.contentWidth + 1.5 * Theme.space
        anchors.verticalCenter: message.verticalCenter
        visible: line.form.waiting
        // Only what is awaited: what came of it is no wait.
        Accessible.name: line.form.waiting ? message.text : ""
    }
}
