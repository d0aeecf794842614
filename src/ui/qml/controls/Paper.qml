import QtQuick
import Tickmark

// The white page between the title bar and the buttons.
Card {
    x: Theme.page.x
    y: Theme.page.y
    width: Theme.page.width
    height: Theme.page.height
}
