import QtQuick
import Tickmark

// A skill's rating, told by shape and word as well as colour.
Tile {
    id: pill

    required property int rating
    readonly property var look: ({
        2: { word: "Secure", icon: "star", colour: Theme.right },
        4: { word: "Nearly there", icon: "half", colour: Theme.caution },
        3: { word: "Needs work", icon: "flag", colour: Theme.wrong }
    })[rating]
    readonly property string text: look.word

    width: 128
    height: 28
    radius: 14
    color: Theme.tint(look.colour, 0.09)

    Icon { x: 12; y: 6; width: 16; height: 16; weight: 2.4; name: pill.look.icon; color: pill.look.colour }
    // Said by what it rates.
    Caption {
        x: 35
        Accessible.ignored: true
        anchors.verticalCenter: parent.verticalCenter
        text: pill.text
        color: pill.look.colour
        font.weight: Font.Medium
    }
}
