import QtQuick
import Tickmark

ScreenView {
    id: view

    // The result is said once, by the button that leads on, which has the keyboard as the screen arrives.
    component Centred: Label { anchors.horizontalCenter: parent.horizontalCenter; Accessible.ignored: true }

    objectName: "testfigures"
    score: `${sentence.text} ${percentage.text}, ${total.text}. ${feedback.text}.`

    Paper {
        Column {
            anchors.centerIn: parent
            spacing: 4 * Theme.space

            Centred {
                id: sentence
                objectName: "testfiguresmessage"
                text: view.controller.sentence
                color: Theme.muted
                font.pixelSize: Theme.leadText
            }
            Ring {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 260
                thickness: 16
                color: Theme.brand
                share: view.controller.marks / view.controller.total

                Column {
                    anchors.centerIn: parent
                    Centred {
                        id: percentage
                        objectName: "testresults"
                        text: view.controller.percentage
                        font { pixelSize: 48; weight: Font.DemiBold }
                    }
                    Centred {
                        id: total
                        color: Theme.muted
                        text: `${view.controller.marks} of ${view.controller.total} `
                              + (view.controller.total === 1 ? "mark" : "marks")
                    }
                }
            }
            Heading {
                id: feedback
                objectName: "feedback"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.controller.feedback
                Accessible.ignored: true
            }
        }
    }
}
