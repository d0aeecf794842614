// A stratified sample of a school: from a year's size to its share, and back.
#include "units/unit_questions.h"

namespace tickmark {

// Both answers use the same proportion, sample over school, once in each direction. For a school
// of 1500, a year 7 of 250 gives 250 × 100 / 1500 = 16.67, so 17 students, while 20 sampled from
// year 10 give 20 × 1500 / 100 = 300.
void stratifiedSample(Sheet& sheet, Draw& draw) {
    constexpr int sample = 100;
    const int school = draw.integer(1001, 1999);
    // At most half the sample comes from year 10, and year 7 is under 30% of even the smallest
    // school, so the two years fit within it.
    const int sampledFromYear10 = draw.integer(15, 50);
    const int year7 = draw.integer(200, 299);

    sheet.text(
        "A survey is going to be conducted to help judge the teaching at Mathstown School using a sample "
        "from the {} students.",
        school);
    sheet.hint("Give both answers to the nearest whole number.");
    sheet.table({{"", "Whole school", "Year 7", "Year 10"},
                 {"Students", school, year7, "?"},
                 {"In the sample", sample, "?", sampledFromYear10}},
                Table::Look::TwoWay);
    // The product is formed before dividing and the quotient stays exact, so rounding happens
    // once, at the end.
    sheet
        .part(firstSkill,
              "In year 7, there are {} students. If a stratified sample (by year group) of {} students is "
              "to be taken, how many students from year 7 should be taken?",
              year7, sample)
        .answer("{} students", box("stratinput1", Number(year7 * sample, school)).places(0))
        .below();
    sheet
        .part(firstSkill,
              "In the same sample, {} students were taken from year 10 for the sample. How many students "
              "were there altogether in year 10?",
              sampledFromYear10)
        .answer("{} students", box("stratinput2", Number(sampledFromYear10 * school, sample)).places(0))
        .below();
}

}  // namespace tickmark
