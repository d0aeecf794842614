import QtQuick
import Tickmark

FocusScope {
    id: box

    required property SheetCanvas sheet
    required property var input
    required property var entry

    focus: true

    Tile {
        anchors.fill: parent
        radius: 6
        color: field.readOnly ? Theme.tint(Theme.muted, 0.05) : Theme.paper
        border { color: field.activeFocus ? Theme.focus : Theme.outline; width: field.activeFocus ? 2 : 1 }
    }
    TextInput {
        id: field

        function moveOn() { nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason) }

        objectName: box.input.name
        anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
        // Too long for the box, an answer shows from its first character, so that a minus is never lost off
        // the left; only while it is typed does it follow the cursor. A marked one shrinks to fit if it can.
        horizontalAlignment: contentWidth > width ? TextInput.AlignLeft : TextInput.AlignHCenter
        autoScroll: activeFocus && !readOnly
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        readOnly: box.sheet.marked
        cursorVisible: activeFocus && !readOnly
        focus: true
        activeFocusOnTab: true
        selectByMouse: true
        maximumLength: 120
        color: Theme.brand
        selectionColor: box.sheet.color
        font {
            family: Theme.textFont
            pixelSize: readOnly && whole.advanceWidth > width
                       ? Math.max(Math.min(Theme.smallText, box.input.fontSize),
                                  Math.floor(box.input.fontSize * width / whole.advanceWidth))
                       : box.input.fontSize
            hintingPreference: Font.PreferNoHinting
        }
        text: box.entry.text ?? ""
        onTextEdited: {
            const cursor = box.sheet.admit(objectName, text.slice(0, cursorPosition)).length
            box.sheet.type(objectName, text)
            cursorPosition = cursor
        }
        Keys.onReturnPressed: event => { if (!event.isAutoRepeat) moveOn() }
        Keys.onEnterPressed: event => { if (!event.isAutoRepeat) moveOn() }
        Accessible.role: Accessible.EditableText
        Accessible.name: box.input.description
        // What became of it, once marked; until then the words that it depends on, which Tab passes by.
        Accessible.description: box.entry.verdict || box.input.context
        Accessible.readOnly: readOnly

        HoverHandler { cursorShape: field.readOnly ? Qt.ArrowCursor : Qt.IBeamCursor }
        TextMetrics {
            id: whole
            font { family: Theme.textFont; pixelSize: box.input.fontSize; hintingPreference: Font.PreferNoHinting }
            text: field.text
        }
    }
}
