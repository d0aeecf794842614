import QtQuick
import Tickmark

Tile {
    required property bool focused

    radius: Theme.controlRadius
    color: Theme.paper
    border { color: focused ? Theme.focus : Theme.outline; width: focused ? 2 : 1 }
}
