// Two bags of balls: a probability word, a count, and a relative frequency.
#include "units/common/data_handling.h"

namespace tickmark {

void ballsInBags(Sheet& sheet, Draw& draw) {
    // The bag holds four equal groups of this many balls, so each colour's count is whole. With 5
    // to a group and 3 red groups there are 15 red and 5 blue, and the probability of red is 3/4.
    const int quarter = draw.integer(2, 6);
    const int redQuarters = draw.integer(1, 3);
    const int blueQuarters = 4 - redQuarters;
    const int sizeFactor = draw.integer(4, 9);
    const int greenTenths = draw.integer(3, 6);
    // The factor of 10 keeps the number of green balls whole: 10 * 6 * 3 makes 180 balls, and 0.3
    // of them is 54.
    const int secondBag = 10 * sizeFactor * greenTenths;
    const Number relativeFrequency(greenTenths, 10);

    sheet.text(
        "A bag holds only red and blue balls, and {} of them are red. The probability of picking a red ball "
        "is ${}$.",
        quarter * redQuarters, Fraction{redQuarters, 4});
    // Blue fills one to three of the four groups, so the answer is option 2, 3 or 4: Unlikely,
    // Even or Likely. Impossible and Certain are there only as wrong choices.
    sheet
        .part(firstSkill,
              "Which of these five words best describes the probability of picking a **blue** ball?")
        .choose(options("word", {"Impossible", "Unlikely", "Even", "Likely", "Certain"}), 1 + blueQuarters)
        .below();
    sheet.part(secondSkill, "How many blue balls are in the bag?")
        .number("freqinput10", quarter * blueQuarters);

    sheet.text("A second bag holds {} balls. The relative frequency of green balls in this bag is {}.",
               secondBag, relativeFrequency);
    sheet.part(thirdSkill, "How many green balls are in the second bag?")
        .number("probinput10", secondBag * relativeFrequency);
}

}  // namespace tickmark
