import QtQuick
import Tickmark

ScreenView {
    id: view

    // A row is said once, by its button, which gives each cell with its column's title.
    component Cell: Label { anchors.verticalCenter: parent.verticalCenter; Accessible.ignored: true }
    component ColumnTitle: Caption { y: 17; font.weight: Font.DemiBold; Accessible.ignored: true }
    component PageButton: Button {
        y: 588
        width: 122
        visible: objectName !== ""
        accent: view.accent
    }

    objectName: "skills"
    title: `Unit ${controller.unit} skills, page ${controller.page} of ${controller.pages}`
    arrival: [next, previous].find(button => button.visible) ?? null

    Paper {
        // The table's own title is read.
        ColumnTitle { x: 24; text: `Unit ${view.controller.unit} skills`; Accessible.ignored: false }
        ColumnTitle { x: 566; text: "Marks" }
        ColumnTitle { x: 650; text: "Rating" }
        Column {
            y: 46

            Repeater {
                model: view.controller.rows

                Item {
                    id: row

                    required property var modelData

                    width: Theme.page.width
                    height: 53

                    Tile { x: 24; width: parent.width - 2 * x; height: 1; color: Theme.rule }
                    Numeral {
                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.skill
                        accent: view.accent
                        silent: true
                    }
                    Column {
                        x: 60
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 1
                        Label { text: row.modelData.caption; Accessible.ignored: true }
                        Caption { text: row.modelData.topic; Accessible.ignored: true }
                    }
                    Cell {
                        id: score
                        objectName: `sumscore${row.modelData.skill}`
                        x: 540
                        width: 38
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        text: row.modelData.score
                        font.weight: Font.DemiBold
                    }
                    Cell { id: outOf; x: 583; text: `of ${row.modelData.maximum}`; color: Theme.muted }
                    RatingPill {
                        id: rating
                        objectName: `sum${row.modelData.skill}`
                        x: 650
                        anchors.verticalCenter: parent.verticalCenter
                        rating: row.modelData.rating
                    }
                    Button {
                        objectName: row.modelData.button
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        kind: Button.Quiet
                        accent: view.accent
                        text: "Practise"
                        icon: "forward"
                        iconAfter: true
                        Accessible.name: `Practise: ${row.modelData.spokenCaption}`
                        // The rest of the row, as a reader that moves from button to button hears it.
                        Accessible.description: `Skill ${row.modelData.skill}, ${row.modelData.topic}. `
                                                + `Marks: ${score.text || 0} ${outOf.text}. Rating: ${rating.text}.`
                        onClicked: view.controller.practise(row.modelData.skill)
                    }
                }
            }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 601
        color: Theme.muted
        text: `Page ${view.controller.page} of ${view.controller.pages}`
    }
    Item {
        parent: view.bar
        anchors.fill: parent

        PageButton {
            id: previous
            objectName: view.controller.previousButton
            x: 692
            text: view.controller.page > 1 ? "Previous" : `Unit ${view.controller.unit - 1}`
            icon: "previous"
            onClicked: view.controller.turnBack()
        }
        PageButton {
            id: next
            objectName: view.controller.nextButton
            x: 822
            kind: Button.Primary
            text: view.controller.page < view.controller.pages ? "Next" : `Unit ${view.controller.unit + 1}`
            icon: "next"
            iconAfter: true
            onClicked: view.controller.turnOn()
        }
    }
}
