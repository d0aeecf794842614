import QtQuick
import Tickmark

Pressable {
    id: button

    enum Kind { Primary, Secondary, Quiet }

    property int kind: Button.Secondary
    property string icon
    property bool iconAfter: false
    property bool iconOnly: false
    readonly property color ink: kind === Button.Primary ? Theme.paper : accent

    implicitWidth: iconOnly ? implicitHeight : content.width + (kind === Button.Quiet ? 3 : 5) * Theme.space
    implicitHeight: kind === Button.Quiet ? 36 : 44

    Tile {
        anchors.fill: parent
        radius: button.radius
        border { color: Theme.tint(button.accent, 0.3); width: button.kind === Button.Secondary ? 1 : 0 }
        color: {
            if (button.kind === Button.Primary)
                return Qt.lighter(button.accent, button.down ? 0.85 : button.hovered ? 1.12 : 1)
            if (button.kind === Button.Quiet)
                return Qt.alpha(button.accent, button.down ? 0.16 : button.hovered ? 0.08 : 0)
            return Theme.tint(button.accent, button.down ? 0.16 : button.hovered ? 0.07 : 0)
        }
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.space
        layoutDirection: button.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            width: 18
            height: 18
            weight: 2.1
            name: button.icon
            color: button.ink
        }
        Label {
            visible: !button.iconOnly
            text: button.text
            color: button.ink
            font.weight: button.kind === Button.Primary ? Font.DemiBold : Font.Medium
            Accessible.ignored: true
        }
    }
}
