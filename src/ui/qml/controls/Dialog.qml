import QtQuick
import Tickmark

// A card in the middle of the stage, with a title and a close button. Escape closes it too (see
// Shell::escape). On arrival the keyboard goes to the child that has `focus: true`, its first box or else
// its main action.
FocusScope {
    id: dialog

    property alias title: heading.text
    property alias subtitle: subheading.text
    property alias icon: badge.icon
    property color accent: Theme.brand
    property int padding: 4 * Theme.space
    default property alias content: body.data
    // While it waits for its reply it takes no keys, and looks it: all but the words of the wait are dimmed,
    // and they hold the keyboard.
    property bool waiting: false
    property string waitingFor
    property string hint
    // The main action, at the right of the bottom row, where the words of the wait stand in its place, clear
    // of every label.
    property Item action
    // Said with the control that the keyboard arrives at, after the dialog's name: the line beneath the title,
    // unless a control in it says that line itself.
    property string heardOnArrival: subtitle

    signal closed

    anchors.centerIn: parent
    width: 630
    focus: true
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    Component.onCompleted: ScreenTitles.arriveIn(dialog, heardOnArrival)

    Card { anchors.fill: parent }
    Badge { id: badge; x: dialog.padding; y: dialog.padding; size: 44; accent: dialog.accent }
    Column {
        anchors { left: badge.right; leftMargin: 2 * Theme.space; verticalCenter: badge.verticalCenter }
        Heading { id: heading }
        Caption { id: subheading; visible: text !== "" }
    }
    Item {
        id: body
        anchors { fill: parent; margins: dialog.padding; topMargin: 44 + 1.75 * dialog.padding }
        enabled: !dialog.waiting
        opacity: dialog.waiting ? 0.4 : 1
    }
    Binding {
        when: dialog.action !== null
        target: dialog.action
        property: "visible"
        value: !dialog.waiting
    }
    Waiting {
        objectName: "waiting"
        x: body.x + body.width - width
        y: body.y + body.height - (dialog.action ? (dialog.action.height + height) / 2 : height)
        visible: dialog.waiting
        text: dialog.waitingFor
        hint: dialog.hint
        accent: dialog.accent
        takesKeyboard: dialog.waiting
    }
    Button {
        objectName: "closebutton"
        anchors { right: body.right; verticalCenter: badge.verticalCenter }
        kind: Button.Quiet
        accent: dialog.accent
        text: "Close"
        icon: "close"
        iconOnly: true
        enabled: body.enabled
        opacity: body.opacity
        onClicked: dialog.closed()
    }
}
