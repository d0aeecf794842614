import QtQuick
import Tickmark

Panel {
    id: bar

    property string text
    property string hint
    property color accent

    x: 275
    width: 410
    height: 36

    Loader {
        anchors.centerIn: parent
        active: bar.visible
        sourceComponent: Waiting { text: bar.text; hint: bar.hint; accent: bar.accent }
    }
}
