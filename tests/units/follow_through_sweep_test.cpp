// Each earlier value that a part follows through, changed alone to every value from below its range to beyond
// it: followed exactly inside that range, and where what follows from it could be too.
#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

// A page as fixed draws make it, and whether one of its parts is right with some boxes changed from the model
// answers.
class FixedPage {
public:
    FixedPage(const char* question, const std::vector<double>& draws)
        : sheet_(drawn(question, draws)), right_(sheet_.modelAnswers()) {}

    // Judges the part that holds the box.
    bool isRightWith(std::string_view box, const std::map<std::string, std::string>& typed) const {
        const auto holds = [&](const Part& part) {
            return std::ranges::any_of(part.boxes(), [&](const Box& each) { return each.name == box; });
        };
        Answers answers = right_;
        for (const auto& [name, text] : typed) answers.typed[name] = text;
        return std::ranges::find_if(sheet_.parts(), holds)->judge(answers).right;
    }

private:
    Sheet sheet_;
    Answers right_;
};

// Tails from −0.1 to 1.1 in hundredths beside every heads that the tree can show. Tails strictly between 0
// and 1 are followed, one of each only where it comes to no more than 1; any other tails leaves the parts
// marked against the tree's own tails.
TEST(FollowThroughSweep, TailsStrictlyBetweenImpossibleAndCertain) {
    for (int tenths = 1; tenths <= 9; ++tenths) {
        const FixedPage page("H1.3", {static_cast<double>(tenths)});
        const Number heads(tenths, 10);
        for (int hundredths = -10; hundredths <= 110; ++hundredths) {
            const Number tails(hundredths, 100);
            SCOPED_TRACE(fmt::format("heads {}, tails {}", heads, tails));
            const bool isPossible = hundredths > 0 && hundredths < 100;
            const Number both = 2 * heads * tails;
            const Number either = 1 - tails * tails;
            EXPECT_EQ(
                page.isRightWith("probtree2", {{"probtree1", tails.text()}, {"probtree2", both.text()}}),
                (isPossible && both <= 1) || both == 2 * heads * (1 - heads));
            EXPECT_EQ(
                page.isRightWith("probtree3", {{"probtree1", tails.text()}, {"probtree3", either.text()}}),
                isPossible || either == 1 - (1 - heads) * (1 - heads));
            // Whatever the tails, the answers from the tree's own tails are right.
            EXPECT_TRUE(page.isRightWith("probtree2", {{"probtree1", tails.text()}}));
            EXPECT_TRUE(page.isRightWith("probtree3", {{"probtree1", tails.text()}}));
        }
    }
}

// Bars of 1, 5 and 10 in every order, and totals from −2 to 42 with their fraction not by bus. A total is
// followed where the students not by bus are no fewer than the tallest other bar, nor than one for each other
// bar, and no more than the three other bars at the top of the scale, 10 each.
TEST(FollowThroughSweep, ABarChartsTotalCountsEveryBar) {
    const std::array heights{1, 5, 10};
    for (const int walk : heights) {
        for (const int cycle : heights) {
            for (const int bus : heights) {
                for (const int car : heights) {
                    const FixedPage page("F1.3", {static_cast<double>(walk), static_cast<double>(cycle),
                                                  static_cast<double>(bus), static_cast<double>(car)});
                    const int fewest = bus + std::max({3, walk, cycle, car});
                    const int trueTotal = walk + cycle + bus + car;
                    for (int total = -2; total <= 42; ++total) {
                        SCOPED_TRACE(
                            fmt::format("bars {} {} {} {}, a total of {}", walk, cycle, bus, car, total));
                        const bool followed =
                            page.isRightWith("freqinput8", {{"freqinput7", std::to_string(total)},
                                                            {"freqinput8", std::to_string(total - bus)},
                                                            {"freqinput9", std::to_string(total)}});
                        EXPECT_EQ(followed, (total >= fewest && total <= bus + 30) || total == trueTotal);
                    }
                }
            }
        }
    }
}

// Each midpoint, in whole numbers and halves from 3 below its class to 3 above it: the products and the mean
// follow it exactly where it lies in its class, ends and all. Classes 10-30, 30-40, 40-70 and 70-80 with
// frequencies 3, 5, 2 and 4: midpoints 20, 35, 55 and 75, products 60, 175, 110 and 300, a sum of 645.
TEST(FollowThroughSweep, AMidpointInsideItsClass) {
    const FixedPage page("H1.10", {1, 2, 1, 3, 1, 3, 5, 2, 4});
    const std::array<int, 5> ends{10, 30, 40, 70, 80};
    const std::array<int, 4> frequencies{3, 5, 2, 4};
    const std::array<int, 4> midpoints{20, 35, 55, 75};
    for (int index = 0; index < 4; ++index) {
        const std::string midpointBox = numbered("ftinput", 1 + index);
        for (int halves = 2 * (ends[index] - 3); halves <= 2 * (ends[index + 1] + 3); ++halves) {
            const Number midpoint(halves, 2);
            SCOPED_TRACE(fmt::format("class {}, a midpoint of {}", index + 1, midpoint));
            const bool inside = midpoint >= ends[index] && midpoint <= ends[index + 1];
            const bool isTrue = midpoint == midpoints[index];
            const Number product = frequencies[index] * midpoint;
            EXPECT_EQ(page.isRightWith(
                          numbered("ftinput", 5 + index),
                          {{midpointBox, midpoint.text()}, {numbered("ftinput", 5 + index), product.text()}}),
                      inside || isTrue);
            const Number mean = ((645 + product - frequencies[index] * midpoints[index]) / 14).rounded(2);
            EXPECT_EQ(
                page.isRightWith("ftinput9", {{midpointBox, midpoint.text()}, {"ftinput9", mean.text()}}),
                inside || isTrue);
        }
    }
}

// Each product, in whole numbers and halves from its frequency times 3 below its class to its frequency times
// 3 above it, beside the right midpoints and the other right products: the mean follows it exactly where it
// lies from its frequency times the lower end to its frequency times the upper. The same table as above.
TEST(FollowThroughSweep, AProductThatItsClassCouldTotal) {
    const FixedPage page("H1.10", {1, 2, 1, 3, 1, 3, 5, 2, 4});
    const std::array<int, 5> ends{10, 30, 40, 70, 80};
    const std::array<int, 4> frequencies{3, 5, 2, 4};
    const std::array<int, 4> products{60, 175, 110, 300};
    for (int index = 0; index < 4; ++index) {
        const int count = frequencies[index];
        for (int halves = 2 * count * (ends[index] - 3); halves <= 2 * count * (ends[index + 1] + 3);
             ++halves) {
            const Number product(halves, 2);
            SCOPED_TRACE(fmt::format("class {}, a product of {}", index + 1, product));
            const Number mean = ((645 + product - products[index]) / 14).rounded(2);
            const bool possible = product >= count * ends[index] && product <= count * ends[index + 1];
            EXPECT_EQ(page.isRightWith("ftinput9", {{numbered("ftinput", 5 + index), product.text()},
                                                    {"ftinput9", mean.text()}}),
                      possible || mean == 46.07_n);
        }
    }
}

// Each running total of a cumulative frequency table from −2 to 17, with the row below it worked from it:
// that row follows it exactly where it counts at least its own row's buildings and leaves room for the next
// row's among all 15. Frequencies 5, 5, 4 and 1, below bounds 7000, 11000, 14000 and 17000.
TEST(FollowThroughSweep, ARunningTotalThatLeavesRoomForTheRowBelow) {
    const FixedPage page("H1.11", {3, 4, 4, 3, 3, 5, 5, 4, 0});
    const std::array frequencies{5, 5, 4, 1};
    const std::array runningTotals{5, 10, 14, 15};
    for (int row = 0; row < 3; ++row) {
        for (int changed = -2; changed <= 17; ++changed) {
            SCOPED_TRACE(fmt::format("row {}, a running total of {}", row + 1, changed));
            const int below = changed + frequencies[row + 1];
            const bool possible = changed >= frequencies[row] && changed <= 15 - frequencies[row + 1];
            EXPECT_EQ(page.isRightWith(numbered("fpinput", 2 * row + 4),
                                       {{numbered("fpinput", 2 * row + 2), std::to_string(changed)},
                                        {numbered("fpinput", 2 * row + 4), std::to_string(below)}}),
                      possible || below == runningTotals[row + 1]);
        }
    }
}

// Each bound of p = 5 and q = 12, in tenths from 1.5 below the rounded value to 2.5 above it: the bounds of
// p + q follow it exactly where it lies on its own side of the rounded value, within 1 of it.
TEST(FollowThroughSweep, ABoundOnItsOwnSideOfTheRoundedValue) {
    const FixedPage page("H1.17", {5, 12});
    for (int tenths = 35; tenths <= 75; ++tenths) {
        const Number bound(tenths, 10);
        SCOPED_TRACE(fmt::format("a bound of p of {}", bound));
        EXPECT_EQ(page.isRightWith("boundinput3",
                                   {{"boundinput1", bound.text()}, {"boundinput3", (bound + 12.5_n).text()}}),
                  tenths > 50 && tenths <= 60);
        EXPECT_EQ(page.isRightWith("boundinput9",
                                   {{"boundinput7", bound.text()}, {"boundinput9", (bound + 11.5_n).text()}}),
                  tenths >= 40 && tenths < 50);
    }
}

// The pepper pizzas, in whole numbers and halves from −2 to 18 beside 3 cheese and 4 ham: the fraction of
// cheese follows them exactly where they are a count that the pepper row's symbols and a tally row allow,
// from one to 15.
TEST(FollowThroughSweep, APepperCountThatItsSymbolsAndATallyAllow) {
    const FixedPage page("F1.2", {2, 3, 4, 6});
    for (int halves = -4; halves <= 36; ++halves) {
        const Number pepper(halves, 2);
        SCOPED_TRACE(fmt::format("{} pepper pizzas", pepper));
        // Both terms doubled, so that a half is typed as a whole number over another.
        EXPECT_EQ(page.isRightWith("freqinput5", {{"freqinput3", pepper.text()},
                                                  {"freqinput5", "6"},
                                                  {"freqinput6", (2 * (7 + pepper)).text()}}),
                  (pepper.isWhole() && pepper >= 1 && pepper <= 15) || pepper == 6);
    }
}

}  // namespace
}  // namespace tickmark
