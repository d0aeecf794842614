import QtQuick

// Gives a screen reader the words and figures that a canvas paints.
Repeater {
    id: readings

    required property Item canvas

    // By count, so that a new layout of as many readings keeps their items, and a reader hears only the
    // readings that changed: a press of a button that builds a picture changes that picture alone.
    model: canvas.readings.length

    Item {
        required property int index
        readonly property var reading: readings.canvas.readings[index] ?? ({})
        readonly property int order: reading.order ?? 0

        x: reading.bounds?.x ?? 0
        y: reading.bounds?.y ?? 0
        width: reading.bounds?.width ?? 0
        height: reading.bounds?.height ?? 0
        Accessible.role: ({ picture: Accessible.Graphic, heading: Accessible.Heading })[reading.kind]
                         ?? Accessible.StaticText
        Accessible.name: reading.description ?? ""
    }
}
