// Which of two animations constructs a bisector correctly, and which drawing shows a locus.
#include "figures/constructions.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

void constructionsAndLoci(Sheet& sheet, Draw& draw, const std::string& answerBox) {
    const bool bisectsAnAngle = draw.integer(1, 2) == 1;
    // The right film is tied to the kind of bisector: the second for an angle, the first for a
    // perpendicular. The same number marks the answer and decides which film is drawn correctly,
    // so the two cannot disagree.
    const int correct = bisectsAnAngle ? 2 : 1;
    // Each number is the place, from 1, of the matching drawing among the options at the end, so
    // the two lists must change together. The first drawing, locusRoundSegment, is never the
    // answer.
    const std::array<std::pair<const char*, int>, 3> loci{{{"the same distance from $A$ as from $B$", 3},
                                                           {"exactly 4 cm from the point $A$", 2},
                                                           {"no more than 6 cm from the point $C$", 4}}};
    const auto [locus, drawing] = draw.oneOf(loci);

    Spread films;
    for (const int number : {1, 2}) {
        const Workmanship workmanship = number == correct ? Workmanship::Correct : Workmanship::Flawed;
        const Construction construction = bisectsAnAngle ? Construction::angleBisector(workmanship)
                                                         : Construction::perpendicularBisector(workmanship);
        // The function holds its own copy of the construction, because the local one is gone at
        // the end of this pass of the loop. A capture by reference would be left dangling if a
        // frame were asked for later.
        films.items.push_back(sheet.embed(Animation{
            numbered("constructionani", number), numbered("Animation ", number), construction.description(),
            construction.seconds(), [construction](double progress) { return construction.at(progress); }}));
    }
    // The films come between the question and its box, so that they are watched, and heard, before the
    // answer.
    const std::string question = fmt::format("Which animation shows the correct way to draw {} bisector?",
                                             bisectsAnAngle ? "an angle" : "a perpendicular");
    sheet.task("{}", question);
    sheet.add(films);
    // The films separate this box from its question, so its description repeats the question in
    // full.
    const Box answer = box(answerBox, correct).wide(2).describedAs(question + " Animation");
    sheet.placedPart(firstSkill, {answer});
    // The box set in this line is the one already given to the part above, which is what ties the
    // typed number to the skill.
    sheet.text("Animation {}", answer);
    sheet.part(firstSkill, "Which drawing shows all the points that are {}?", locus)
        .choose(pictureOptions("lociselect", {locusRoundSegment(), locusRoundPoint(), locusBetweenPoints(),
                                              regionNearPoint()}),
                drawing)
        .inColumns(4);
}

}  // namespace

void higherConstructionsAndLoci(Sheet& sheet, Draw& draw) {
    constructionsAndLoci(sheet, draw, "U3hqu21ansbox1");
}

void foundationConstructionsAndLoci(Sheet& sheet, Draw& draw) {
    constructionsAndLoci(sheet, draw, "U3fqu17ansbox1");
}

}  // namespace tickmark
