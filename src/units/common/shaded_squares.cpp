// A grid of 16 coloured squares: percentages, a ratio and a best buy.
#include <algorithm>

#include <fmt/ranges.h>

#include "sheet/rules.h"
#include "units/common/data_handling.h"

namespace tickmark {
namespace {

// The values must stay consecutive, with white first and red last, because a square's colour is
// drawn as an integer between those two.
enum Colour { white = 1, yellow, red };

using Squares = std::array<int, 16>;

Figure gridOf(const Squares& squares) {
    Figure grid("A grid of 16 squares, in four rows of four. R is red, Y is yellow and the rest are white");
    std::vector<std::string> row;
    grid.fit(188, 188).caption = "R is red, Y is yellow\nand the rest are white";
    for (int index = 0; index < 16; ++index) {
        const int colour = squares[index];
        // Squares are numbered along the rows, and each new row is one unit lower: index 6 is in
        // column 2 of row 1, with its corner at (2, -1).
        const Point corner(index % 4, -(index / 4));
        const Ink fill = colour == red ? Ink::Red : colour == yellow ? Ink::Yellow : Ink::Paper;
        grid.rectangle(corner, corner + Point(1, 1), {.fill = fill, .fillOpacity = 1});
        if (colour != white) {
            grid.label(corner + Point(0.5, 0.5), colour == red ? "**R**" : "**Y**", towards::centre,
                       colour == red ? Ink::Paper : Ink::Line);
        }
        row.emplace_back(colour == red ? "R" : colour == yellow ? "Y" : "white");
        // A row is described once its four words are in, then cleared for the next.
        if (row.size() == 4) {
            grid.describe(fmt::format("Row {}: {}", index / 4 + 1, fmt::join(row, ", ")));
            row.clear();
        }
    }
    return grid;
}

struct Offer {
    static Offer drawn(Draw& draw) {
        return {draw.integer(6, 10), Number{draw.integer(3, 4), draw.integer(5, 6)}};
    }
    // Rounding here cannot change which offer is cheaper. The counts run from 3 to 8, so two
    // figures shift one by under 2%, while unequal rates differ by a ninth or more. At £7 and 4/6
    // of a square per pound, 4.666… is shown as 4.7.
    std::string squares() const { return (pounds * squaresPerPound).toFigures(2); }

    int pounds;
    Number squaresPerPound;
};

}  // namespace

void shadedSquares(Sheet& sheet, Draw& draw) {
    // The fourth and ninth squares make sure that there is one of each colour.
    Squares squares{};
    for (int index = 0; index < 16; ++index)
        squares[index] = index == 3 ? yellow : index == 8 ? red : draw.integer(white, red);
    const auto countOf = [&squares](Colour colour) {
        return static_cast<int>(std::ranges::count(squares, colour));
    };
    // The upper limit grows with the white squares: five of them allow 10% to 50%. There may be
    // none, and then the limit of 1 keeps the range from being empty.
    const int increase = 10 * draw.integer(1, std::max(1, countOf(white)));
    const int greenShare = 5 * draw.integer(3, 9);
    Offer redOffer, yellowOffer;
    // Drawn again until the rates differ, or neither colour would be cheaper. The prices in pounds
    // may still be equal.
    do {
        redOffer = Offer::drawn(draw);
        yellowOffer = Offer::drawn(draw);
    } while (redOffer.squaresPerPound == yellowOffer.squaresPerPound);

    sheet.columns({1, 3.3});
    sheet.text("This grid has\n16 squares.");
    sheet.figure(gridOf(squares));

    sheet.nextColumn();
    // Kept as an exact fraction, since sixteenths seldom give whole percentages: 5 yellow squares
    // are 31.25%.
    sheet.part(firstSkill, "What percentage of the squares are yellow? Don't round your answer.")
        .answer("{} %", box("prinput1", Number(100 * countOf(yellow), 16)));
    // The key may be part of a square: 5 red squares increased by 30% make 6.5.
    sheet
        .part(secondSkill,
              "If you increase the area shaded red by {}%, how many red squares will be shaded? Don't round "
              "your answer.",
              increase)
        .number("prinput2", countOf(red) * Number(100 + increase, 100));
    sheet
        .part(thirdSkill,
              "{}% of the 16 squares were supposed to be green. How many squares should have been shaded "
              "green? Don't round your answer.",
              greenShare)
        .number("prinput3", Number(16 * greenShare, 100));
    const auto term = [&](const char* name, Colour colour, const char* colourName) {
        return box(name, countOf(colour)).wide(3).allowing(allowedInCounts(sheet)).called(colourName);
    };
    // The question goes white, red, yellow, unlike the enumeration. The boxes, their names in the
    // rule and the counts given to it must all keep the question's order.
    sheet
        .part(fourthSkill,
              "Write the ratio of **white : red : yellow** squares in the grid, using whole numbers.")
        .answer("{} : {} : {}", term("prinput4", white, "white"), term("prinput5", red, "red"),
                term("prinput6", yellow, "yellow"))
        .rightWhen(isEqualRatio({"prinput4", "prinput5", "prinput6"},
                                {countOf(white), countOf(red), countOf(yellow)}))
        .below();
    // The rates are squares per pound, so the higher one is the cheaper: at 4/5 for red and 3/5
    // for yellow, the key is option 1, Red.
    sheet
        .part(fifthSkill,
              "It costs £{} to shade {} red squares and £{} to shade {} yellow squares. Which is it cheaper "
              "to shade? Compare the cost per square.",
              redOffer.pounds, redOffer.squares(), yellowOffer.pounds, yellowOffer.squares())
        .choose(options("pring", {"Red", "Yellow"}),
                redOffer.squaresPerPound > yellowOffer.squaresPerPound ? 1 : 2)
        .below();
}

}  // namespace tickmark
