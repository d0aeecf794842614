import QtQuick
import Tickmark

ScreenView {
    id: view

    component BarText: Label { anchors.verticalCenter: parent.verticalCenter }

    // Once marked, as the way on hears it when it takes the focus.
    score: controller.checked ? marks.text : ""

    objectName: "question"
    title: [controller.topic, controller.outOf > 0 ? `Question ${controller.number} of ${controller.outOf}` : ""]
        .filter(words => words).join(". ")
    arrival: sheet.firstAnswer >= 0 ? sheet : null

    Row {
        anchors { right: parent.right; rightMargin: Theme.page.x }
        height: Theme.page.y
        spacing: 1.5 * Theme.space

        BarText { text: view.controller.topic; color: Theme.muted }
        Tile {
            anchors.verticalCenter: parent.verticalCenter
            visible: view.controller.outOf > 0
            width: place.width + 3 * Theme.space
            height: 28
            radius: 14
            color: view.accent
            // Read as one phrase, not as three separate words.
            Accessible.role: Accessible.StaticText
            Accessible.name: `Question ${view.controller.number} of ${view.controller.outOf}`

            Row {
                id: place
                anchors.centerIn: parent
                spacing: Theme.space / 2

                Caption { text: "Question"; color: Theme.paper; Accessible.ignored: true }
                Caption {
                    objectName: "questionno"
                    text: view.controller.number
                    color: Theme.paper
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                Caption { text: `of ${view.controller.outOf}`; color: Theme.paper; Accessible.ignored: true }
            }
        }
    }
    Paper {
        SheetView {
            id: sheet
            anchors.fill: parent
            focus: true
            attempt: view.controller.attempt
            marked: view.controller.checked
            accent: view.accent
        }
    }
    Label {
        id: marks

        readonly property int available: view.controller.marksAvailable

        objectName: "marks"
        x: view.controller.hasNotes ? 260 : 140
        y: 601
        text: (view.controller.checked ? `${view.controller.marks} of ` : "") + `${available} ${available === 1 ? "mark" : "marks"}`
        color: view.controller.checked ? Theme.ink : Theme.muted
        font.weight: view.controller.checked ? Font.DemiBold : Font.Normal
    }
}
