import QtQuick
import Tickmark

SheetOption {
    id: card

    radius: 8

    Tile {
        anchors.fill: parent
        radius: card.radius
        color: card.revealed ? Theme.tint(Theme.right, 0.08)
                             : Theme.tint(Theme.brand, card.chosen ? 0.1 : card.hovered && !card.sheet.marked ? 0.04 : 0)
        border { color: card.chosen ? Theme.brand : Theme.outline; width: card.chosen ? 2 : 1 }
    }
    // A square for a toggle, and a disc for one choice of several.
    Tile {
        x: 9
        y: card.height > 70 ? 9 : Math.round((card.height - height) / 2)
        width: 16
        height: 16
        radius: card.input.toggles ? 4 : 8
        color: card.chosen && card.input.toggles ? Theme.brand : Theme.paper
        border { color: card.chosen ? Theme.brand : Theme.outline; width: card.chosen ? 5 : 1.5 }

        // The loader sizes the tick to itself.
        Loader {
            anchors { fill: parent; margins: 1 }
            active: card.chosen && card.input.toggles
            sourceComponent: Icon { name: "tick"; weight: 3.6; color: Theme.paper }
        }
    }
}
