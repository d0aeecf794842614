import QtQuick
import Tickmark

ScreenView {
    id: view

    objectName: "summary"
    arrival: skillslists

    Paper {
        Heading { x: 42; y: 28; text: "By unit" }
        Caption { x: 42; y: 58; text: "Your share of all the marks available. A question you have not tried counts as 0." }
        Column {
            y: 108
            Repeater { model: view.controller.units; UnitScale {} }
        }

        Tile {
            x: 620
            y: 8
            width: 300
            height: parent.height - 16
            radius: Theme.controlRadius
            color: Theme.tint(Theme.brand, 0.05)

            Heading { x: 24; y: 20; text: "By strand" }
            Caption { x: 24; y: 50; text: "The same marks, by kind of maths." }
            Grid {
                x: 14
                y: 112
                columns: 2
                rowSpacing: 4 * Theme.space

                Repeater {
                    model: view.controller.strands

                    Column {
                        id: strand

                        required property var modelData

                        width: 136
                        spacing: 2
                        // Read as one, its name first, though the ring stands above it.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: `${modelData.title}: ${modelData.percent}%, ${modelData.marks} of ${modelData.total} marks`

                        Ring {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 112
                            height: 112
                            thickness: 10
                            color: Theme.brand
                            share: strand.modelData.percent / 100
                            Accessible.ignored: true

                            Heading {
                                objectName: `${strand.modelData.title.toLowerCase()}percent`
                                anchors.centerIn: parent
                                text: `${strand.modelData.percent}%`
                                Accessible.ignored: true
                            }
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            topPadding: Theme.space
                            text: strand.modelData.title
                            font.weight: Font.DemiBold
                            Accessible.ignored: true
                        }
                        Caption {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: `${strand.modelData.marks} of ${strand.modelData.total} marks`
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
    Button {
        id: skillslists
        parent: view.bar
        objectName: "skillslists"
        x: 692
        y: 588
        width: 252
        kind: Button.Primary
        text: "See every skill"
        icon: "forward"
        iconAfter: true
        onClicked: view.controller.openSkillPages()
    }
}
