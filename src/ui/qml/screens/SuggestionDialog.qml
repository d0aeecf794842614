import QtQuick
import Tickmark

Dialog {
    id: dialog

    required property QtObject form

    objectName: "suggestimprove"
    height: 400
    title: "Make a suggestion"
    subtitle: "What would make Tickmark better for you?"
    icon: "speech"
    onClosed: form.close()
    waiting: form.sending
    waitingFor: "Sending your suggestion"
    hint: form.stage.waitHint
    action: submit

    FieldFrame {
        anchors { fill: parent; bottomMargin: 68 }
        focused: box.activeFocus

        Flickable {
            id: scroller
            anchors { fill: parent; margins: 1.5 * Theme.space }
            contentHeight: box.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextEdit {
                id: box
                objectName: "suggestion"
                width: scroller.width
                height: Math.max(implicitHeight, scroller.height)
                focus: true
                activeFocusOnTab: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: Theme.ink
                selectionColor: Theme.brand
                font { family: Theme.textFont; pixelSize: Theme.bodyText }
                Component.onCompleted: text = dialog.form.suggestion
                onTextChanged: {
                    const longest = 5000  // all that the service takes
                    if (length > longest)
                        remove(longest, length)
                    dialog.form.suggestion = text
                }
                onCursorRectangleChanged: scroller.contentY = Math.max(
                    cursorRectangle.bottom - scroller.height, Math.min(scroller.contentY, cursorRectangle.top))
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: submit
                Accessible.role: Accessible.EditableText
                Accessible.name: "Your suggestion"
            }
        }
    }
    Button {
        id: submit
        objectName: "submitbutton"
        anchors { right: parent.right; bottom: parent.bottom }
        kind: Button.Primary
        text: "Send suggestion"
        onClicked: dialog.form.submit()
    }
}
