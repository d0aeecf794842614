import QtQuick

// Gives a screen reader the words and figures that a canvas paints.
Repeater {
    required property Item canvas

    model: canvas.readings

    Item {
        required property var modelData
        readonly property int order: modelData.order

        x: modelData.bounds.x
        y: modelData.bounds.y
        width: modelData.bounds.width
        height: modelData.bounds.height
        Accessible.role: ({ picture: Accessible.Graphic, heading: Accessible.Heading })[modelData.kind]
                         ?? Accessible.StaticText
        Accessible.name: modelData.description
    }
}
