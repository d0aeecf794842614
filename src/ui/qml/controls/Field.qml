import QtQuick
import Tickmark

// A labelled text box that shows and edits the property `key` of the controller `form`.
FocusScope {
    id: field

    required property QtObject form
    required property string key
    required property string label
    property string placeholder
    // Words shown beside the box that say how to fill it.
    property string hint
    property bool masked: false
    property var allowed: /.*/
    readonly property alias text: input.displayText

    signal accepted

    // A key held down must not send the form again and wipe out the answer to it, nor may the Enter that
    // opened the form send it.
    function accept(event) {
        if (!event.isAutoRepeat)
            Arrival.press(field, () => field.accepted())
    }

    implicitHeight: 66

    Caption { text: field.label; font.weight: Font.Medium; Accessible.ignored: true }
    Wanting { id: wanting; anchors.right: parent.right; form: field.form; key: field.key; target: input }
    FieldFrame {
        id: frame
        anchors { fill: parent; topMargin: 22 }
        focused: input.activeFocus
        wanting: wanting.visible

        MouseArea { anchors.fill: parent; cursorShape: Qt.IBeamCursor; onPressed: input.forceActiveFocus() }
    }
    Label {
        x: input.x
        anchors.verticalCenter: input.verticalCenter
        visible: input.length === 0
        text: field.placeholder
        color: Theme.muted
        Accessible.ignored: true
    }
    TextInput {
        id: input
        anchors { fill: frame; leftMargin: 1.5 * Theme.space; rightMargin: 1.5 * Theme.space }
        autoScroll: activeFocus  // a long text otherwise shows its start
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        focus: true
        activeFocusOnTab: true
        selectByMouse: true
        maximumLength: 200  // all that the service takes
        color: Theme.ink
        selectionColor: Theme.brand
        font { family: Theme.textFont; pixelSize: Theme.bodyText; hintingPreference: Font.PreferNoHinting }
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        validator: CharacterSet {
            id: characters
            regularExpression: field.allowed
            visibleOnly: !field.masked  // a password may hold any character
            written: field.form[field.key]
        }
        // Through the validator, so that it knows the text as written before the box shows it.
        text: characters.written
        onTextEdited: field.form[field.key] = text
        // As if typed here: a key that comes to the box from elsewhere, as from a refusal that had the keyboard.
        function type(words) {
            insert(cursorPosition, words)
            field.form[field.key] = text
        }
        Keys.onReturnPressed: event => field.accept(event)
        Keys.onEnterPressed: event => field.accept(event)
        // A masked box is given to a screen reader as its mask alone: see screen_reader.h. Saying outright
        // that it takes a password would silence its name.
        Accessible.role: Accessible.EditableText
        Accessible.name: field.label
        // Neither what it needs, nor the placeholder nor a hint, is part of the box, so a reader is given them
        // here.
        Accessible.description: [wanting.text, field.placeholder, field.hint].filter(words => words !== "").join(". ")
    }
}
