import QtQuick
import Tickmark

ScreenView {
    id: view

    component FormField: Field {
        width: 218
        form: view.controller
        onAccepted: view.controller.create()
    }
    component Form: Panel {
        // The existing account's boxes carry a suffix in their names.
        property string suffix
        default property alias further: boxes.data

        y: 196
        width: parent.width

        Flow {
            id: boxes
            width: parent.width
            spacing: 1.5 * Theme.space

            FormField { objectName: "school" + suffix; width: parent.width; key: "school"; label: "School name" }
            FormField { objectName: "userid" + suffix; key: "userId"; label: "User ID" }
            FormField { objectName: "passwordid" + suffix; key: "password"; label: "Password"; masked: true }
            FormField { objectName: "classname" + suffix; key: "className"; label: "Class name" }
        }
    }

    objectName: "login2"
    arrival: existing
    title: "Create an account"

    Welcome {}
    Item {
        x: 464
        y: 48
        width: 448

        // While the account is made, all but the words of the wait take nothing, and look it.
        Item {
            width: parent.width
            enabled: !view.controller.waiting
            opacity: enabled ? 1 : 0.4

            Heading { text: "Create an account"; font.pixelSize: Theme.displayText }
            Label { y: 44; text: "Your account keeps your marks and your place."; color: Theme.muted }
            // Said by the choice that answers it.
            Label { id: asked; y: 96; text: "Has your school already given you a login?"; font.weight: Font.DemiBold; Accessible.ignored: true }
            RadioCard {
                id: existing
                objectName: "yescirclering"
                y: 126
                width: 218
                text: "Yes, complete it"
                choices: [existing, needing]
                chosen: view.controller.doneBefore.enabled
                // One stop for both, which says what they answer as the keyboard comes.
                Accessible.description: [asked.text, choosing.text].filter(words => words !== "").join(" ")
                onClicked: view.controller.chooseExisting()
            }
            RadioCard {
                id: needing
                objectName: "nocirclering"
                x: 230
                y: 126
                width: 218
                text: "No, I need a new one"
                choices: existing.choices
                chosen: view.controller.needNew.enabled
                Accessible.description: existing.Accessible.description
                onClicked: view.controller.chooseNew()
            }
            Placeholder {
                y: 196
                width: parent.width
                height: 222
                text: "Choose Yes or No to see the form."
                covered: view.controller.doneBefore.opacity + view.controller.needNew.opacity

                Wanting {
                    id: choosing
                    anchors.horizontalCenter: parent.horizontalCenter
                    form: view.controller
                    key: "choice"
                    target: existing
                }
            }
            Form { objectName: "donebefore"; sceneObject: view.controller.doneBefore; suffix: "b" }
            Form {
                objectName: "neednew"
                sceneObject: view.controller.needNew
                ExamYearField { width: 218; form: view.controller; onAccepted: view.controller.create() }
            }
            Caption { objectName: "hint"; x: 26; y: 460; width: parent.width - x; text: view.controller.hint }
            Button {
                objectName: "backbutton"
                y: 532
                width: 112
                text: "Back"
                icon: "back"
                onClicked: view.controller.back()
            }
            Button {
                objectName: "createnew"
                x: 124
                y: 532
                width: parent.width - x
                kind: Button.Primary
                text: view.controller.doneBefore.enabled ? "Complete my account" : "Create my account"
                onClicked: view.controller.create()
            }
        }
        MessageLine { y: 438; width: parent.width; form: view.controller }
    }
}
