// A vector across a lattice of parallelograms, parallel vectors, and a sum of column vectors.
#include "figures/vectors.h"

#include <array>

#include "units/unit_questions.h"

namespace tickmark {

void vectors(Sheet& sheet, Draw& draw) {
    // The letters run in a spiral, which makes the vectors of these journeys all different.
    constexpr std::array journeys{"BG", "FH", "DA", "EA", "ID", "BF", "IF", "FA"};
    // In the same order as the journeys, since one number picks from both. Each is a count of
    // steps across (a) and down (b): from B to G is one step back and two down, so 2b - a.
    const std::vector<Markup> theirVectors{"$2bold(b) - bold(a)$",
                                           "$-bold(a) - bold(b)$",
                                           "$-2bold(a) - bold(b)$",
                                           "$-2bold(a) - 2bold(b)$",
                                           "$bold(a)$",
                                           "$2bold(b)$",
                                           "$bold(b)$",
                                           "$-bold(a) - 2bold(b)$"};
    const int asked = draw.integer(1, 8);
    const std::array x{draw.integer(1, 9), draw.integer(1, 9)};
    const std::array y{draw.integer(1, 9), draw.integer(1, 9)};
    const int timesX = draw.integer(1, 9);
    const int timesY = draw.integer(1, 9);
    // The number asked counts from 1, as choose takes it below, while the array counts from 0.
    const std::string_view journey = journeys[asked - 1];

    sheet.text(
        "The diagram is made of four identical parallelograms. $arrow(AB) = bold(a)$ and $arrow(AH) = "
        "bold(b)$.");
    sheet.columns({1, 1.15});
    // Each string is a row of the lattice. A step along a row is a and a step to the next row is
    // b, so moving a letter would make the listed vectors wrong.
    sheet.figure(vectorLattice({"ABC", "HID", "GFE"}, 'a', 'b').fit(340, 240));
    sheet.nextColumn();
    sheet
        .part(firstSkill, "Select the vector $arrow({})$, from ${}$ to ${}$.", journey, journey[0],
              journey[1])
        .choose(options("vect", theirVectors), asked)
        .inColumns(2);
    // Yes, the first option, on every draw: EA is -2a - 2b, twice FH.
    sheet.part(secondSkill, "Are $arrow(FH)$ and $arrow(EA)$ parallel?")
        .choose(options("vdot", {"Yes", "No"}), 1);

    sheet.fullWidth();
    // Each component is worked out by itself. With x = (3, 4), y = (1, 2) and multipliers 2 and 5,
    // the boxes take 6 + 5 = 11 and 8 + 10 = 18.
    sheet
        .part(thirdSkill,
              "$bold(x) = vec({}, {})$ and $bold(y) = vec({}, {})$. What does ${}bold(x) + {}bold(y)$ equal?",
              x[0], x[1], y[0], y[1], timesX, timesY)
        .answer("$vec({}, {})$", box("vectans1", timesX * x[0] + timesY * y[0]),
                box("vectans2", timesX * x[1] + timesY * y[1]));
}

}  // namespace tickmark
