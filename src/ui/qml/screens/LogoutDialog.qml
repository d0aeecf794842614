import QtQuick
import Tickmark

Dialog {
    id: dialog

    required property QtObject form

    objectName: "logoutmessage"
    width: 430
    height: 244
    title: "Log out?"
    icon: "logout"
    onClosed: form.close()

    Label {
        width: parent.width
        color: Theme.muted
        text: "Your marks and your place in each unit will be here when you come back."
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 1.5 * Theme.space

        Button { objectName: "nobutton"; width: 177; text: "No, stay"; onClicked: dialog.form.close() }
        Button {
            objectName: "yesbutton"
            focus: true
            width: 177
            kind: Button.Primary
            text: "Yes, log out"
            onClicked: dialog.form.confirm()
        }
    }
}
