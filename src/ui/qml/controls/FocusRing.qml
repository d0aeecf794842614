import QtQuick
import Tickmark

// The ring round whatever has the keyboard: a band of paper against the control, then one of the focus
// colour against the page, so that it stands out on a dark button and on a pale page alike.
Item {
    id: ring

    property real radius
    property int gap: 2
    // Without the paper band the gap shows what is behind it: for a ring round a page of text on paper,
    // whose corners the band would cover.
    property bool backed: true
    readonly property int band: 3

    objectName: "focusring"
    anchors.fill: parent
    z: 1

    // Made only while it shows, since a page holds many controls and one of them has the keyboard.
    Loader {
        active: ring.visible
        sourceComponent: Item {
            width: ring.width
            height: ring.height

            Tile {
                anchors { fill: parent; margins: -ring.gap - ring.band }
                radius: ring.radius + ring.gap + ring.band
                color: "transparent"
                border { color: Theme.focus; width: ring.band }
            }
            Tile {
                anchors { fill: parent; margins: -ring.gap }
                visible: ring.gap > 0 && ring.backed
                radius: ring.radius + ring.gap
                color: "transparent"
                border { color: Theme.paper; width: ring.gap }
            }
        }
    }
}
