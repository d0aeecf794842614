#pragma once

#include "sheet/sheet.h"

namespace tickmark {

// Letters a graph by its place from 0, and puts under it a box for the number of the equation that it shows.
inline Figure withMatchingBox(Figure graph, Sheet& sheet, int place, const Box& number) {
    const char letter = "PQR"[place];
    const Box shown = number.wide(2).describedAs(fmt::format("Graph {}", letter));
    sheet.placedPart(firstSkill, {shown});
    graph.caption = fmt::format("**{}:** {}", letter, shown);
    return graph;
}

}  // namespace tickmark
