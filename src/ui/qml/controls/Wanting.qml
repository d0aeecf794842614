import QtQuick
import Tickmark

// What a box or a choice needs before its form can be sent, said beside it once a press has found it wanting.
// That press sends the keyboard to the first that wants, where a screen reader reads these words with it.
Row {
    id: wanting

    required property QtObject form
    required property string key
    // What takes the keyboard for it.
    required property Item target
    readonly property string text: form.check.wanting[key] ?? ""

    objectName: "wanting"
    spacing: 0.5 * Theme.space
    visible: text !== ""

    Icon { anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; name: "alert"; color: Theme.wrong }
    Caption { text: wanting.text; color: Theme.wrong; font.weight: Font.Medium; Accessible.ignored: true }

    Connections {
        target: wanting.form.check
        // Of two forms with the same boxes, only the one in use.
        function onKeyboardTo(box) {
            if (box === wanting.key && wanting.target.visible && wanting.target.enabled)
                wanting.target.forceActiveFocus()
        }
    }
}
