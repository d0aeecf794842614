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

// A decimal typed for a followed value, as the student types it: where the value does not end, it rounded to
// the places typed, from 1 to as many as she likes, a zero at the end among them; where it ends, the value
// itself, or as a calculator's ten digits show it where it is longer.
TEST(Rules, ADecimalForAFollowedValueIsItToThePlacesTyped) {
    struct Case {
        Number value;
        const char* typed;
        bool right;
    };
    const Number third(-1, 3);
    const Number fifteenElevenths(15, 11);  // 1.363636…
    const Number ends = Number::parse("6.5625");
    const Number twelveDigits = Number::parse("21.3623046875");
    const std::vector<Case> cases{
        {third, "-0.3", true},
        {third, "-0.33", true},
        {third, "-0.333", true},
        {third, "-0.3333", true},
        {third, "-0.33333333", true},
        {third, "-0.3333333333", true},
        {third, "-0.33333333333333", true},
        {third, "−0.3333", true},
        {third, "(-0.3333)", true},
        {third, "-.3", true},
        {third, "-0.3330", false},
        {third, "-0.3334", false},
        {third, "-0.34", false},
        {third, "0", false},
        {third, "0.0", false},
        {third, "", false},
        {fifteenElevenths, "1.4", true},
        {fifteenElevenths, "1.364", true},
        {fifteenElevenths, "1.3636", true},
        {fifteenElevenths, "1.363636364", true},
        {fifteenElevenths, "1.363", false},
        {fifteenElevenths, "1", false},
        {ends, "6.5625", true},
        {ends, "6.56250", true},
        {ends, "6.56", false},
        {ends, "6.563", false},
        {ends, "7", false},
        {twelveDigits, "21.3623046875", true},
        {twelveDigits, "21.36230469", true},
        {twelveDigits, "21.362304688", true},
        {twelveDigits, "21.3623047", false},
        {twelveDigits, "21.36", false},
        {Number(5), "5", true},
        {Number(5), "5.00", true},
        {Number(5), "5.01", false},
        {Number::none(), "0", false},
    };
    for (const auto& [value, typed, right] : cases) {
        Sheet sheet(1);
        sheet.part(firstSkill, "").number("decimal", 99).followingThrough([value](const Earlier& earlier) {
            return isDecimalFor(earlier.ownDecimal("decimal"), value);
        });
        EXPECT_EQ(sheet.mark({.typed = {{"decimal", typed}}}).marks[0], right ? 1 : 0)
            << typed << " for " << value.text();
    }
}

}  // namespace
}  // namespace tickmark
