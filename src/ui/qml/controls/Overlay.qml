import QtQuick
import Tickmark

// A panel above the veil. Its content exists only while it shows, and has the keyboard while it is enabled.
Panel {
    id: overlay

    default property Component content

    anchors.fill: parent
    onEnabledChanged: if (enabled) forceActiveFocus()

    Loader {
        anchors.fill: parent
        active: overlay.visible
        focus: true
        sourceComponent: FocusScope {
            focus: true
            Component.onCompleted: overlay.content.createObject(this)

            // Reaches the window's edges, whatever its shape.
            Rectangle { anchors.fill: parent; anchors.margins: -4000; color: Qt.alpha(Qt.darker(Theme.brand, 1.4), 0.45) }
        }
    }
}
