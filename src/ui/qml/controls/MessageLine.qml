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
        Accessible.role: Accessible.AlertMessage
    }
    MovingBar {
        objectName: "waiting"
        x: message.x + message.contentWidth + 1.5 * Theme.space
        anchors.verticalCenter: message.verticalCenter
        visible: line.form.waiting
        Accessible.name: message.text
    }
}
