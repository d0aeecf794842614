import QtQuick
import Tickmark

// The notes of `panel`, as tall as they are at this width.
Item {
    id: notes

    property alias panel: canvas.panel
    property alias accent: canvas.color
    readonly property alias title: canvas.title
    property real scrolledTo: 0

    implicitHeight: canvas.implicitHeight

    // Only the stretch round what is in sight is painted: the whole could be too large for a texture.
    NotesCanvas {
        id: canvas
        y: Math.max(0, Math.floor(notes.scrolledTo / Theme.stage.height)) * Theme.stage.height
        width: parent.width
        height: 2 * Theme.stage.height
    }
    Readings { canvas: canvas }
}
