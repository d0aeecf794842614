import QtQuick
import Tickmark

ScreenView {
    id: view

    component LoginField: Field {
        width: parent.width
        form: view.controller
        onAccepted: view.controller.logIn()
    }

    objectName: "login"
    title: "Welcome"
    arrival: controller.fromRegistration ? createNew : controller.userId === "" ? school : password

    Welcome {}
    Item {
        x: 496
        y: 80
        width: 384

        // While the login is checked, all but the words of the wait take nothing, and look it.
        Item {
            width: parent.width
            enabled: !view.controller.waiting
            opacity: enabled ? 1 : 0.4

            Heading { text: "Welcome"; font.pixelSize: Theme.displayText }
            Label { y: 44; text: "Log in to carry on with your revision."; color: Theme.muted }
            Column {
                y: 92
                width: parent.width
                spacing: 1.5 * Theme.space

                LoginField { id: school; objectName: "school"; key: "school"; label: "School name" }
                LoginField { objectName: "userid"; key: "userId"; label: "User ID" }
                LoginField { id: password; objectName: "passwordid"; key: "password"; label: "Password"; masked: true }
            }
            Button {
                objectName: "logingo"
                y: 356
                width: parent.width
                kind: Button.Primary
                text: "Log in"
                onClicked: view.controller.logIn()
            }
            Button {
                id: createNew
                objectName: "createnew"
                y: 412
                width: parent.width
                text: "Create an account"
                onClicked: view.controller.createNew()
            }
            Button {
                objectName: "teachertool"
                x: -12
                y: 484
                kind: Button.Quiet
                text: "Support for teachers"
                icon: "link"
                onClicked: view.controller.openTeacherSupport()
            }
            Button {
                objectName: "reset2"
                x: parent.width - width + 12
                y: 484
                kind: Button.Quiet
                text: "Start again"
                icon: "reset"
                onClicked: view.controller.reset()
            }
        }
        MessageLine { y: 326; width: parent.width + 40; form: view.controller }
    }
}
