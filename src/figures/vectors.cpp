/*
 * Draws a slanted grid of lettered points and marks two vectors from its first corner. One mapping
 * from row and column places the outline, inner lines, arrows and letters, so they stay aligned.
 * There must be at least one row, and none shorter than the first, whose length sets the columns.
 */
#include "figures/vectors.h"

#include <fmt/format.h>

#include "figures/geometry.h"

namespace tickmark {

Figure vectorLattice(const std::vector<std::string_view>& rows, char along, char down) {
    const auto at = [](int row, int column) { return Point(column - 0.3 * row, -0.78 * row); };
    const int lastRow = static_cast<int>(rows.size()) - 1;
    const int lastColumn = static_cast<int>(rows.front().size()) - 1;

    Figure lattice(
        fmt::format("Equal parallelograms, with their corners lettered in rows: {}. A step to the right is "
                    "{} and a step down "
                    "is {}",
                    fmt::join(rows, ", "), along, down));
    lattice.polygon({at(0, 0), at(0, lastColumn), at(lastRow, lastColumn), at(lastRow, 0)},
                    {.fill = Ink::Accent, .fillOpacity = 0.07});
    for (int row = 1; row < lastRow; ++row) lattice.line(at(row, 0), at(row, lastColumn));
    for (int column = 1; column < lastColumn; ++column) lattice.line(at(0, column), at(lastRow, column));

    for (const auto& [end, name] : {std::pair(at(0, 1), along), {at(1, 0), down}}) {
        constexpr Style vector{.line = Ink::Accent, .width = 3, .arrowAtEnd = true};
        lattice.line(at(0, 0), end, {.line = vector.line, .width = vector.width});
        // A second, shorter line puts the arrowhead just past halfway; scaling end works only
        // because at(0, 0) is the origin.
        lattice.line(at(0, 0), end * 0.58, vector);
        labelSide(lattice, at(0, 0), end, fmt::format("$bold({})$", name), at(1, 1));
    }
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            // The top right corner gives (1, 1); an inner point gives (0, 0), which points
            // nowhere, so its letter goes top left.
            const Point outwards((column == lastColumn) - (column == 0), (row == 0) - (row == lastRow));
            lattice.dot(at(row, column));
            lattice.label(at(row, column), fmt::format("${}$", rows[row][column]),
                          outwards == towards::centre ? towards::topLeft : outwards);
        }
    }
    return lattice;
}

}  // namespace tickmark
