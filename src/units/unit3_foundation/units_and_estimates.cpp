// The unit that fits an everyday length and an everyday weight, and three estimates.
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// Each comes with a number, since without one more than one unit would do.
constexpr std::array lengths{"a caterpillar is about 25", "a pencil is about 15",
                             "a football pitch is about 100", "a motorway is about 120"};
// In the order of the units that fit them: grams, kilograms, tonnes. The lengths likewise follow
// mm, cm, m, km, since the drawn number picks both the sentence and the unit.
constexpr std::array weights{"the flour in a cake recipe is about 250", "an average adult is about 75",
                             "an average car is about 1.5"};

}  // namespace

void unitsAndEstimates(Sheet& sheet, Draw& draw) {
    // This range and the next must match the lengths of the two arrays, as at() throws for a place
    // beyond the end.
    const int length = draw.integer(1, 4);
    const int weight = draw.integer(1, 3);

    sheet.text("Choose the unit that completes each sentence.");
    sheet.part(firstSkill, "The length of {} …", lengths.at(length - 1))
        .choose(options("unitselect", {"mm", "cm", "m", "km"}), length);
    // No sentence fits mg, the first option, so the right unit is one place further on than the
    // sentence: the flour, sentence 1, needs option 2. The option numbers go on from 5, after the
    // four length units.
    sheet.part(firstSkill, "The weight of {} …", weights.at(weight - 1))
        .choose(options("unitselect", {"mg", "g", "kg", "tonnes"}, 5), weight + 1);

    sheet.fullWidth();
    sheet.text("Give a sensible value for each of these, as a single number.");
    // The limits themselves are excluded, so they sit just outside the range shown: 3 and 5 are
    // right, 2.9 and 5.1 are not.
    sheet.part(secondSkill, "The length of a family car, in metres")
        .answer("{} m", box("U3fqu8inputbox3", 4))
        .rightWhen(isStrictlyBetween("U3fqu8inputbox3", 2.9_n, 5.1_n))
        .showing("3 to 5");
    // Has one value and no range, unlike the estimates on either side of it.
    sheet.part(secondSkill, "The weight of one litre of water, in kilograms")
        .answer("{} kg", box("U3fqu8inputbox4", 1));
    // The limits are just wide enough to let in 0.5 and 3.5, the ends of the range shown.
    sheet.part(secondSkill, "The amount that a kitchen kettle holds, in litres")
        .answer("{} litres", box("U3fqu8inputbox5", 2))
        .rightWhen(isStrictlyBetween("U3fqu8inputbox5", 0.49_n, 3.51_n))
        .showing("0.5 to 3.5");
}

}  // namespace tickmark
