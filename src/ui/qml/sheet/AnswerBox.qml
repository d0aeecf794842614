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
        horizontalAlignment: TextInput.AlignHCenter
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
        font { family: Theme.textFont; pixelSize: box.input.fontSize; hintingPreference: Font.PreferNoHinting }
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
    }
}
