import QtQuick
import Tickmark

Tile {
    color: Theme.paper
    radius: Theme.cardRadius
    border.color: Theme.rule
}
