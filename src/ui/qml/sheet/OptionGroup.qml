import QtQuick
import Tickmark

// A part's options, cards or points. A screen reader enters them as one group, named by the question that they
// answer, and then hears each as itself; the keyboard comes first to the first of them, and the arrow keys move
// along them (see Pressable).
Item {
    id: optionGroup

    required property SheetCanvas sheet
    required property var input
    required property var entries
    // Each option as it is made, in the order of the page.
    property var options: []

    function add(index, option) {
        const options = optionGroup.options.slice()
        options[index] = option
        optionGroup.options = options
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: input.name

    // A group is all cards or all points.
    Repeater {
        model: optionGroup.input.kind === "options" ? optionGroup.input.options : []
        onItemAdded: (index, item) => optionGroup.add(index, item)

        OptionCard { group: optionGroup }
    }
    Repeater {
        model: optionGroup.input.kind === "points" ? optionGroup.input.options : []
        onItemAdded: (index, item) => optionGroup.add(index, item)

        OptionPoint { group: optionGroup }
    }
}
