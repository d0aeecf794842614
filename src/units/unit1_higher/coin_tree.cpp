// A coin tossed twice: the probability of tails, of one of each, and of at least one head.
#include "figures/charts.h"
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {

void coinTree(Sheet& sheet, Draw& draw) {
    const Number heads(draw.integer(1, 9), 10);
    const Number tails = 1 - heads;
    const auto oneOfEach = [heads](const Number& tail) { return 2 * heads * tail; };
    const auto atLeastOneHead = [](const Number& tail) { return 1 - tail * tail; };
    // What follows from the student's tails, where it is a probability itself: two times heads times tails
    // is more than 1 for a tails of more than 5/9 beside heads of 0.9. A tails of 0 or 1 is not followed,
    // so the parts are then marked against the tails that the tree draws. What follows is typed as a decimal
    // for it, or to 2 places as a teacher takes it.
    const auto followed = [](const Earlier& earlier, const auto& answer) {
        return Quantity::partOf(1).of(answer(earlier.as(Quantity::probability(), "probtree1")));
    };

    sheet.text("A {} coin is tossed twice. The tree diagram shows the probability that it lands on heads.",
               heads == tails ? "fair" : "biased");
    sheet.hint("Give every answer as a decimal.");
    sheet.columns();
    sheet.figure(probabilityTree({"First toss", "Second toss"}, {"Heads", "Tails"},
                                 {heads, "", heads, "", heads, ""}, {340, 320}));

    sheet.nextColumn();
    sheet.part(firstSkill, "What is the probability that the first toss lands on tails?")
        .number("probtree1", tails)
        .below();
    sheet.part(secondSkill, "What is the probability of one head and one tail, in either order?")
        .number("probtree2", oneOfEach(tails))
        .followingThrough([=](const Earlier& earlier) {
            const Number own = followed(earlier, oneOfEach);
            const TypedDecimal given = earlier.ownDecimal("probtree2");
            return isDecimalFor(given, own) || given.value == own.rounded(2) ||
                   given.value == own.truncated(2);
        })
        .below();
    sheet.part(secondSkill, "What is the probability of at least one head in the two tosses?")
        .number("probtree3", atLeastOneHead(tails))
        .followingThrough([=](const Earlier& earlier) {
            const Number own = followed(earlier, atLeastOneHead);
            const TypedDecimal given = earlier.ownDecimal("probtree3");
            return isDecimalFor(given, own) || given.value == own.rounded(2);
        })
        .below();
}

}  // namespace tickmark
