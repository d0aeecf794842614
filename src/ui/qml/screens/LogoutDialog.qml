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
    heardOnArrival: line.text
    onClosed: form.close()

    Label {
        id: line
        width: parent.width
        color: Theme.muted
        text: "Your marks and your place in each unit will be here when you come back."
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: 1.5 * Theme.space

        // The keyboard comes to the choice that ends nothing, so that Enter pressed twice keeps the session.
        Button { objectName: "nobutton"; focus: true; width: 177; text: "No, stay"; onClicked: dialog.form.close() }
        Button {
            objectName: "yesbutton"
            width: 177
            kind: Button.Primary
            text: "Yes, log out"
            onClicked: dialog.form.confirm()
        }
    }
}
