// The angles of polygons, angles on parallel lines, and the name of a part of a circle.
#include "figures/angle_facts.h"

#include <array>

#include "units/common/shape.h"

namespace tickmark {
namespace {

// What differs between the tiers: the names of the boxes, the characters that the letter box
// allows, and the wording for a chord. The numbers are drawn alike for both.
struct Edition {
    BoxSeries boxes;
    std::string_view letterCharacters;
    std::string_view chordDefinition;
};

// Both letters are those that letteredAngles puts on the diagram, so a pair holds only for that
// lettering.
struct AnglePair {
    char given;
    char asked;
};

// Alternate angles lie between the parallels on opposite sides of the crossing line: b, at the
// lower right of the upper crossing, goes with h, at the upper left of the lower one. Each pair is
// listed both ways round.
constexpr std::array<AnglePair, 4> alternatePairs{{{'b', 'h'}, {'c', 'e'}, {'e', 'c'}, {'h', 'b'}}};
// One angle is at each crossing, and the two add up to 180°. For a and h, a equals e, its
// corresponding angle, and e and h lie on a straight line.
constexpr std::array<AnglePair, 4> supplementaryPairs{{{'a', 'h'}, {'d', 'e'}, {'f', 'c'}, {'g', 'b'}}};

// The crossing line leans whichever way makes this angle look acute.
Figure letteredAngles(char acute) {
    // The angles a, c, e and g are equal, and so are b, d, f and h. So the letter's distance from
    // 'a' settles the lean: g is 6 on, which is even and gives 64, while d is 3 on and gives 116.
    ParallelLines lines(
        "A line crosses two parallel lines. Clockwise from the top right, the angles are a, b, c and d at "
        "the upper crossing, and e, f, g and h at the lower",
        (acute - 'a') % 2 == 0 ? 64 : 116);
    for (int angle = 0; angle < 8; ++angle) lines.letter(angle, fmt::format("${:c}$", 'a' + angle));
    return lines.figure.fit(280, 190).notDrawnAccurately();
}

void angleFacts(Sheet& sheet, Draw& draw, const Edition& edition) {
    const int sides = draw.integer(5, 10);
    // One decimal place is enough to tell these apart: 11 to 15 sides give 32.7, 30.0, 27.7, 25.7
    // and 24.0 degrees.
    const int regularSides = draw.integer(11, 15);
    const AnglePair alternate = draw.oneOf(alternatePairs);
    const AnglePair supplementary = draw.oneOf(supplementaryPairs);
    // Below 90, to agree with the diagram, where the given angle of the supplementary pair is the
    // one that looks acute. The answer is then from 91 to 145.
    const int givenAngle = draw.integer(35, 89);
    const int circlePart = draw.integer(1, 6);
    const BoxSeries boxes = edition.boxes;

    sheet
        .part(firstSkill, "What is the interior angle sum of {} {}-sided polygon?", sides == 8 ? "an" : "a",
              sides)
        .answer("{}°", boxes(1, (sides - 2) * 180));
    sheet
        .part(
            firstSkill,
            "A regular polygon has an exterior angle of {:.1f} degrees to 1dp. How many sides does it have?",
            Number(360, regularSides))
        .number(boxes.name(2), regularSides);

    sheet.columns({1, 1.7});
    sheet.figure(letteredAngles(supplementary.given));
    sheet.nextColumn();
    sheet.text("The diagram shows a straight line crossing two parallel lines.");
    sheet.part(secondSkill, "Which letter is alternate to angle ${}$?", alternate.given)
        .answer(textBox(boxes.name(3), {alternate.asked}).allowing(edition.letterCharacters).wide(5));
    sheet
        .part(secondSkill, "If angle ${}$ is {} degrees, what is angle ${}$?", supplementary.given,
              givenAngle, supplementary.asked)
        .answer("{}°", boxes(4, 180 - givenAngle));

    // In the same order as the names offered below, since circlePart picks from both. It counts
    // from 1, hence the subtraction here: 3 takes definitions[2], the chord, and the third option.
    const std::array<std::string_view, 6> definitions{
        "a line from the centre to a point on the circle",
        "distance from one side to the other through the centre",
        edition.chordDefinition,
        "a pie-shaped part of a circle",
        "the area between a chord and its associated arc",
        "a line that touches a curve at one point"};
    sheet.fullWidth();
    sheet.part(thirdSkill, "Choose the best name for this: **{}**.", definitions[circlePart - 1])
        .choose(options("circle", {"Radius", "Diameter", "Chord", "Sector", "Segment", "Tangent"}),
                circlePart)
        .below();
}

}  // namespace

void higherAngleFacts(Sheet& sheet, Draw& draw) {
    angleFacts(sheet, draw,
               {{"U3qu1ansbox"}, "a-z-.0-9", "a straight line that joins two points on a curve"});
}

void foundationAngleFacts(Sheet& sheet, Draw& draw) {
    angleFacts(sheet, draw,
               {{"U3fqu4ansbox"}, "A-Za-z0-9.-", "a line segment that joins two points on a curve"});
}

}  // namespace tickmark
