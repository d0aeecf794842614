import QtQuick
import Tickmark

Button {
    required property SheetCanvas sheet
    required property var input

    objectName: input.name
    focus: true
    text: input.description
    icon: "plus"
    iconOnly: true
    kind: enabled ? Button.Primary : Button.Secondary
    accent: enabled ? sheet.color : Theme.outline
    radius: 7
    onClicked: sheet.press(input.name)
}
