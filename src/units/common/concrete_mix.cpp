// Concrete mixed in a ratio: a fraction of the mix, the form 1 : m : n, sharing a mass, and scaling a recipe.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

// Mixes are built with braces, so the order of the three fields matters: sand, cement, water.
// Multiplying scales all three alike and so leaves the ratio between them unchanged.
struct Mix {
    Mix operator*(int factor) const { return {sand * factor, cement * factor, water * factor}; }
    int total() const { return sand + cement + water; }

    int sand;
    int cement;
    int water;
};

// Takes three boxes in a row, from firstBox on. The calls below start at 7 and 10, so they fill 7
// to 9 and 10 to 12 without meeting.
void answerInKilograms(Part& part, BoxSeries boxes, int firstBox, const Mix& masses) {
    part.answer("Sand {} kg \u2003 Cement {} kg \u2003 Water {} kg", boxes(firstBox, masses.sand),
                boxes(firstBox + 1, masses.cement), boxes(firstBox + 2, masses.water))
        .showing(fmt::format("{} kg, {} kg, {} kg", masses.sand, masses.cement, masses.water))
        .below();
}

void concreteMix(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    const int commonFactor = draw.integer(2, 5);
    // With sand at 1, this is already the form 1 : m : n and cannot be simplified further. The
    // ratio shown is a multiple of it: 1 : 2 : 5 with a common factor of 3 is shown as 3 : 6 : 15.
    const Mix simplest{1, draw.integer(2, 5), draw.integer(2, 5)};
    const Mix ratio = simplest * commonFactor;
    // The total asked about is worked out from the shares, so that each share is whole: 3 : 6 : 15
    // times 20 is 60, 120 and 300 kg, 480 kg in all.
    const Mix project = ratio * (10 * draw.integer(2, 4));
    const int patiosMade = draw.integer(2, 3);
    const Mix onePatio = Mix{draw.integer(2, 5), draw.integer(2, 5), draw.integer(2, 5)} * 10;
    const int patiosWanted = draw.integer(4, 8);
    // The recipe is a whole number of single patios, so dividing by patiosMade comes out exactly:
    // 60 kg of sand for 3 patios is 20 kg for one, and 100 kg for 5.
    const Mix recipe = onePatio * patiosMade;

    sheet.text("Concrete is made by mixing sand, cement and water in the ratio **${} : {} : {}$**.",
               ratio.sand, ratio.cement, ratio.water);
    // The common factor cancels, so the simplest mix gives the fraction in its lowest terms: 3 of
    // 24 parts is 1/8.
    sheet.part(firstSkill, "What fraction of the mixture is sand?")
        .fractionOfCounts(boxes.name(1), boxes.name(2), {1, simplest.total()});
    sheet.part(secondSkill, "To help a team of builders, write the ratio in the form $1 : m : n$.")
        .answer("${} : {} : {}$", boxes(4, 1).wide(2).called("the first number"),
                boxes(5, simplest.cement).wide(2).called("the number m"),
                boxes(6, simplest.water).wide(2).called("the number n"));
    answerInKilograms(
        sheet.part(thirdSkill,
                   "A project needs {}kg of this concrete. How many kilograms of each ingredient "
                   "are required?",
                   project.total()),
        boxes, 7, project);
    answerInKilograms(
        sheet.part(fourthSkill,
                   "Using a **different** mixture, {}kg of sand, {}kg of cement and {}kg of water "
                   "make {} patios.\nHow much of each ingredient is needed for {} patios?",
                   recipe.sand, recipe.cement, recipe.water, patiosMade, patiosWanted),
        boxes, 10, onePatio * patiosWanted);
}

}  // namespace

void higherConcreteMix(Sheet& sheet, Draw& draw) {
    concreteMix(sheet, draw, {"U2qu5ansbox"});
}

void foundationConcreteMix(Sheet& sheet, Draw& draw) {
    concreteMix(sheet, draw, {"U2fqu6ansbox"});
}

}  // namespace tickmark
