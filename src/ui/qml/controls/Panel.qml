import QtQuick
import Tickmark

// Follows a scene object's opacity and input.
FocusScope {
    required property QtObject sceneObject

    opacity: sceneObject.opacity
    visible: opacity > 0 || sceneObject.enabled
    enabled: sceneObject.enabled
}
