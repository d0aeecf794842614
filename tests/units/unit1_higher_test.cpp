/*
 * Checks the unit 1 higher questions against marks worked by hand, mostly as tables of typed and
 * pressed answers over scripted draws. The tables cover right answers, rounding, and later answers
 * that follow from an earlier slip or must not. Some tests also read the question's wording or the
 * answers it shows. The scatter diagrams are checked further through their descriptions: scripted
 * draws fix where the trend line runs, and thousands of seeded sheets have their correlation
 * worked out again from the heights read out.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>

#include "inspect/contents.h"
#include "units/questions.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::HasSubstr;

// The right fraction is 6 boys of 18 for history, 1/3. In the slip cases the 22 typed for the
// girls' total earns nothing, as 12 + 9 = 21, yet the difference 22 − 15 = 7 follows from it. A
// history total of 20 is refused as a start, so 5/20 = 1/4 earns nothing there, while the true
// 6/18 still counts.
TEST(Unit1Higher, TwoWayTable) {
    // Boys 6 and 10, girls 12 and 9.
    expectMarks(
        "H1.1", {6, 10, 12, 9},
        {
            {"all right, cancelled",
             boxes("twtinput", {"6", "16", "9", "21", "18", "37", "5", "1", "3"}),
             {8}},
            // A slip of 5 boys for history: their total 15 and the history total 17 follow from it, and the
            // difference and the fraction from those.
            {"follows through", boxes("twtinput", {"5", "15", "", "22", "17", "", "7", "5", "17"}), {4}},
            {"nothing follows from a history total that the geography rules out",
             boxes("twtinput", {"5", "15", "", "22", "20", "", "7", "1", "4"}),
             {2}},
            {"no fraction of the students is below zero", "twtinput8=-6 twtinput9=-18", {0}},
            {"true after a slip", boxes("twtinput", {"5", "15", "", "22", "20", "", "5", "6", "18"}), {3}},
            {"a decimal is not cut", "twtinput1=6.7 twtinput2=16.0 twtinput7=-5", {1}},
            {"over zero", "twtinput1=1 twtinput5=0 twtinput8=1 twtinput9=0", {0}},
            {"nothing follows from more boys than students",
             "twtinput1=70 twtinput5=20 twtinput8=7 twtinput9=2",
             {0}},
            {"nothing follows from a column of boys beside the girls shown",
             "twtinput1=20 twtinput5=20 twtinput8=1 twtinput9=1",
             {0}},
        });
}

TEST(Unit1Higher, BallsInBags) {
    expectMarks("H1.2", {2, 3, 4, 3},
                {
                    {"all right", "word4 word2 freqinput10=2 probinput10=36", {1, 1, 1}},
                    {"the word for red", "word4 freqinput10=6 probinput10=36.5", {0, 0, 0}},
                });
}

// With heads at 0.3 and tails t, the later answers are 2 × 0.3 × t and 1 − t². Tails of 0.7 give
// 0.42 and 0.51; a slip of 0.33 gives 0.198 and 0.8911, which may also be rounded, and 0.198 may
// be cut to 0.19. Only a t strictly between 0 and 1 is followed, but the true 0.42 and 0.51 count
// after any of these slips.
TEST(Unit1Higher, CoinTree) {
    expectMarks("H1.3", {3},
                {
                    {"all right", boxes("probtree", {".7", "0.420", "0.51"}), {1, 2}},
                    {"true after a slip", boxes("probtree", {"70", "0.42", "0.51"}), {0, 2}},
                    {"followed exactly", boxes("probtree", {"0.33", "0.198", "0.8911"}), {0, 2}},
                    {"followed and rounded", boxes("probtree", {"0.33", "0.2", "0.89"}), {0, 2}},
                    {"followed and cut", boxes("probtree", {"0.33", "0.19"}), {0, 1}},
                    {"nor from a typed zero", boxes("probtree", {"0", "0", "1"}), {0, 0}},
                    {"zero leaves the drawn tails", boxes("probtree", {"0", "0.42", "0.51"}), {0, 2}},
                    {"nor from more than 1", boxes("probtree", {"70", "42", "-4899"}), {0, 0}},
                    {"nor from 1 itself", boxes("probtree", {"1", "0.6", "0"}), {0, 0}},
                    {"a fraction", "probtree2=21/50", {0, 0}},
                });
}

// 7 of the 12 balls are red, so a second red is 6/11 and at least one red is 1 − (5 × 4)/(12 × 11)
// = 112/132. The fractions are compared by value, so two minus signs cancel, but 28/34 is not
// 28/33.
TEST(Unit1Higher, WithoutReplacement) {
    expectMarks("H1.4", {12, 5},
                {
                    {"any equal fraction", boxes("prob4cinput", {"-6", "-11", "112", "132"}, 3), {2}},
                    {"near misses", boxes("prob4cinput", {"6.5", "11", "28", "34"}, 3), {0}},
                });
    // One red ball of 10 leaves none for the second draw, so its chance is 0/9 and 0/5 is as good.
    // At least one red is 1 − (9 × 8)/(10 × 9) = 1/5.
    expectMarks("H1.4", {10, 9}, {{"one red ball", boxes("prob4cinput", {"0", "5", "1", "5"}, 3), {2}}});
    EXPECT_THAT(wordingOf("H1.4", {10, 9}), testing::AllOf(HasSubstr("bag of 10 balls"), HasSubstr("0/9")));
}

// Boxes 1 to 3 hold the stems, 4 to 12 the leaves, 13 to 15 the key and 16 to 18 the statistics.
// The times 2, 5, 8, 11, 14, 19, 25, 25, 27 have median 14, and both mode and range are 25. A key
// must satisfy 10 × stem + leaf, but that alone is not enough: 1 | 12 as 22, 1.5 | 0 as 15, −1 | 5
// as −5 and 0 | 0 as 0 all do and are refused.
TEST(Unit1Higher, StemAndLeaf) {
    const std::vector<double> draws{2, 5, 8, 1, 4, 9, 5, 7};
    expectMarks(
        "H1.5", draws,
        {
            {"all right",
             boxes("sl", {"0", "1", "2", "2", "5", "8", "1", "4", "9", "5", "5", "7", "1", "5", "15", "25",
                          "14", "25"}),
             {3, 3}},
            {"unordered leaves, and a false key",
             boxes("sl", {"0", "1", "2", "2", "8", "5", "1", "4", "9", "5", "5", "7", "2", "5", "52"}),
             {1, 0}},
            {"any true key", boxes("sl", {"0", "7", "7"}, 13), {1, 0}},
            {"a leaf of two figures", boxes("sl", {"1", "12", "22"}, 13), {0, 0}},
            {"a stem that is not whole", boxes("sl", {"1.5", "0", "15"}, 13), {0, 0}},
            {"a negative stem", boxes("sl", {"-1", "5", "-5"}, 13), {0, 0}},
            {"a key of nothing", boxes("sl", {"0", "0", "0"}, 13), {0, 0}},
            {"a leaf of nothing", boxes("sl", {"3", "0", "30"}, 13), {1, 0}},
        });
    // The key that a wrong answer is shown comes from the diagram's own times, of which the last is 27.
    EXPECT_THAT(wordingOf("H1.5", draws), HasSubstr("2 | 7 means 27"));
}

// The first draw picks the kind of trend: 1 rises, 2 falls, 3 has none. The ends of each window
// are wrong themselves, so 195 and 168 earn nothing while 175.5 and 181.9 do. The last script
// holds three sets of ten heights after its kind; the sheet has to turn down the first two and
// keep the third for the script to be used up.
TEST(Unit1Higher, ScatterDiagram) {
    expectMarks("H1.6", {1, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {
                    {"rising", "correlation1 correlation4 sdplot3 sdplot6 sdinput1=175.5", {1, 1, 1, 1}},
                    {"the window is open", "correlation2 correlation5 sdplot5 sdinput1=195", {0, 0, 0, 0}},
                });
    expectMarks("H1.6", {2, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {
                    {"falling", "correlation2 correlation5 sdplot6 sdinput1=181.9", {1, 1, 1, 1}},
                    {"the window is open", "sdinput1=168", {0, 0, 0, 0}},
                });
    // Heights in quarters of a centimetre, by hand: the first ten rise with r = 0.95; the next ten with
    // r = 5000 / √(825 × 128400) = 0.49, too plain a trend for "None"; the last ten have r = 0.
    expectMarks("H1.6", {3,  44, 24, 47,  80, 65, 113, 119, 152, 128, 160, 20,  10, 60,  30, 100,
                         20, 90, 50, 120, 40, 10, 150, 10,  150, 80,  80,  150, 10, 150, 10},
                {{"a chance trend is drawn again", "correlation3", {1, 0, 0, 0}}});
}

TEST(Unit1Higher, ATrendCrossesEightStoneInTheMiddleOfItsWindow) {
    // The estimate is right strictly between 175 and 195 cm where the trend rises, and between 168 and 182 cm
    // where it falls, so the line stands at 185 or 175 cm at 8 stone however steep it is. It runs from point
    // 0.5 to point 10.5, each point a quarter of a stone on and a step of 10 or 15 quarters of a centimetre.
    const struct {
        // 1 for a rising line, 2 for a falling one, as the question's first draw.
        double kind;
        // In quarters of a centimetre for each point, so 10 is 2.5 cm.
        double step;
        // Eight stone lies 7.5 points after the line's start and 2.5 before its end. For a rise in
        // steps of 2.5 cm that is 185 − 18.75 = 166.25 and 185 + 6.25 = 191.25. Ties go up in the
        // text: 156.875 reads 156.88.
        const char* line;
    } cases[]{
        {1, 10, "Blue rises from 6.13 stone and 166.25 cm to 8.63 stone and 191.25 cm"},
        {1, 15, "Blue rises from 6.13 stone and 156.88 cm to 8.63 stone and 194.38 cm"},
        {2, 10, "Red falls from 6.13 stone and 193.75 cm to 8.63 stone and 168.75 cm"},
        {2, 15, "Red falls from 6.13 stone and 203.13 cm to 8.63 stone and 165.63 cm"},
    };
    for (const auto& [kind, step, line] : cases) {
        std::vector<double> draws{kind, step};
        // Ten zeros follow the kind and the step, the same shape of script as the trends in the
        // test above.
        draws.resize(2 + 10, 0);
        Draw draw = Draw::scripted(draws);
        const Sheet sheet = setQuestionAlone(inspect::questionCalled("H1.6"), draw);
        EXPECT_THAT(sheet.embeddedFigures().front().description, HasSubstr(line));
    }
}

// Pearson's coefficient of the heights that the diagram's description reads out, against their order.
double correlationOfHeights(const std::string& description) {
    // Static, so that it is compiled once and not for each of the thousands of sheets.
    static const std::regex height(R"(stone and ([0-9.]+) cm)");
    // The trend line's ends are described in the same "stone and … cm" form, so the search must
    // keep to the sentence of points or they would be counted as heights. If that sentence is
    // missing, substr throws.
    const auto from = description.find("The points, from left to right:");
    // The sentence ends at a full stop with a space after it, which the point in a decimal such as
    // 166.25 never has.
    const std::string points = description.substr(from, description.find(". ", from) - from);
    std::vector<double> heights;
    for (auto match = std::sregex_iterator(points.begin(), points.end(), height);
         match != std::sregex_iterator(); ++match)
        heights.push_back(std::stod((*match)[1]));
    const double count = static_cast<double>(heights.size());
    double sumX = 0, sumY = 0, sumXX = 0, sumYY = 0, sumXY = 0;
    // The order can stand in for evenly spaced weights, because shifting or scaling an axis leaves
    // the coefficient unchanged.
    for (std::size_t x = 0; x < heights.size(); ++x) {
        sumX += x;
        sumY += heights[x];
        sumXX += x * x;
        sumYY += heights[x] * heights[x];
        sumXY += x * heights[x];
    }
    // Fewer than two heights, or heights all the same, give 0 ÷ 0. That is not a number, so it
    // fails both comparisons in the test below instead of passing quietly.
    return (count * sumXY - sumX * sumY) /
           std::sqrt((count * sumXX - sumX * sumX) * (count * sumYY - sumY * sumY));
}

TEST(Unit1Higher, ScatterDiagramsShowTheirCorrelationPlainly) {
    // "None" stays under 0.3 in size; a trend, outlier and all, is 0.7 or more, the usual mark of a strong
    // one.
    for (const char* name : {"H1.6", "F1.7"}) {
        // Seeded draws let the question choose freely, outliers and redrawn heights included, and
        // a failing seed can be run again from its trace.
        for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
            Draw draw(seed);
            const Sheet sheet = setQuestionAlone(inspect::questionCalled(name), draw);
            const double r = correlationOfHeights(sheet.embeddedFigures().front().description);
            const Answers right = sheet.modelAnswers();
            // The kind comes from the button that the model answers choose, so the test also
            // catches a diagram that disagrees with its own key. Anything but the first two
            // buttons counts as "None".
            const std::string kind = right.isChosen("correlation1")   ? "Positive"
                                     : right.isChosen("correlation2") ? "Negative"
                                                                      : "None";
            SCOPED_TRACE(fmt::format("{} at seed {}: {} with r = {:.3f}", name, seed, kind, r));
            if (kind == "None") {
                EXPECT_LT(std::abs(r), 0.3);
            } else {
                // The sign is turned for a falling trend, so −0.8 is tested as 0.8 and a trend the
                // wrong way round fails.
                EXPECT_GE(kind == "Positive" ? r : -r, 0.7);
            }
        }
    }
}

// Of 16 squares 7 are yellow, 43.75%; 3 up 60% is 4.8; 15% of 16 is 2.4. The ratio is white to red
// to yellow, 6 : 3 : 7, and any positive multiple such as 12 : 6 : 14 will do. Zeros and negative
// numbers keep the proportion too, but are refused.
TEST(Unit1Higher, ShadedSquares) {
    // 6 white, 7 yellow and 3 red; up 60%; 15% green; equal offers, then 4/5 against 3/6 of a square a pound.
    expectMarks("H1.7", {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 6, 3, 6, 3, 5, 9, 3, 5, 10, 4, 5, 6, 3, 6},
                {
                    {"all right",
                     boxes("prinput", {"43.75", "4.8", "2.4", "12", "6", "14"}) + "pring1",
                     {1, 1, 1, 1, 1}},
                    {"rounded, and out of order",
                     boxes("prinput", {"43.8", "5", "2", "6", "7", "3"}) + "pring2",
                     {0, 0, 0, 0, 0}},
                    {"a ratio of zeros", boxes("prinput", {"0", "0", "0"}, 4), {0, 0, 0, 0, 0}},
                    {"a ratio of negative numbers", boxes("prinput", {"-6", "-3", "-7"}, 4), {0, 0, 0, 0, 0}},
                    {"the counts themselves", boxes("prinput", {"6", "3", "7"}, 4), {0, 0, 0, 1, 0}},
                });
}

// The classes run from 2000 to 4000, 8000, 11000 and 13000, so the points stand at the midpoints
// 3000, 6000, 9500 and 12000. Each point is marked as a pair, and the wrong frequency is the last:
// 5 + 4 + 2 leaves 1 of 12, not 2.
TEST(Unit1Higher, FrequencyPolygons) {
    expectMarks("H1.8", {2, 2, 4, 3, 2, 5, 4, 2},
                {{"one frequency wrong",
                  boxes("fpinput", {"3000", "5", "6000", "4", "9500", "2", "12000", "2"}),
                  {3}}});
    // The first mean is (5 × 3000 + 4 × 6000 + 2 × 9500 + 1 × 12000) ÷ 12 = 5833.33. The second,
    // with frequencies 2, 3, 4 and 3, is 98000 ÷ 12 = 8166.67. More or fewer than two decimal
    // places loses the mark.
    expectMarks("H1.9", {2, 2, 4, 3, 2, 5, 4, 2, 2, 3, 4},
                {
                    {"all right", "fbinput1=5833.33 fbinput2=8166.67 fpring2", {2, 1}},
                    {"not to two places", "fbinput1=5833.333 fbinput2=8166.7 fpring1", {0, 0}},
                });
}

// Midpoints 20, 35, 55 and 75 times frequencies 3, 5, 2 and 4 add up to 645, and 645 ÷ 14 = 46.07.
// Upper bounds lose the midpoints' mark only, since 750 ÷ 14 = 53.57 follows from them. 20.5 must
// be carried whole: 646.5 ÷ 14 = 46.18, where a cut to 20 would give 46.07.
TEST(Unit1Higher, EstimatedMean) {
    expectMarks("H1.10", {1, 2, 1, 3, 1, 3, 5, 2, 4},
                {
                    {"all right",
                     boxes("ftinput", {"20", "35", "55", "75", "60", "175", "110", "300", "46.07"}),
                     {3}},
                    {"follows the upper bounds",
                     boxes("ftinput", {"30", "40", "70", "80", "90", "200", "140", "320", "53.57"}),
                     {2}},
                    {"follows an uncut decimal",
                     boxes("ftinput", {"20.5", "35", "55", "75", "61.5", "175", "110", "300", "46.18"}),
                     {2}},
                    {"true after a slip",
                     boxes("ftinput", {"", "35", "55", "75", "60", "175", "110", "300", "46.07"}),
                     {2}},
                    {"unrounded", "ftinput9=46.071", {0}},
                });
}

TEST(Unit1Higher, CumulativeFrequency) {
    // Bounds 3000, 6000, 8000, 12000 and 14000; quartiles 5400 and 12000; 5.25 buildings above 9000.
    const std::vector<double> draws{3, 3, 2, 4, 2, 5, 4, 3, 0};
    // The running totals are 5, 9, 12 and 15, so the 4 typed at 8000 is that class's own frequency
    // and loses its point.
    expectMarks("H1.11", draws,
                {{"one plain frequency",
                  boxes("fpinput", {"6000", "5", "8000", "4", "12000", "12", "14000", "15"}),
                  {3}}});
    // Readings from a graph have leeway at both ends: 1000 either side of 12000 − 5400 = 6600, and
    // 1.5 either side of 5.25. A comma between thousands is accepted.
    expectMarks("H1.12", draws,
                {
                    {"the low ends", "cfinput9=5,600 cfinput10=3.75", {2}},
                    {"the high ends", "cfinput9=7600 cfinput10=6.75", {2}},
                    {"just outside", "cfinput9=7601 cfinput10=3.74", {0}},
                });
    EXPECT_THAT(wordingOf("H1.12", {2, 2, 3, 3, 4, 3, 4, 4, 1}), testing::EndsWith("\n6424\n10\n"));
}

// Of the seven values 2, 5, 8, 9, 14, 20 and 25, the quartiles and median are the second, sixth
// and fourth: 5, 20 and 9.
TEST(Unit1Higher, BoxPlots) {
    expectMarks("H1.13", {2, 5, 8, 9, 14, 20, 25, 7, 1, 2, 1, 2, 1},
                {{"all right", boxes("boxinput", {"2", "5", "9", "20", "25", "42", "21"}), {5, 2}}});
}

TEST(Unit1Higher, Histograms) {
    // The densities are 20 ÷ 10 = 2, 14 ÷ 40 = 0.35, 11 ÷ 30 = 0.37 and 19 ÷ 20 = 0.95, asked to
    // one decimal place. As doubles, 0.35 and 0.95 lie just below the tie, so rounding the stored
    // value as it stands would send them down.
    expectMarks("H1.14", {20, 14, 11, 19, 1, 4, 3, 2},
                {
                    {"halves go up", boxes("histoinput", {"2", "0.4", "0.40", "1.0"}), {4}},
                    {"unrounded", boxes("histoinput", {"2", "0.35", "0.37", "0.9"}), {1}},
                });
    // Only half of the third bar counts towards 80: 10 × 2 = 20, with 10 × 6 = 60 from the fourth.
    expectMarks("H1.15", {3, 9, 2, 6, 1, 2, 2, 1},
                {{"the third bar is cut", "histointerpret2=30 histointerpret1=80", {2}}});
}

TEST(Unit1Higher, StratifiedSample) {
    // 203 of 1400 is 14.5 in a hundred, and 20% of 1400 is 280.
    expectMarks(
        "H1.16", {1400, 20, 203},
        {{"14.5 goes up", "stratinput1=15 stratinput2=280", {2}}, {"unrounded", "stratinput1=14.5", {0}}});
    // Here the tie falls in the other box: 258 of 1290 is exactly 20 in a hundred, and 35% of 1290
    // is 451.5.
    expectMarks("H1.16", {1290, 35, 258}, {{"451.5 goes up", "stratinput1=20 stratinput2=452", {2}}});
}

// A difference or a quotient is greatest with the other number at its least: 5.5 − 11.5 = −6 and
// 5.5 ÷ 11.5 = 0.478…, while 4.5 − 12.5 = −8 is the least. The sum 18 counts even with both bounds
// left blank. Typed answers use a hyphen, shown ones a true minus sign.
TEST(Unit1Higher, Bounds) {
    expectMarks("H1.17", {5, 12},
                {
                    {"all right",
                     boxes("boundinput", {"5.5", "12.5", "18", "-6", "68.8", "0.5", "4.5", "11.5", "16", "-8",
                                          "51.8", "0.4"}),
                     {4, 8}},
                    {"true after a slip, or unrounded", "boundinput3=18 boundinput5=68.75", {0, 1}},
                    {"follows through exactly", boxes("boundinput", {"5.4", "12.4", "17.8"}), {0, 1}},
                    {"zero everywhere", boxes("boundinput", std::vector<std::string>(12, "0")), {0, 0}},
                });
    // Only the bounds of p × q and p ÷ q are asked to 1 decimal place: 68.75 and 51.75, 0.478… and 0.36.
    EXPECT_THAT(shownAnswers("H1.17", {5, 12}),
                testing::ElementsAre("5.5", "4.5", "12.5", "11.5", "18", "16", "−6", "−8", "68.8", "51.8",
                                     "0.5", "0.4"));
}

}  // namespace
}  // namespace tickmark
