import QtQuick
import Tickmark

Overlay {
    id: overlay

    required property QtObject controller

    sceneObject: controller.notes.panel

    Dialog {
        id: dialog

        objectName: overlay.controller.notesPanel
        width: Theme.notesWidth + 2 * padding
        height: 608
        title: notes.title
        subtitle: "Revision notes"
        heardOnArrival: ""  // the notes' body is named by it
        icon: "book"
        accent: Theme.accent(overlay.controller.unit)
        onClosed: overlay.controller.notes.close()
        Keys.onPressed: event => scroller.scrollByKey(event)

        Scroller {
            id: scroller
            objectName: "notesbody"
            anchors { fill: parent; bottomMargin: -2 * Theme.space }
            focus: true
            // The dialog says the notes' title; what it holds is said once, after it.
            Accessible.name: dialog.subtitle
            accent: dialog.accent
            contentHeight: notes.implicitHeight + 2 * Theme.space

            NotesView {
                id: notes
                width: parent.width
                panel: overlay.controller.notesPanel
                accent: dialog.accent
                scrolledTo: scroller.contentY
            }
        }
    }
}
