import QtQuick
import Tickmark

Rectangle {
    color: Theme.paper
    radius: Theme.cardRadius
    border.color: Theme.rule
}
