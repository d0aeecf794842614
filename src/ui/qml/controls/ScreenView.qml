import QtQuick
import Tickmark

// The root of every screen's view.
Panel {
    required property QtObject controller
    readonly property color accent: Theme.accent(controller.unit)

    sceneObject: controller.panel
    focus: true
}
