import QtQuick
import Tickmark

// The brand's side of the login and registration screens.
Tile {
    component Maths: Label {
        anchors.verticalCenter: parent?.verticalCenter
        font { family: Theme.mathsFont; pixelSize: 20 }
        textFormat: Text.StyledText
        Accessible.ignored: true
    }
    // A line of a marked paper.
    component Worked: Tile {
        property int unit
        property alias answer: answerText.text
        default property alias sum: sumRow.data

        width: 320
        height: 64
        radius: Theme.cardRadius

        Badge { x: 14; y: 14; size: 36; icon: `unit${parent.unit}`; accent: Theme.accent(parent.unit) }
        Row { id: sumRow; anchors { right: box.left; rightMargin: 10 } height: parent.height; spacing: 6 }
        Tile {
            id: box
            x: 214
            y: 14
            width: 58
            height: 36
            radius: 7
            color: Theme.tint(Theme.right, 0.08)
            border.color: Theme.right
            Label { id: answerText; anchors.centerIn: parent; font.weight: Font.Medium; Accessible.ignored: true }
        }
        Icon { x: 282; y: 20; width: 24; height: 24; weight: 2.6; name: "tick"; color: Theme.right }
    }

    x: 16
    y: 16
    width: 400
    height: 608
    radius: Theme.cardRadius
    color: Theme.brand

    Logo { x: 40; y: 40; inverse: true }
    Heading {
        x: 40
        y: 128
        text: "Maths revision,\nmarked as you go."
        color: Theme.paper
        font.pixelSize: Theme.displayText
    }
    Label {
        x: 40
        y: 222
        width: 320
        lineHeight: 1.25
        color: Theme.brandText
        text: "Fresh questions every time, notes when you are stuck, and a clear view of what to work on next."
    }
    Column {
        x: 40
        y: 352
        spacing: 1.5 * Theme.space

        Worked { unit: 1; answer: "6"; Maths { text: "mean of 3, 7, 8 =" } }
        Worked { unit: 2; answer: "5"; Maths { text: "2<i>x</i> + 3 = 13,&nbsp; <i>x</i> =" } }
        Worked { unit: 3; answer: "60°"; Maths { text: "180° ÷ 3 =" } }
    }
}
