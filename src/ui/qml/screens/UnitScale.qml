import QtQuick
import Tickmark

// One unit's share of its marks, with a marker that slides along a scale. The marker's tip stands on its x.
Item {
    id: row

    required property int index
    required property var modelData
    readonly property int unit: index + 1
    readonly property color accent: Theme.accent(unit)
    readonly property QtObject marker: modelData.marker

    width: 592
    height: 136
    // Read as one, as the strands are.
    Accessible.role: Accessible.StaticText
    Accessible.name: `${modelData.title}, unit ${unit}: ${modelData.percent}%, ${modelData.marks} of ${modelData.total} marks`

    Badge { x: track.x; icon: `unit${row.unit}`; accent: row.accent }
    Column {
        x: track.x + 52
        y: 1
        spacing: 1
        Label {
            text: row.modelData.title
            font { pixelSize: Theme.leadText; weight: Font.DemiBold }
            Accessible.ignored: true
        }
        Caption { text: `Unit ${row.unit}: ${row.modelData.marks} of ${row.modelData.total} marks`; Accessible.ignored: true }
    }
    Heading {
        objectName: `unit${row.unit}resultpercent`
        anchors { right: parent.right; rightMargin: 4 }
        y: 3
        text: `${row.modelData.percent}%`
        color: row.accent
        font.pixelSize: 28
        Accessible.ignored: true
    }
    Tile {
        id: track
        x: 42
        y: 74
        width: 445
        height: 10
        radius: 5
        color: Theme.tint(row.accent, 0.14)

        Tile { width: Math.min(row.marker.x - track.x, track.width); height: 10; radius: 5; color: row.accent }
        Repeater {
            model: [0, 25, 50, 75, 100]

            Tile {
                required property int modelData
                x: Math.round(track.width * modelData / 100)
                y: 14
                width: 1
                height: 4
                color: Theme.outline
                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 6; text: `${parent.modelData}%`; Accessible.ignored: true }
            }
        }
    }
    Item {
        objectName: `U${row.unit}me`
        x: row.marker.x
        y: track.y

        Icon {
            id: pin

            property real hop: 0

            x: -width / 2
            y: -height - hop
            width: 22
            height: 22
            weight: 2.6
            name: "pin"
            color: row.accent

            SequentialAnimation on hop {
                running: row.marker.moving
                loops: Animation.Infinite
                onStopped: pin.hop = 0
                NumberAnimation { from: 0; to: 5; duration: 250; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 250; easing.type: Easing.InQuad }
            }
        }
    }
}
