#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::HasSubstr;

TEST(Graphs, Coordinates) {
    // y = x² + 3, and the line y = 4x − 2; an intercept of 0 is drawn again.
    expectMarks(
        "H2.12", {3, 2, 0, -1},
        {
            {"all right", boxes("U2qu12ansbox", {"4", "3", "4", "7", "3.0", "10", "4", "-.25"}), {1, 1, 2}},
            {"usual slips", boxes("U2qu12ansbox", {"2", "3", "4", "7", "10", "3", "4.9", "0.25"}), {0, 0, 0}},
        });
    expectMarks("F2.14", {1, 1, -3},
                {{"all right", boxes("U2fqu14ansbox", {"2", "1", "2", "5", "3", "0", "2"}), {1, 1, 1}}});
}

TEST(Graphs, Journeys) {
    expectMarks("H2.13", {1}, {{"no stop", "U2qu13ansbox1=0 dtgbutton1 U2qu13ansbox3=2", {2, 1}}});
    expectMarks("H2.13", {2}, {{"faster back", "U2qu13ansbox1=1 dtgbutton2 U2qu13ansbox3=3", {2, 1}}});
    expectMarks("F2.15", {3}, {{"faster out", "U2fqu15ansbox1=2 dtgbutton1 U2fqu15ansbox3=3", {2, 1}}});
}

TEST(Graphs, ConversionsMayBeOneSquareOutOfTheExactValue) {
    // An ounce is 28.349523125 g and an inch 2.54 cm. 100 g is 3.527396… oz, so the band ends just under
    // 4.0274; 5 oz is 141.747615625 g. 127 cm is exactly 50 inches and 50 inches exactly 127 cm, so both
    // ends of those bands, 45 and 55, 117 and 137, are right. 100 cm is 39.37… inches; 33 inches is 83.82 cm.
    expectMarks("F3.16", {1, 100, 5},
                {
                    {"inside", boxes("U3fqu16inputbox", {"3.1", "151"}), {2}},
                    {"just inside", boxes("U3fqu16inputbox", {"4.0273", "151.7476"}), {2}},
                    {"just outside", boxes("U3fqu16inputbox", {"4.0274", "151.7477"}), {0}},
                    {"outside", boxes("U3fqu16inputbox", {"4.1", "131"}), {0}},
                });
    expectMarks("F3.16", {2, 127, 50},
                {
                    {"the low ends", boxes("U3fqu16inputbox", {"45", "117"}), {2}},
                    {"the high ends", boxes("U3fqu16inputbox", {"55", "137"}), {2}},
                    {"under the band", boxes("U3fqu16inputbox", {"44.99", "116.9"}), {0}},
                    {"over the band", boxes("U3fqu16inputbox", {"55.01", "137.1"}), {0}},
                });
    // A reading is shown to the tenth, with no zero after the point: 3 oz is 85.0486 g.
    EXPECT_THAT(shownAnswers("F3.16", {1, 100, 5}), testing::ElementsAre("3.5", "141.7"));
    EXPECT_THAT(shownAnswers("F3.16", {1, 100, 3}), testing::ElementsAre("3.5", "85"));
    EXPECT_THAT(shownAnswers("F3.16", {2, 127, 50}), testing::ElementsAre("50", "127"));
    expectMarks("F3.16", {2, 100, 33},
                {
                    {"the very end", boxes("U3fqu16inputbox", {"44", "73.82"}), {2}},
                    {"outside", boxes("U3fqu16inputbox", {"34", "93.83"}), {0}},
                });
}

TEST(Graphs, Proportion) {
    // y = 4x at 5 and 8, z = 3x² at 4 and 9; x is tripled, then quartered.
    expectMarks("H3.10", {4, 1, 5, 8, 12, 3, 2, 4, 9, 10, 3, 3},
                {
                    {"all right", boxes("dinput", {"20", "8", "48", "9", "9", ".0625"}), {4, 2}},
                    {"not squared", boxes("dinput", {"20.5", "8", "12", "81", "3", "16"}), {1, 0}},
                });
    expectMarks("H3.11", {4, 6},
                {
                    {"all right", boxes("dinput", {"4", "2", "1", "36"}, 7), {3, 1}},
                    {"swapped", boxes("dinput", {"1", "2", "4", "36.5"}, 7), {1, 0}},
                });
}

TEST(Graphs, ExpandingAndCompletingTheSquare) {
    // (2x + 15)(1x + 12), after a pair whose x terms cancel; 2x² + 8x = 40.
    const auto all = [](const std::vector<std::string>& texts) { return boxes("alginput", texts); };
    expectMarks("H3.13", {15, -2, 0, 0, 1, 12, 2, 10},
                {
                    {"all right",
                     all({"2", "39", "180", "266", "6", "54", "66", "-2", "24", "2.9", "-6.90"}),
                     {4, 3}},
                    {"followed",
                     all({"2", "40", "180", "268", "6", "50", "62", "-3", "40", "3.32", "-9.32"}),
                     {2, 2}},
                    {"true after slips",
                     all({"2", "40", "180", "266", "6", "50", "66", "2", "24", "2.9", "-6.9"}),
                     {2, 2}},
                    {"swapped", boxes("alginput", {"-2", "24", "-6.9", "2.9"}, 8), {0, 1}},
                    {"no root", boxes("alginput", {"-3", "-40", "3.32", "-3"}, 8), {0, 0}},
                    {"enormous", boxes("alginput", {"0", std::string(400, '9'), "0", "0"}, 8), {0, 0}},
                });
}

TEST(Graphs, TrialAndImprovement) {
    // An area of 12 gives x = 1, and is drawn again. Then x = −2.469…
    expectMarks("H3.15", {5, 1, 12, 9, 4, 10},
                {
                    {"either order", boxes("trialinput", {"-2", "-3", "-2.5", "-2.4", "6.50"}), {3}},
                    {"one bound twice", boxes("trialinput", {"-2", "-2", "-2.4", "-2.3", "6.53"}), {0}},
                });
    // x = −0.091…
    expectMarks("F3.14", {9, 2, 17},
                {{"up to zero", boxes("trialinput", {"-1", "0", "-0.1", "0", "8.9"}), {3}}});
    // Each bound with the decimal place that the part asks for.
    EXPECT_THAT(shownAnswers("F3.14", {9, 2, 17}), testing::ElementsAre("−1 and 0", "−0.1 and 0.0", "8.9"));
    EXPECT_THAT(shownAnswers("F3.14", {7, 3, 97}), testing::ElementsAre("5 and 6", "5.0 and 5.1", "12.0"));
}

TEST(Graphs, QuadraticTransformations) {
    // y = x² + 6x − 20.
    expectMarks("H3.18", {4, 3, 10}, {{"all right", boxes("qginput", {"2", "3", "1", "-3", "-29"}), {3, 1}}});
    expectMarks("H3.18", {5, 3, 10}, {{"wrong sign", boxes("qginput", {"3", "1", "2", "3", "-29"}), {3, 0}}});
}

TEST(Graphs, AnyEquationOfACosineCurveIsRight) {
    // −cos x, cos(x − 90) and cos(x − 90) − 2; m moves on 2 cos(2x + 30) + 1.
    const auto graph = [](int place, const std::vector<std::string>& texts) {
        return boxes("tginput", texts, 4 * place + 1);
    };
    expectMarks("H3.19", {2, 2, 2, 3, 1},
                {
                    {"half a turn", graph(0, {"1", "1", "-180", "0"}), {1, 0}},
                    {"a whole turn on", graph(1, {"1", "1", "270", "0"}), {1, 0}},
                    {"upside down", graph(1, {"-1", "1", "90", "0"}), {1, 0}},
                    {"backwards", graph(2, {"1", "-1", "90", "-2"}), {1, 0}},
                    {"both", graph(2, {"-1", "-1", "-90", "-2"}), {1, 0}},
                    {"the wrong way", graph(1, {"1", "1", "90", "0"}), {0, 0}},
                    {"an empty box", graph(0, {"-1", "1", "", "0"}), {0, 0}},
                    {"m on the curve", graph(3, {"75", "-1"}), {0, 1}},
                    {"divided too soon", graph(3, {"60", "-1"}), {0, 0}},
                });
}

}  // namespace
}  // namespace tickmark
