import QtQuick
import Tickmark

Row {
    id: logo

    property bool inverse: false

    spacing: 1.5 * Theme.space

    Tile {
        width: 36
        height: 36
        radius: Theme.controlRadius
        color: logo.inverse ? Qt.lighter(Theme.brand, 1.4) : Theme.brand
        Icon { anchors.fill: parent; anchors.margins: 2; name: "tick"; color: Theme.brandTick; weight: 2.8 }
    }
    Heading {
        anchors.verticalCenter: parent.verticalCenter
        text: "Tickmark"
        color: logo.inverse ? Theme.paper : Theme.brand
    }
}
