/*
 * Replays answers to unit 1 foundation questions whose numbers are fixed by scripted draws, and
 * compares the marks for each skill with those worked by hand. Most cases go through expectMarks,
 * their answers joined from strings that type into boxes or press buttons. One test marks a sheet
 * directly, to read the answer shown beside a mistake.
 */
#include <gmock/gmock.h>

#include "inspect/contents.h"
#include "units/questions.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

// Each call adds one name and the last adds a space, so 2 gives " name name " and strings can be
// joined freely. A count below zero would never end.
std::string presses(const std::string& name, int count) {
    return count == 0 ? " " : " " + name + presses(name, count - 1);
}

// In order, 2, 6, 6, 10, 15, 20, 24, 30 have mode 6, median (10 + 15) ÷ 2 = 12.5 and range 28.
// Trailing zeros do no harm, but 14.13 for 14.125 earns nothing.
TEST(Unit1Foundation, Averages) {
    expectMarks(
        "F1.1", {2, 6, 10, 15, 20, 24, 30, 2, 3, 1},
        {
            {"all right", boxes("mmmrinput", {"14.1250", "6", "12.5", "28.0"}) + "mmmrinputfinal=3", {4, 1}},
            {"rounded or not whole",
             boxes("mmmrinput", {"14.13", "6.9", "12"}) + "mmmrinputfinal=3.5",
             {0, 0}},
        });
}

TEST(Unit1Foundation, TalliesAndPictograms) {
    // Frequencies 3, 4 and 6.
    expectMarks("F1.2", {2, 3, 4, 6},
                {
                    {"all right",
                     presses("tally2.tallynext", 3) + presses("tally3.tallynext", 5) +
                         presses("pictonext", 3) + boxes("freqinput", {"6", "3", "6", "26"}, 3),
                     {4, 1, 1}},
                    {"wrapping round",
                     presses("tally2.tallynext", 18) + presses("pictogram2.pictonext", 17),
                     {2, 0, 0}},
                    {"follows through", boxes("freqinput", {"5", "6", "1", "4"}, 3), {0, 0, 1}},
                    {"true after a slip", boxes("freqinput", {"5", "", "3", "13"}, 3), {0, 0, 1}},
                });
    expectMarks("F1.2", {1, 3, 2, 5},
                {{"half a pizza each, and no tie",
                  presses("pictonext", 3) + "freqinput3=3 freqinput4=3",
                  {2, 1, 0}}});
}

// The bars add up to 17 and the third, 2, is left out: 15/17, typed as 30/34. From a total of 16
// it is 14/16 = 7/8.
TEST(Unit1Foundation, BarChart) {
    expectMarks("F1.3", {3, 5, 2, 7},
                {
                    {"all right", boxes("freqinput", {"17", "30", "34"}, 7), {1, 1}},
                    {"follows through", boxes("freqinput", {"16", "7", "8"}, 7), {0, 1}},
                    {"the third bar itself", boxes("freqinput", {"17", "2", "17"}, 7), {1, 0}},
                });
}

// Bars 4, 9, 6 and 1: 20 students, 14 of them not by bus, whatever total the student followed.
TEST(Unit1Foundation, ShowsTheTrueFractionWhateverTheTotal) {
    Draw draw = Draw::scripted({4, 9, 6, 1});
    const Sheet sheet = setQuestionAlone(inspect::questionCalled("F1.3"), draw);
    // 16 would give 10/16 if the shown answer followed the student, 4 is less than the bus bar's
    // 6, and 0 or a blank leaves no fraction at all.
    for (const char* total : {"16", "4", "0", ""}) {
        EXPECT_EQ(plainText(sheet.mark({.typed = {{"freqinput7", total}}}).verdicts[1].shown), "14/20");
    }
}

// 17 of 23 + 17 + 24 = 64 is 360 × 17 ÷ 64 = 95.625, a tie that rounding to even would take down
// to 95.62.
TEST(Unit1Foundation, PieChart) {
    expectMarks(
        "F1.9", {23, 17, 24},
        {{"95.625 goes up", "pieinput1=95.63 pieinput2=24.0", {2}}, {"unrounded", "pieinput1=95.625", {0}}});
}

}  // namespace
}  // namespace tickmark
