// What a page is made of: bands down the page, columns across a band, blocks down a column.
#pragma once

#include <variant>
#include <vector>

#include "sheet/markup.h"

namespace tickmark {

struct Paragraph {
    enum class Look { Body, Hint, Centred, Heading, Step, Bullet, Working };

    Markup text;
    Look look = Look::Body;
};

// A lettered line: a part with its answer, or an instruction for the table or figure that follows.
struct Task {
    Markup prompt;
    int part = -1;
};

struct Table {
    enum class Look {
        Headed,         // ruled, with headings along the top
        SideHeaded,     // ruled, with headings down the left
        TwoWay,         // ruled, with both
        StemAndLeaves,  // one line, after the first column
    };

    std::vector<std::vector<Markup>> rows;
    Look look = Look::Headed;
};

// Figures or other things side by side, evenly spread.
struct Spread {
    std::vector<Markup> items;
};

// What the numbers or names that answers use stand for. It is boxed, and packed rather than spread, so that
// no entry reads as the caption of a figure below it.
struct Key {
    Markup title;  // may be empty
    std::vector<Markup> entries;
};

using Block = std::variant<Paragraph, Task, Table, Spread, Key>;

struct Column {
    double share = 1;
    std::vector<Block> blocks = {};
};

struct Band {
    // The notes set their worked examples and their warnings on cards.
    enum class Card { None, Example, Warning };

    std::vector<Column> columns;
    Card card = Card::None;
    Markup heading = {};
};

}  // namespace tickmark
