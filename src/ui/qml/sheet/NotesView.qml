import QtQuick
import Tickmark

// The notes of `panel`, as tall as they are at this width.
NotesCanvas {
    id: notes

    property alias accent: notes.color

    Readings { canvas: notes }
}
