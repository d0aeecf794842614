import QtQuick
import Tickmark

Tile {
    required property bool focused

    radius: Theme.controlRadius
    color: Theme.paper
    border { color: focused ? Theme.brand : Theme.outline; width: focused ? 2 : 1 }
}
