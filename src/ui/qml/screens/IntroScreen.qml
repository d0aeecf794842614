import QtQuick
import Tickmark

ScreenView {
    id: view

    readonly property int questions: controller.topics.length
    readonly property int answered: Math.max(0, Math.min(controller.answered, questions))
    readonly property var about: [
        "Collect, draw and read data, and work out how likely things are.",
        "Work with numbers in all their forms, then let letters stand in for them.",
        "Measure, move and reason about shapes, with algebra to help."
    ]

    component White: Label { color: Theme.paper }
    // Said as one: "17 questions".
    component Figure: Column {
        property alias value: number.text
        property alias of: noun.text

        Accessible.role: Accessible.StaticText
        Accessible.name: `${value} ${of}`

        White {
            id: number
            font { pixelSize: Theme.headingText; weight: Font.DemiBold }
            Accessible.ignored: true
        }
        White { id: noun; font.pixelSize: Theme.smallText; Accessible.ignored: true }
    }

    objectName: "intro"

    Paper {
        Tile {
            x: 8
            y: 8
            width: 292
            height: parent.height - 16
            radius: Theme.controlRadius
            color: view.accent

            Column {
                x: 28
                y: 28
                width: parent.width - 2 * x
                spacing: 1.5 * Theme.space

                Badge { size: 56; icon: `unit${view.controller.unit}`; accent: view.accent }
                White { topPadding: 12; text: `Unit ${view.controller.unit}, ${view.controller.tier} tier`; font.weight: Font.Medium }
                Heading { width: parent.width; text: view.controller.title; color: Theme.paper; font.pixelSize: Theme.displayText }
                White { width: parent.width; lineHeight: 1.2; text: view.about[view.controller.unit - 1] }
            }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
                spacing: 1.25 * Theme.space

                Row {
                    spacing: 4 * Theme.space
                    bottomPadding: 2 * Theme.space
                    Figure { value: view.questions; of: "questions" }
                    Figure { value: view.controller.skills; of: "skills" }
                    Figure { value: view.controller.marks; of: "marks" }
                }
                Tile {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Qt.darker(view.accent, 1.4)
                    Tile { width: parent.width * view.answered / view.questions; height: 8; radius: 4 }
                }
                White {
                    objectName: "answered"
                    font.pixelSize: Theme.smallText
                    text: view.answered > 0 ? `${view.answered} of ${view.questions} questions answered` : "Not started yet"
                }
            }
        }

        Heading { x: 328; y: 30; text: "In this unit" }
        Caption { x: 328; y: 60; text: "Each question is marked as you go, and Notes shows you the method." }
        Grid {
            id: list
            x: 320
            y: 96
            flow: Grid.TopToBottom
            rows: Math.ceil(view.questions / 2)

            Repeater {
                model: view.controller.topics

                Tile {
                    id: topic

                    required property int index
                    required property string modelData
                    readonly property bool next: index + 1 === view.controller.next

                    width: 298
                    height: Math.min(46, Math.floor(420 / list.rows))
                    radius: Theme.controlRadius
                    color: next ? Theme.tint(view.accent) : "transparent"

                    Numeral {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: topic.index + 1
                        accent: view.accent
                        filled: topic.next
                        silent: true
                    }
                    // Said with its number.
                    Label {
                        x: 42
                        anchors.verticalCenter: parent.verticalCenter
                        text: topic.modelData
                        Accessible.name: `${topic.index + 1}. ${text}`
                        Accessible.description: topic.next ? "Next" : ""
                    }
                }
            }
        }
    }
}
