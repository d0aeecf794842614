import QtQuick
import Tickmark

Dialog {
    id: dialog

    required property QtObject form
    readonly property string passwordHint: form.passwordKept ? "Leave it alone to keep your password."
                                                             : "Type your password, old or new, to save."

    component ProfileField: Field {
        width: 277
        form: dialog.form
        onAccepted: dialog.form.update()
    }

    objectName: "information"
    height: 452
    title: "Your profile"
    subtitle: "Every box needs to be filled in."
    icon: "person"
    onClosed: form.close()
    waiting: form.sending
    waitingFor: "Saving your profile"
    hint: form.stage.waitHint
    action: save

    Flow {
        width: parent.width
        spacing: 1.5 * Theme.space

        ProfileField { objectName: "school"; width: parent.width; key: "school"; label: "School name"; focus: true }
        ProfileField { objectName: "classname"; key: "className"; label: "Class name" }
        ExamYearField { width: 277; form: dialog.form; onAccepted: dialog.form.update() }
        ProfileField { objectName: "userid"; key: "userId"; label: "User ID" }
        ProfileField {
            objectName: "passwordid"
            key: "password"
            label: "Password"
            masked: true
            hint: dialog.passwordHint
            onActiveFocusChanged: activeFocus ? dialog.form.clearPassword() : dialog.form.leavePassword()
        }
    }
    Caption {
        x: 289
        y: 228
        color: dialog.form.password === "" ? Theme.wrong : Theme.muted
        text: dialog.passwordHint
        Accessible.ignored: true  // the box says it
    }
    Button {
        id: save
        objectName: "updatebutton"
        anchors { right: parent.right; bottom: parent.bottom }
        kind: Button.Primary
        text: "Save changes"
        onClicked: dialog.form.update()
    }
}
