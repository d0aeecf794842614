#include <gmock/gmock.h>

#include "sheet/attempt.h"

namespace tickmark {
namespace {

using testing::ElementsAre;

Sheet threeParts() {
    Sheet sheet(3);
    sheet.part(firstSkill, "Write 3200 in standard form.")
        .answer("${} * 10^{}$", box("front", 3.2_n), box("index", 3));
    sheet.part(secondSkill, "Which is even?").choose(options("even", {3, 4}), 2);
    sheet.part(thirdSkill, "Select all the primes.").selectAll(options("prime", {2, 3, 4}), {1, 2});
    return sheet;
}

TEST(Attempt, TheLastChoiceCountsButTogglesAddUp) {
    Attempt attempt(threeParts());
    attempt.perform({.press = {"even1", "even2", "even2", "prime1", "prime3", "prime2", "prime3"}});
    EXPECT_THAT(attempt.check().marks, ElementsAre(0, 1, 1));
}

TEST(Attempt, CheckingFreezesTheAnswers) {
    Attempt attempt(threeParts());
    attempt.press("even1");
    attempt.check();
    attempt.perform(modelActions(attempt.sheet()));
    EXPECT_THAT(attempt.check().marks, ElementsAre(0, 0, 0));
    EXPECT_THAT(attempt.answers().chosen, ElementsAre("even1"));
    EXPECT_EQ(attempt.answers().text("front"), "");
}

TEST(Part, AWrongAnswerShowsItsFormFilledIn) {
    EXPECT_EQ(plainText(threeParts().mark({}).verdicts[0].shown), "3.2 × 10^3");
}

// A sum of money is shown with the sign that the page writes before its box, and so said as money.
TEST(Part, AWrongSumOfMoneyShowsItsSign) {
    Sheet sheet(2);
    sheet.part(firstSkill, "").answer("£{}", box("mean", Number(45001, 4)).places(2));
    sheet.part(secondSkill, "").answer("£ {} each", box("price", Number(981, 100)).places(2));
    const auto shown = sheet.mark({}).verdicts;
    EXPECT_EQ(shown[0].shown.source, "£$11250.25$");
    EXPECT_EQ(spokenText(shown[0].shown), "11,250 pounds 25");
    EXPECT_EQ(spokenText(shown[1].shown), "9 pounds 81");
}

TEST(Part, TakesEachBoxsUnitFromTheFormAfterIt) {
    Sheet sheet;
    const auto unitsOf = [](const Part& part) {
        std::vector<std::string> units;
        for (const Box& box : part.boxes()) units.push_back(box.unit);
        return units;
    };
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("{} cm²", box("a", 1))), ElementsAre("cm²"));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("{}°", box("a", 1))), ElementsAre("°"));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("{} and {}", box("a", 1), box("b", 2))),
                ElementsAre("", ""));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("A {} kg \u2003 B {} g", box("a", 1), box("b", 2))),
                ElementsAre("kg", "g"));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("$x = {}$", box("a", 1))), ElementsAre(""));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("£{}", box("a", 1))), ElementsAre(""));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer("{} | {} means {}", box("a", 1), box("b", 2), 12)),
                ElementsAre("", ""));
    EXPECT_THAT(unitsOf(sheet.part(firstSkill, "").answer(box("a", 1).measuredIn("students"))),
                ElementsAre("students"));
}

TEST(Sheet, ReadsABoxWithItsUnitInEveryRule) {
    Sheet sheet(1);
    sheet.part(firstSkill, "Estimate the angle.")
        .answer("{}°", box("angle", 40))
        .rightWhen(isWithin("angle", 40, 2));
    const auto marksFor = [&](const char* typed) { return sheet.mark({.typed = {{"angle", typed}}}).marks; };
    EXPECT_THAT(marksFor("41 degrees"), ElementsAre(1));
    EXPECT_THAT(marksFor("41 cm"), ElementsAre(0));
    EXPECT_THAT(marksFor("41 or so"), ElementsAre(0));
}

TEST(Box, LetsInOnlyItsCharacters) {
    EXPECT_EQ(box("b", 1).allowing(characters::signedDecimal).admit("−6,600.5cm"), "-6600.5");
    EXPECT_EQ(box("b", 1).allowing(characters::digits).admit("-1.5"), "15");
    EXPECT_EQ(textBox("b", "h").allowing("a-z").admit("H2"), "h");
    EXPECT_EQ(textBox("b", "h").allowing("+-^0-9").admit("-3A+^"), "-3+^");
}

TEST(Markup, ReadsAsPlainText) {
    EXPECT_EQ(plainText("**Add** -3 to $2 frac(1, x-1) <= -sqrt(5)^-2$"), "Add −3 to 2 1/(x − 1) ≤ −√5^(−2)");
    for (const char* broken : {"$x", "$frac(1)$", "$(x$", "[box", "$x^$"}) {
        EXPECT_THROW(parseMarkup(broken), std::invalid_argument) << broken;
    }
}

}  // namespace
}  // namespace tickmark
