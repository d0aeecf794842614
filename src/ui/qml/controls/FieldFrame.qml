import QtQuick
import Tickmark

Tile {
    required property bool focused
    // It needs something before its form can be sent, as words beside it say.
    property bool wanting: false

    radius: Theme.controlRadius
    color: Theme.paper
    border { color: focused ? Theme.focus : wanting ? Theme.wrong : Theme.outline; width: focused || wanting ? 2 : 1 }
}
