// Two circle diagrams, each with an angle to find and a reason to choose.
#include <array>

#include "figures/angle_facts.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// In the order of their reasons.
enum Theorem { sameSegment = 1, angleAtCentre, alternateSegment, twoTangents, semicircle };

const std::vector<Markup> reasons{"Same segment", "Angle at the centre", "Alternate segment",
                                  "Tangents from a point", "Angle in a semicircle"};

struct Problem {
    Figure figure;
    int missingAngle;
};

Problem problemOn(int theorem, int given, int spare) {
    switch (theorem) {
        case sameSegment: return {sameSegmentFigure(given), given};
        case angleAtCentre: return {angleAtCentreFigure(given), 360 - 2 * given};
        case alternateSegment: return {alternateSegmentFigure(given, spare), given};
        case twoTangents: return {twoTangentsFigure(given), given};
        default: return {semicircleFigure(given), 90 - given};
    }
}

void ask(Sheet& sheet, int diagram, int theorem, int given, int spare) {
    Problem problem = problemOn(theorem, given, spare);
    sheet.columns({1, 1.8});
    sheet.figure(std::move(problem.figure));
    sheet.nextColumn();
    sheet.part(firstSkill, "Find angle $x$ in the {} diagram.", diagram == 1 ? "first" : "second")
        .answer("{}°", box(numbered("U3qu2ansbox", diagram), problem.missingAngle));
    sheet.part(firstSkill, "Which circle theorem is the reason?")
        .choose(options("circlet", reasons, 5 * diagram - 4), theorem)
        .inColumns(2);
}

// Only these diagrams draw the centre, as their angles stand on it.
bool marksCentre(int theorem) {
    return theorem == angleAtCentre || theorem == semicircle;
}

// Says where O is drawn, and nothing of a centre that no diagram shows.
std::string centreMarked(int first, int second) {
    if (marksCentre(first) && marksCentre(second)) return " $O$ marks the centre of each circle.";
    if (marksCentre(first) || marksCentre(second))
        return fmt::format(" $O$ marks the centre of the circle in the {} diagram.",
                           marksCentre(first) ? "first" : "second");
    return "";
}

}  // namespace

void circleTheorems(Sheet& sheet, Draw& draw) {
    constexpr std::array partners{twoTangents, alternateSegment, semicircle, sameSegment, angleAtCentre};
    const int first = draw.integer(sameSegment, semicircle);
    const std::array angles{draw.integer(15, 85), draw.integer(15, 85), draw.integer(15, 85)};

    const int second = partners[first - 1];

    sheet.hint("The diagrams are not drawn accurately.{} A line that just touches a circle is a tangent.",
               centreMarked(first, second));
    ask(sheet, 1, first, angles[0], angles[1]);
    // The alternate segment diagram uses up two angles.
    ask(sheet, 2, second, angles[first == alternateSegment ? 2 : 1], angles[2]);
}

}  // namespace tickmark
