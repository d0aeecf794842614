import QtQuick
import Tickmark

Window {
    id: window

    required property QtObject shell
    readonly property QtObject stage: shell.stage
    readonly property real zoom: Math.min(width / Theme.stage.width, height / Theme.stage.height)
    property color accent: Theme.brand

    function showScreen() {
        const controller = shell.screen
        if (!controller)
            return
        accent = Theme.accent(controller.unit)
        overlay.setSource(controller.overlay && `screens/${controller.overlay}.qml`, { controller })
        view.setSource(`screens/${controller.view}.qml`, { controller, bar: controls.bar })
        const arrival = view.item.arrival ?? controls.wayOn
        ScreenTitles.arrive()
        // Taken at once if nothing is veiled, or else as the veil lifts; meanwhile a wait keeps the keyboard.
        if (beneathVeil.enabled)
            arrival?.forceActiveFocus()
        else
            focusWithin(beneathVeil, arrival)
    }
    // Makes the item the one that has the keyboard when the scope next takes it.
    function focusWithin(scope, item) {
        const chain = []
        for (let each = item; each && each !== scope; each = each.parent)
            chain.unshift(each)
        for (const each of chain)
            each.focus = true
    }

    title: "Tickmark"
    width: Theme.stage.width
    height: Theme.stage.height
    color: Theme.desk

    Component.onCompleted: showScreen()
    Binding {
        target: ScreenTitles
        property: "title"
        // A title on its way out, as the login screen comes, is not this screen's.
        value: [window.stage.title.shown ? window.stage.title.text : "", view.item?.title]
            .filter(words => words).join(". ")
    }
    Connections {
        target: window.shell
        function onScreenChanged() { window.showScreen() }
    }

    FocusScope {
        anchors.centerIn: parent
        width: Theme.stage.width
        height: Theme.stage.height
        scale: window.zoom
        focus: true

        // All that lies beneath the veil, and so is deaf to mouse and keyboard while the veil is up.
        FocusScope {
            id: beneathVeil
            anchors.fill: parent
            focus: true
            enabled: !window.stage.fadedBackground.enabled
            onEnabledChanged: if (enabled) forceActiveFocus()
            // Held behind the veil by a wait, all that it holds takes nothing and looks it, as a form that
            // waits does, dimming as the words of the wait come in. A dialog in front dims it itself.
            opacity: enabled ? 1 : 1 - 0.6 * window.stage.loadingBar2.opacity
            // Nor can a screen reader find it then; see screen_reader.h.
            objectName: "beneathveil"
            Accessible.role: Accessible.Pane

            // The screen's heading, read before all that is on it, and drawn over it.
            Heading {
                objectName: "title2"
                x: 20
                z: 1
                height: Theme.page.y
                verticalAlignment: Text.AlignVCenter
                text: window.stage.title.text
                opacity: window.stage.title.opacity
                visible: opacity > 0
                color: window.accent
                font.pixelSize: Theme.bodyText
            }
            Loader { id: view; anchors.fill: parent; focus: true }
            StageControls {
                id: controls
                anchors.fill: parent
                stage: window.stage
                screen: window.shell.screen
                accent: window.accent
                score: view.item?.score ?? ""
            }
        }

        Rectangle {
            objectName: "fadedbackground"
            anchors.fill: parent
            color: Qt.alpha(Theme.desk, 0.35)
            opacity: window.stage.fadedBackground.opacity
            visible: opacity > 0
        }
        LoadingBar {
            objectName: "loadingbar"
            // In the bottom row, clear of the marks and of the buttons at its left.
            x: 364
            y: 592
            width: 560
            sceneObject: window.stage.loadingBar
            awaiting: window.stage.waitInSight
            givesBackTo: beneathVeil
            text: "Saving your marks"
            hint: window.stage.waitHint
            accent: window.accent
        }
        LoadingBar {
            objectName: "loadingbar2"
            // It stays where it came in, though the screen beneath it changes meanwhile.
            onVisibleChanged: if (visible) y = view.item?.waitY ?? 300
            sceneObject: window.stage.loadingBar2
            awaiting: window.stage.waitInSight
            givesBackTo: beneathVeil
            text: sceneObject.text
            hint: window.stage.waitHint
            accent: window.accent
        }
        Loader { id: overlay; anchors.fill: parent }
        Overlay {
            sceneObject: window.stage.errorMessage
            ErrorPanel { stage: window.stage }
        }
        Notice {
            objectName: "notice"
            y: 284
            sceneObject: window.stage.notice
        }
    }
}
