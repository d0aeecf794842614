import QtQuick
import Tickmark

// One of the main menu's choices: what it is called, and in a few words what it does.
Pressable {
    id: card

    property string detail
    property string icon
    property bool wide: false
    // The name of the tick that marks the card as chosen, on the cards that stay chosen.
    property string highlight
    property bool chosen: false

    width: wide ? 456 : 222
    height: wide ? 92 : 152
    radius: Theme.cardRadius
    Accessible.description: detail
    // A card that stays chosen is one choice of its row. A reader says whether a radio button is chosen, and
    // says nothing of a chosen push button.
    Accessible.role: highlight !== "" ? Accessible.RadioButton : Accessible.Button
    Accessible.checkable: highlight !== ""
    Accessible.checked: chosen

    Card {
        anchors.fill: parent
        color: Theme.tint(card.accent, card.down || card.chosen ? 0.09 : card.hovered ? 0.03 : 0)
        border.color: card.chosen ? card.accent : card.hovered ? Theme.tint(card.accent, 0.5) : Theme.rule
        border.width: card.chosen ? 2 : 1
    }
    Badge {
        x: 18
        y: card.wide ? 20 : 18
        size: card.wide ? 52 : 40
        icon: card.icon
        accent: card.accent
        filled: card.chosen
    }
    Column {
        x: card.wide ? 88 : 18
        y: card.wide ? 24 : 72
        width: card.width - x - 12
        spacing: Theme.space / 2
        // Said by the card itself.
        Label {
            text: card.text
            font { pixelSize: Theme.leadText; weight: Font.DemiBold }
            Accessible.ignored: true
        }
        Caption { width: parent.width; text: card.detail; lineHeight: 1.1; Accessible.ignored: true }
    }
    Tile {
        objectName: card.highlight
        anchors { top: parent.top; right: parent.right; margins: 14 }
        visible: card.chosen
        width: 22
        height: 22
        radius: 11
        color: card.accent
        Icon { anchors.centerIn: parent; width: 14; height: 14; weight: 3.2; name: "tick"; color: Theme.paper }
    }
}
