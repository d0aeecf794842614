import QtQuick
import Tickmark

Button {
    required property SheetCanvas sheet
    required property var input
    required property var entry

    objectName: input.name
    focus: true
    text: input.description
    icon: "plus"
    iconOnly: true
    // Once marked it can still be reached, to hear its verdict, and looks closed.
    kind: sheet.marked ? Button.Secondary : Button.Primary
    accent: sheet.marked ? Theme.outline : sheet.color
    radius: 7
    onClicked: sheet.press(input.name)
    Accessible.description: entry.verdict ?? ""
    Accessible.readOnly: sheet.marked
}
