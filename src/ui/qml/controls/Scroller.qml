import QtQuick
import Tickmark

// Scrolls its content up and down, by wheel, drag, keys or the bar in its right margin. Given the keyboard,
// it shows a ring, so that the student sees where the keys go.
Item {
    id: scroller

    property color accent: Theme.brand
    property alias contentHeight: view.contentHeight
    readonly property alias contentY: view.contentY
    default property alias content: view.flickableData
    readonly property real reach: Math.max(0, view.contentHeight - height)

    function scrollTo(y) {
        view.cancelFlick()
        view.contentY = Math.round(Math.max(0, Math.min(y, reach)))
    }

    // For whichever ancestor should scroll it, wherever the focus is.
    function scrollByKey(event) {
        const line = 48
        const page = height - line
        const step = {
            [Qt.Key_Up]: -line, [Qt.Key_Down]: line, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page,
            [Qt.Key_Home]: -reach, [Qt.Key_End]: reach
        }[event.key]
        event.accepted = step !== undefined
        if (event.accepted)
            scrollTo(view.contentY + step)
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Pane

    Flickable {
        id: view
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        clip: true
    }
    Tile { width: parent.width; height: 1; color: Theme.rule; visible: !view.atYBeginning }
    Tile { y: parent.height; width: parent.width; height: 1; color: Theme.rule; visible: !view.atYEnd }
    MouseArea {
        function follow(mouse) {
            scroller.scrollTo(scroller.reach * (mouse.y - thumb.height / 2) / (height - thumb.height))
        }

        x: parent.width + 4
        width: 24
        height: parent.height
        visible: scroller.reach > 0
        onPressed: mouse => follow(mouse)
        onPositionChanged: mouse => follow(mouse)

        Tile { x: 9; width: 6; height: parent.height; radius: 3; color: Theme.tint(scroller.accent, 0.1) }
        Tile {
            id: thumb
            x: 9
            y: view.visibleArea.yPosition * parent.height
            width: 6
            height: view.visibleArea.heightRatio * parent.height
            radius: 3
            color: Theme.tint(scroller.accent, 0.7)
        }
    }
    FocusRing {
        visible: scroller.activeFocus
        radius: Theme.controlRadius
        gap: 6  // clear of the text, which runs to the edge
        backed: false
    }
}
