// Each earlier value that a part follows through, changed alone to every value from below its range to beyond
// it: followed exactly inside that range, and where what follows from it could be too.
#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "inspect/contents.h"
#include "units/questions.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

// The seed of a page, which draws its values as the application does.
struct AtSeed {
    explicit AtSeed(std::uint64_t number) : seed(number) {}

    std::uint64_t seed;
};

// A page as fixed draws make it, and whether one of its parts is right with some boxes changed from the model
// answers.
class FixedPage {
public:
    FixedPage(const char* question, const std::vector<double>& draws)
        : sheet_(drawn(question, draws)), right_(sheet_.modelAnswers()) {}
    FixedPage(AtSeed at, const char* question)
        : seed_(at.seed), sheet_(atSeed(question, at.seed)), right_(sheet_.modelAnswers()) {}

    // The draws of the page again, for the numbers that it shows but asks nothing of.
    Draw again() const { return Draw(seed_); }

    // A right answer, as the page's own numbers make it.
    Number right(std::string_view box) const { return right_[box]; }

    // Judges the part that holds the box or the option, with the right answers elsewhere; a chosen option
    // takes the place of its part's right ones.
    bool isRightWith(std::string_view name, const std::map<std::string, std::string>& typed,
                     const std::optional<std::string>& chosen = std::nullopt) const {
        const auto holds = [&](const Part& part) {
            return std::ranges::any_of(part.boxes(), [&](const Box& each) { return each.name == name; }) ||
                   std::ranges::any_of(part.offered(), [&](const Option& each) { return each.name == name; });
        };
        const Part& part = *std::ranges::find_if(sheet_.parts(), holds);
        Answers answers = right_;
        for (const auto& [box, text] : typed) answers.typed[box] = text;
        if (chosen) {
            for (const Option& option : part.offered()) answers.chosen.erase(option.name);
            answers.chosen.insert(*chosen);
        }
        return part.judge(answers).right;
    }

private:
    static Sheet atSeed(const char* question, std::uint64_t seed) {
        Draw draw(seed);
        return setQuestionAlone(inspect::questionCalled(question), draw);
    }

    std::uint64_t seed_ = 0;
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

// Classes 10-30, 30-40, 40-70 and 70-80 with frequencies 3, 5, 2 and 4: midpoints 20, 35, 55 and 75,
// products 60, 175, 110 and 300, a sum of 645 over 14 scores.
struct GroupedScores {
    const FixedPage page{"H1.10", {1, 2, 1, 3, 1, 3, 5, 2, 4}};
    const std::array<int, 5> ends{10, 30, 40, 70, 80};
    const std::array<int, 4> frequencies{3, 5, 2, 4};
    const std::array<int, 4> midpoints{20, 35, 55, 75};
    const std::array<int, 4> products{60, 175, 110, 300};
};

// Each midpoint, in whole numbers and halves from 3 below its class to 3 above it: the products and the mean
// follow it exactly where it lies in its class, ends and all.
TEST(FollowThroughSweep, AMidpointInsideItsClass) {
    const auto [page, ends, frequencies, midpoints, products] = GroupedScores();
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
// lies from its frequency times the lower end to its frequency times the upper.
TEST(FollowThroughSweep, AProductThatItsClassCouldTotal) {
    const auto [page, ends, frequencies, midpoints, products] = GroupedScores();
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

// What a student works out in a later part from her own earlier answer: its boxes, the option she then
// chooses, whether that is also the right answer, and whether it could be an answer at all, as a fraction of
// counts is no more than 1 and a column's cells, hers and the page's, fit within its total.
struct Worked {
    std::map<std::string, std::string> typed;
    std::optional<std::string> chosen = std::nullopt;
    bool isTrue = false;
    bool isPossible = true;
};

// A later part that follows an earlier answer, with the range of that answer that its page allows, as the
// mathematics of the page gives it: where the range has ends, and the smallest slip that its box shows.
struct FollowedAnswer {
    std::string question;
    std::string earlier;
    std::string later;
    std::function<bool(const FixedPage&, const Number&)> allows;
    std::function<std::vector<Number>(const FixedPage&)> ends;
    Number step;
    // No value where nothing can be worked from the slip, such as the root of a bracket without an x.
    std::function<std::optional<Worked>(const FixedPage&, const Number&)> workedFrom;
};

// The decimal that a student writes for a value worked out: the value itself where it ends soon, and
// otherwise the value to 2 places.
std::string decimalFor(const Number& value) {
    return (value == value.rounded(6) ? value : value.rounded(2)).text();
}

bool isBetween(const Number& value, const Number& lowest, const Number& highest) {
    return value >= lowest && value <= highest;
}

bool isCountBetween(const Number& value, const Number& lowest, const Number& highest) {
    return value.isWhole() && isBetween(value, lowest, highest);
}

// The ends of the classes, the page's first draws: the lowest end, then each class's width, as so many steps.
std::array<Number, 5> classEnds(const FixedPage& page, int fewestSteps, int mostSteps, int step) {
    Draw draw = page.again();
    std::array<Number, 5> ends;
    Number reached;
    for (Number& end : ends) end = reached += step * draw.integer(fewestSteps, mostSteps);
    return ends;
}

std::vector<FollowedAnswer> pizzaPepper() {
    // The pepper row's pictogram shows its symbols, so there is at least one; a tally holds 15.
    const auto allows = [](const FixedPage&, const Number& pepper) { return isCountBetween(pepper, 1, 15); };
    const auto ends = [](const FixedPage&) { return std::vector<Number>{1, 15}; };
    const auto counts = [](const FixedPage& page, const Number& pepper) {
        const Number cheese = page.right("freqinput5");
        return std::array{cheese, page.right("freqinput6") - cheese - page.right("freqinput3"), pepper};
    };
    return {{"F1.2", "freqinput3", "freqinput4", allows, ends, 1,
             [=](const FixedPage& page, const Number& pepper) -> std::optional<Worked> {
                 const auto own = counts(page, pepper);
                 const int row = 1 + static_cast<int>(std::ranges::max_element(own) - own.begin());
                 return Worked{{{"freqinput3", pepper.text()}, {"freqinput4", std::to_string(row)}},
                               std::nullopt,
                               row == 3};
             }},
            {"F1.2", "freqinput3", "freqinput5", allows, ends, 1,
             [=](const FixedPage& page, const Number& pepper) -> std::optional<Worked> {
                 const auto own = counts(page, pepper);
                 return Worked{{{"freqinput3", pepper.text()},
                                {"freqinput5", own[0].text()},
                                {"freqinput6", (own[0] + own[1] + own[2]).text()}},
                               std::nullopt,
                               pepper == page.right("freqinput3")};
             }}};
}

std::vector<FollowedAnswer> barChartTotal() {
    // The bars, walk, cycle, bus and car, each from 1 to the top of the scale, 10.
    const auto bars = [](const FixedPage& page) {
        Draw draw = page.again();
        std::array<int, 4> heights{};
        for (int& height : heights) height = draw.integer(1, 10);
        return heights;
    };
    const auto fewest = [=](const FixedPage& page) {
        const auto [walk, cycle, bus, car] = bars(page);
        return Number(bus + std::max({3, walk, cycle, car}));
    };
    const auto most = [=](const FixedPage& page) { return Number(bars(page)[2] + 30); };
    return {{"F1.3", "freqinput7", "freqinput8",
             [=](const FixedPage& page, const Number& total) {
                 return isCountBetween(total, fewest(page), most(page));
             },
             [=](const FixedPage& page) {
                 return std::vector{fewest(page), most(page)};
             },
             1,
             [=](const FixedPage& page, const Number& total) -> std::optional<Worked> {
                 const int bus = bars(page)[2];
                 return Worked{{{"freqinput7", total.text()},
                                {"freqinput8", (total - bus).text()},
                                {"freqinput9", total.text()}},
                               std::nullopt,
                               total == page.right("freqinput7")};
             }}};
}

std::vector<FollowedAnswer> twoWayTotals() {
    struct Table {
        explicit Table(const FixedPage& page)
            : boysHistory(page.right("twtinput1")),
              boys(page.right("twtinput2")),
              girls(page.right("twtinput4")),
              history(page.right("twtinput5")),
              students(page.right("twtinput6")),
              boysGeography(boys - boysHistory),
              girlsHistory(girls - page.right("twtinput3")),
              geography(students - history) {}

        Number boysHistory, boys, girls, history, students, boysGeography, girlsHistory, geography;
    };
    // Each total holds the cell that the page shows in its line, and leaves room among the students for the
    // cell that it shows in the line beside it.
    const auto boysRange = [](const Table& table) {
        return std::array{table.boysGeography, table.students - table.girlsHistory};
    };
    const auto girlsRange = [](const Table& table) {
        return std::array{table.girlsHistory, table.students - table.boysGeography};
    };
    const auto historyRange = [](const Table& table) {
        return std::array{table.girlsHistory, table.students - table.geography};
    };
    const auto cellRange = [](const Table& table) {
        return std::array{Number(0), std::min(table.students - table.geography - table.girlsHistory,
                                              table.students - table.girlsHistory - table.boysGeography)};
    };
    const auto row = [](const char* earlier, const char* later, auto range, auto worked) {
        return FollowedAnswer{
            "F1.6",
            earlier,
            later,
            [=](const FixedPage& page, const Number& value) {
                const auto [lowest, highest] = range(Table(page));
                return isCountBetween(value, lowest, highest);
            },
            [=](const FixedPage& page) {
                const auto [lowest, highest] = range(Table(page));
                return std::vector{lowest, highest};
            },
            1,
            [=](const FixedPage& page, const Number& value) { return worked(Table(page), value); }};
    };
    // A line's total from the student's own cell in it and the page's other cell there.
    const auto total = [](const char* cell, const char* total, Number Table::*pageCell,
                          Number Table::*right) {
        return [=](const Table& table, const Number& own) -> std::optional<Worked> {
            const Number worked = own + table.*pageCell;
            return Worked{{{cell, own.text()}, {total, worked.text()}}, std::nullopt, worked == table.*right};
        };
    };
    const auto girlsGeographyRange = [](const Table& table) {
        return std::array{Number(0), std::min(table.geography - table.boysGeography,
                                              table.students - table.girlsHistory - table.boysGeography)};
    };
    return {row("twtinput1", "twtinput2", cellRange,
                total("twtinput1", "twtinput2", &Table::boysGeography, &Table::boys)),
            row("twtinput1", "twtinput5", cellRange,
                total("twtinput1", "twtinput5", &Table::girlsHistory, &Table::history)),
            row("twtinput3", "twtinput4", girlsGeographyRange,
                total("twtinput3", "twtinput4", &Table::girlsHistory, &Table::girls)),
            row("twtinput2", "twtinput7", boysRange,
                [](const Table& table, const Number& boys) -> std::optional<Worked> {
                    const Number difference = (boys - table.girls).abs();
                    return Worked{{{"twtinput2", boys.text()}, {"twtinput7", difference.text()}},
                                  std::nullopt,
                                  difference == (table.boys - table.girls).abs()};
                }),
            row("twtinput4", "twtinput7", girlsRange,
                [](const Table& table, const Number& girls) -> std::optional<Worked> {
                    const Number difference = (table.boys - girls).abs();
                    return Worked{{{"twtinput4", girls.text()}, {"twtinput7", difference.text()}},
                                  std::nullopt,
                                  difference == (table.boys - table.girls).abs()};
                }),
            row("twtinput1", "twtinput8", cellRange,
                [](const Table& table, const Number& cell) -> std::optional<Worked> {
                    return Worked{{{"twtinput1", cell.text()},
                                   {"twtinput8", cell.text()},
                                   {"twtinput9", table.history.text()}},
                                  std::nullopt,
                                  cell == table.boysHistory,
                                  cell <= table.history};
                }),
            row("twtinput5", "twtinput8", historyRange,
                [](const Table& table, const Number& history) -> std::optional<Worked> {
                    return Worked{{{"twtinput5", history.text()},
                                   {"twtinput8", table.boysHistory.text()},
                                   {"twtinput9", history.text()}},
                                  std::nullopt,
                                  history == table.history,
                                  table.boysHistory + table.girlsHistory <= history};
                })};
}

std::vector<FollowedAnswer> garageMeans() {
    // A mean of prices in the classes, whose ends the first question drew, in thousands of pounds.
    const auto allows = [](const FixedPage& page, const Number& mean) {
        const auto ends = classEnds(page, 2, 4, 1000);
        return isBetween(mean, ends.front(), ends.back());
    };
    const auto ends = [](const FixedPage& page) {
        const auto all = classEnds(page, 2, 4, 1000);
        return std::vector{all.front(), all.back()};
    };
    const auto row = [=](const char* slipped, const char* other, bool slipsAce) {
        return FollowedAnswer{
            "F1.11",
            slipped,
            "fpring1",
            allows,
            ends,
            Number(1, 100),
            [=](const FixedPage& page, const Number& mean) -> std::optional<Worked> {
                const Number ace = slipsAce ? mean : page.right(other);
                const Number best = slipsAce ? page.right(other) : mean;
                // Best Motors has the higher mean, always.
                return Worked{
                    {{slipped, mean.text()}}, ace > best ? "fpring1" : "fpring2", best > ace, ace != best};
            }};
    };
    return {row("fbinput1", "fbinput2", true), row("fbinput2", "fbinput1", false)};
}

std::vector<FollowedAnswer> estimatedMeans() {
    struct Table {
        explicit Table(const FixedPage& page) : ends(classEnds(page, 1, 4, 10)) {
            for (int index = 0; index < 4; ++index) {
                midpoints[index] = page.right(numbered("ftinput", 1 + index));
                products[index] = page.right(numbered("ftinput", 5 + index));
                frequencies[index] = products[index] / midpoints[index];
                players += frequencies[index];
                sum += products[index];
            }
        }
        // The mean to 2 places, with one row's product changed.
        std::string meanWith(int index, const Number& product) const {
            return ((sum - products[index] + product) / players).rounded(2).text();
        }

        std::array<Number, 5> ends;
        std::array<Number, 4> midpoints, products, frequencies;
        Number players, sum;
    };
    std::vector<FollowedAnswer> rows;
    for (int index = 0; index < 4; ++index) {
        const std::string midpoint = numbered("ftinput", 1 + index);
        const std::string product = numbered("ftinput", 5 + index);
        // A midpoint lies in its class, ends and all.
        const auto inClass = [=](const FixedPage& page, const Number& value) {
            const Table table(page);
            return isBetween(value, table.ends[index], table.ends[index + 1]);
        };
        const auto classEndsOf = [=](const FixedPage& page) {
            const Table table(page);
            return std::vector{table.ends[index], table.ends[index + 1]};
        };
        rows.push_back({"H1.10", midpoint, product, inClass, classEndsOf, 1,
                        [=](const FixedPage& page, const Number& value) -> std::optional<Worked> {
                            const Table table(page);
                            return Worked{{{midpoint, value.text()},
                                           {product, (table.frequencies[index] * value).text()}},
                                          std::nullopt,
                                          value == table.midpoints[index]};
                        }});
        rows.push_back({"H1.10", midpoint, "ftinput9", inClass, classEndsOf, 1,
                        [=](const FixedPage& page, const Number& value) -> std::optional<Worked> {
                            const Table table(page);
                            const Number own = table.frequencies[index] * value;
                            const std::string mean = table.meanWith(index, own);
                            return Worked{
                                {{midpoint, value.text()}, {product, own.text()}, {"ftinput9", mean}},
                                std::nullopt,
                                Number::parse(mean) == page.right("ftinput9")};
                        }});
        // A product could be its class's total: its frequency times either end, or anything between.
        rows.push_back({"H1.10", product, "ftinput9",
                        [=](const FixedPage& page, const Number& value) {
                            const Table table(page);
                            const Number count = table.frequencies[index];
                            return isBetween(value, count * table.ends[index], count * table.ends[index + 1]);
                        },
                        [=](const FixedPage& page) {
                            const Table table(page);
                            const Number count = table.frequencies[index];
                            return std::vector{count * table.ends[index], count * table.ends[index + 1]};
                        },
                        1,
                        [=](const FixedPage& page, const Number& value) -> std::optional<Worked> {
                            const Table table(page);
                            const std::string mean = table.meanWith(index, value);
                            return Worked{{{product, value.text()}, {"ftinput9", mean}},
                                          std::nullopt,
                                          Number::parse(mean) == page.right("ftinput9")};
                        }});
    }
    return rows;
}

std::vector<FollowedAnswer> coinTails() {
    // Strictly between impossible and certain.
    const auto allows = [](const FixedPage&, const Number& tails) { return tails > 0 && tails < 1; };
    const auto ends = [](const FixedPage&) { return std::vector<Number>{0, 1}; };
    const auto row = [=](const char* later, Number (*from)(const Number& heads, const Number& tails)) {
        return FollowedAnswer{"H1.3",
                              "probtree1",
                              later,
                              allows,
                              ends,
                              Number(1, 100),
                              [=](const FixedPage& page, const Number& tails) -> std::optional<Worked> {
                                  const Number own = from(1 - page.right("probtree1"), tails);
                                  return Worked{{{"probtree1", tails.text()}, {later, own.text()}},
                                                std::nullopt,
                                                own == page.right(later),
                                                isBetween(own, 0, 1)};
                              }};
    };
    return {row("probtree2", [](const Number& heads, const Number& tails) { return 2 * heads * tails; }),
            row("probtree3", [](const Number&, const Number& tails) { return 1 - tails * tails; })};
}

std::vector<FollowedAnswer> runningTotals() {
    const auto runningTotal = [](const FixedPage& page, int row) {
        return row < 0 ? Number(0) : page.right(numbered("fpinput", 2 * row + 2));
    };
    const auto frequency = [=](const FixedPage& page, int row) {
        return runningTotal(page, row) - runningTotal(page, row - 1);
    };
    std::vector<FollowedAnswer> rows;
    for (int row = 0; row < 3; ++row) {
        // The one above counts at least its own row, and leaves room for this row among all the buildings.
        const auto range = [=](const FixedPage& page) {
            return std::vector{frequency(page, row), runningTotal(page, 3) - frequency(page, row + 1)};
        };
        const std::string above = numbered("fpinput", 2 * row + 2);
        const std::string below = numbered("fpinput", 2 * row + 4);
        rows.push_back({"H1.11", above, below,
                        [=](const FixedPage& page, const Number& value) {
                            const auto ends = range(page);
                            return isCountBetween(value, ends[0], ends[1]);
                        },
                        range, 1,
                        [=](const FixedPage& page, const Number& value) -> std::optional<Worked> {
                            return Worked{
                                {{above, value.text()}, {below, (value + frequency(page, row + 1)).text()}},
                                std::nullopt,
                                value == runningTotal(page, row)};
                        }});
    }
    return rows;
}

std::vector<FollowedAnswer> calculatedBounds() {
    // The bounds of p and q, in the order of their boxes: p's upper, q's upper, p's lower, q's lower.
    using Bounds = std::array<Number, 4>;
    const std::array<std::string, 4> given{"boundinput1", "boundinput2", "boundinput7", "boundinput8"};
    // Each calculated bound, from the bounds of p and q, with the given bounds that it is worked from.
    struct Calculated {
        std::string box;
        Number (*from)(const Bounds&);
        std::array<int, 2> uses;
    };
    const std::array<Calculated, 8> calculated{{
        {"boundinput3", [](const Bounds& b) { return b[0] + b[1]; }, {0, 1}},
        {"boundinput9", [](const Bounds& b) { return b[2] + b[3]; }, {2, 3}},
        {"boundinput4", [](const Bounds& b) { return b[0] - b[3]; }, {0, 3}},
        {"boundinput10", [](const Bounds& b) { return b[2] - b[1]; }, {2, 1}},
        {"boundinput5", [](const Bounds& b) { return (b[0] * b[1]).rounded(1); }, {0, 1}},
        {"boundinput11", [](const Bounds& b) { return (b[2] * b[3]).rounded(1); }, {2, 3}},
        {"boundinput6", [](const Bounds& b) { return (b[0] / b[3]).rounded(1); }, {0, 3}},
        {"boundinput12", [](const Bounds& b) { return (b[2] / b[1]).rounded(1); }, {2, 1}},
    }};
    const auto rightBounds = [=](const FixedPage& page) {
        Bounds bounds;
        for (int index = 0; index < 4; ++index) bounds[index] = page.right(given[index]);
        return bounds;
    };
    std::vector<FollowedAnswer> rows;
    for (const Calculated& each : calculated) {
        for (const int slipped : each.uses) {
            // Of a value rounded to the nearest whole number: an upper bound above it by no more than 1, and
            // a lower bound below it by no more than 1.
            const bool isUpper = slipped < 2;
            const auto rounded = [=](const FixedPage& page) {
                return page.right(given[slipped]) + (isUpper ? -0.5_n : 0.5_n);
            };
            rows.push_back({"H1.17", given[slipped], each.box,
                            [=](const FixedPage& page, const Number& bound) {
                                const Number value = rounded(page);
                                return isUpper ? bound > value && bound <= value + 1
                                               : bound >= value - 1 && bound < value;
                            },
                            [=](const FixedPage& page) {
                                const Number value = rounded(page);
                                return std::vector{value, isUpper ? value + 1 : value - 1};
                            },
                            Number(1, 10),
                            [=](const FixedPage& page, const Number& bound) -> std::optional<Worked> {
                                Bounds own = rightBounds(page);
                                own[slipped] = bound;
                                const Number worked = each.from(own);
                                return Worked{{{given[slipped], bound.text()}, {each.box, worked.text()}},
                                              std::nullopt,
                                              worked == page.right(each.box)};
                            }});
        }
    }
    return rows;
}

// Both solutions, in either order, are those of the page.
bool areTheSolutions(const FixedPage& page, int firstBox, const std::array<Number, 2>& typed) {
    const std::array right{page.right(numbered("quadinput", firstBox)),
                           page.right(numbered("quadinput", firstBox + 1))};
    return std::ranges::is_permutation(typed, right);
}

std::vector<FollowedAnswer> quadraticBrackets() {
    const auto anyNumber = [](const FixedPage&, const Number&) { return true; };
    const auto noEnds = [](const FixedPage&) { return std::vector<Number>{}; };
    // (x + a)(x + b): the solutions are −a and −b.
    const auto simple = [=](int firstBox) {
        return FollowedAnswer{
            "H2.10",
            numbered("quadinput", firstBox),
            numbered("quadinput", firstBox + 2),
            anyNumber,
            noEnds,
            1,
            [=](const FixedPage& page, const Number& typed) -> std::optional<Worked> {
                const std::array solutions{-typed, -page.right(numbered("quadinput", firstBox + 1))};
                return Worked{{{numbered("quadinput", firstBox), typed.text()},
                               {numbered("quadinput", firstBox + 2), solutions[0].text()},
                               {numbered("quadinput", firstBox + 3), solutions[1].text()}},
                              std::nullopt,
                              areTheSolutions(page, firstBox + 2, solutions)};
            }};
    };
    // (kx + c)(x + d), where the student's k or c slipped: the roots −c/k and −d/1, each as a decimal.
    const auto withCoefficients = [](const char* slipped, auto allows, auto ends) {
        return FollowedAnswer{"H2.10",
                              slipped,
                              "quadinput13",
                              allows,
                              ends,
                              1,
                              [=](const FixedPage& page, const Number& typed) -> std::optional<Worked> {
                                  std::array<Number, 4> brackets;
                                  for (int index = 0; index < 4; ++index)
                                      brackets[index] = page.right(numbered("quadinput", 9 + index));
                                  brackets[std::string(slipped) == "quadinput9" ? 0 : 1] = typed;
                                  // Without its x, a bracket is read as if its x stood alone, which follows
                                  // from nothing.
                                  const Number k = brackets[0] == 0 ? Number(1) : brackets[0];
                                  const std::array roots{-brackets[1] / k, -brackets[3] / brackets[2]};
                                  return Worked{{{slipped, typed.text()},
                                                 {"quadinput13", decimalFor(roots[0])},
                                                 {"quadinput14", decimalFor(roots[1])}},
                                                std::nullopt,
                                                areTheSolutions(page, 13, roots)};
                              }};
    };
    return {simple(1), simple(5),
            // A bracket needs an x to have a root.
            withCoefficients(
                "quadinput9", [](const FixedPage&, const Number& k) { return k != 0; },
                [](const FixedPage&) { return std::vector<Number>{0}; }),
            withCoefficients("quadinput10", anyNumber, noEnds)};
}

std::vector<FollowedAnswer> fromAGradientOrAFactor() {
    return {// A perpendicular to the student's gradient, where that rises as the sketch does.
            {"H2.12", "U2qu12ansbox7", "U2qu12ansbox8",
             [](const FixedPage&, const Number& gradient) { return gradient > 0; },
             [](const FixedPage&) { return std::vector<Number>{0}; }, Number(1, 2),
             [](const FixedPage& page, const Number& gradient) -> std::optional<Worked> {
                 if (gradient == 0) return std::nullopt;
                 const std::string own = decimalFor(-1 / gradient);
                 return Worked{{{"U2qu12ansbox7", gradient.text()}, {"U2qu12ansbox8", own}},
                               std::nullopt,
                               Number::parse(own) == page.right("U2qu12ansbox8")};
             }},
            // A length of A from the student's scale factor, where that enlarges A to the larger B.
            {"F3.6", "U3fqu6inputbox1", "U3fqu6inputbox2",
             [](const FixedPage&, const Number& factor) { return factor > 1; },
             [](const FixedPage&) { return std::vector<Number>{1}; }, Number(1, 10),
             [](const FixedPage& page, const Number& factor) -> std::optional<Worked> {
                 if (factor == 0) return std::nullopt;
                 const Number sideOfB = page.right("U3fqu6inputbox1") * page.right("U3fqu6inputbox2");
                 const std::string own = decimalFor(sideOfB / factor);
                 return Worked{{{"U3fqu6inputbox1", factor.text()}, {"U3fqu6inputbox2", own}},
                               std::nullopt,
                               Number::parse(own) == page.right("U3fqu6inputbox2")};
             }}};
}

std::vector<FollowedAnswer> expandedAndCompleted() {
    const auto box = [](int number) { return numbered("alginput", number); };
    // The area at x = 2 from the student's own first coefficient, where that area is more than nothing: 4a +
    // 2b + c > 0. The perimeter likewise: 2d + e > 0.
    const auto atTwo = [=](int slipped, std::vector<int> coefficients, int later) {
        const auto valueWith = [=](const FixedPage& page, const Number& typed) {
            Number value;
            for (const int number : coefficients)
                value = 2 * value + (number == slipped ? typed : page.right(box(number)));
            return value;
        };
        // Where the value at 2 is nothing.
        const auto edge = [=](const FixedPage& page) {
            const Number weight = Number(2).power(static_cast<int>(coefficients.size()) - 1);
            return std::vector{-(valueWith(page, 0)) / weight};
        };
        return FollowedAnswer{
            "H3.13",
            box(slipped),
            box(later),
            [=](const FixedPage& page, const Number& typed) { return valueWith(page, typed) > 0; },
            edge,
            Number(1, 4),
            [=](const FixedPage& page, const Number& typed) -> std::optional<Worked> {
                const Number own = valueWith(page, typed);
                return Worked{{{box(slipped), typed.text()}, {box(later), own.text()}},
                              std::nullopt,
                              own == page.right(box(later))};
            }};
    };
    // (x − p)² = q with two different solutions: q > 0.
    const auto solution = [=](const char* slipped, int later, int sign) {
        const bool slipsQ = std::string(slipped) == box(9);
        return FollowedAnswer{
            "H3.13",
            slipped,
            box(later),
            [=](const FixedPage&, const Number& typed) { return !slipsQ || typed > 0; },
            [=](const FixedPage&) { return slipsQ ? std::vector<Number>{0} : std::vector<Number>{}; },
            1,
            [=](const FixedPage& page, const Number& typed) -> std::optional<Worked> {
                const Number p = slipsQ ? page.right(box(8)) : typed;
                const Number q = slipsQ ? typed : page.right(box(9));
                if (q < 0) return std::nullopt;
                const Number own = (p + sign * Number::exactly(std::sqrt(q.toDouble()))).rounded(2);
                return Worked{{{slipped, typed.text()}, {box(later), own.text()}},
                              std::nullopt,
                              own == page.right(box(later))};
            }};
    };
    return {atTwo(1, {1, 2, 3}, 4),       atTwo(3, {1, 2, 3}, 4),        atTwo(5, {5, 6}, 7),
            solution("alginput9", 10, 1), solution("alginput9", 11, -1), solution("alginput8", 10, 1)};
}

// Every part in all the questions that follows an earlier answer of the student.
std::vector<FollowedAnswer> everyFollowedAnswer() {
    std::vector<FollowedAnswer> rows;
    for (auto&& group : {pizzaPepper(), barChartTotal(), twoWayTotals(), garageMeans(), estimatedMeans(),
                         coinTails(), runningTotals(), calculatedBounds(), quadraticBrackets(),
                         fromAGradientOrAFactor(), expandedAndCompleted()}) {
        rows.insert(rows.end(), group.begin(), group.end());
    }
    return rows;
}

// At many seeds, each earlier answer slipped to each end of its range, a step inside and a step outside, and
// a step either side of its right value: the later part worked from the slip is right inside the range, and
// outside it only where what is worked is right anyway.
TEST(FollowThroughSweep, EveryFollowedAnswerAtEachEndOfItsRange) {
    const std::vector<FollowedAnswer> rows = everyFollowedAnswer();
    std::map<std::string, std::array<int, 2>> followedAndNot;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        std::map<std::string, FixedPage> pages;
        for (const FollowedAnswer& row : rows) {
            const FixedPage& page =
                pages.try_emplace(row.question, AtSeed{seed}, row.question.c_str()).first->second;
            std::vector<Number> slips;
            for (const Number& end : row.ends(page))
                slips.insert(slips.end(), {end - row.step, end, end + row.step});
            const Number right = page.right(row.earlier);
            slips.insert(slips.end(), {right - row.step, right + row.step});
            for (const Number& slip : slips) {
                const std::optional<Worked> worked = row.workedFrom(page, slip);
                if (!worked) continue;
                const bool allowed = row.allows(page, slip) && worked->isPossible;
                SCOPED_TRACE(fmt::format("{} at seed {}: {} slipped to {}, {} worked from it", row.question,
                                         seed, row.earlier, slip, row.later));
                EXPECT_EQ(page.isRightWith(row.later, worked->typed, worked->chosen),
                          allowed || worked->isTrue);
                ++followedAndNot[row.question + " " + row.earlier + " " + row.later][allowed ? 0 : 1];
            }
        }
    }
    // Each range was met inside, and outside too where it has an end.
    for (const FollowedAnswer& row : rows) {
        const auto& [followed, notFollowed] =
            followedAndNot[row.question + " " + row.earlier + " " + row.later];
        EXPECT_GT(followed, 0) << row.question << " " << row.earlier;
        if (!row.ends(FixedPage(AtSeed{1}, row.question.c_str())).empty()) {
            EXPECT_GT(notFollowed, 0) << row.question << " " << row.earlier;
        }
    }
}

// A decimal that follows one slipped earlier value: the page, the slipped box and the decimal's box, the
// slips tried, and the value that follows from a slip, with the other boxes of the decimal's part as the
// student fills them.
struct FollowedDecimal {
    const char* question;
    std::string earlier;
    std::string later;
    std::function<std::vector<Number>(const FixedPage&)> slips;
    std::function<Number(const FixedPage&, const Number&)> valueFrom;
    std::function<std::map<std::string, std::string>(const FixedPage&)> beside = [](const FixedPage&) {
        return std::map<std::string, std::string>{};
    };
};

std::vector<FollowedDecimal> everyFollowedDecimal() {
    const auto around = [](const Number& step) {
        return [step](const FixedPage& page, const std::string& box) {
            const Number right = page.right(box);
            return std::vector{right + step, right + 3 * step, right + 7 * step, right - step};
        };
    };
    const auto gradientSlips = around(1);
    const auto factorSlips = around(Number(1, 10));
    return {
        // The perpendicular to a rising gradient: −1 ÷ the gradient.
        {"H2.12", "U2qu12ansbox7", "U2qu12ansbox8",
         [=](const FixedPage& page) { return gradientSlips(page, "U2qu12ansbox7"); },
         [](const FixedPage&, const Number& gradient) {
             return gradient > 0 ? -1 / gradient : Number::none();
         }},
        // A length of A from a factor that enlarges it to B: B's side ÷ the factor.
        {"F3.6", "U3fqu6inputbox1", "U3fqu6inputbox2",
         [=](const FixedPage& page) { return factorSlips(page, "U3fqu6inputbox1"); },
         [](const FixedPage& page, const Number& factor) {
             const Number sideOfB = page.right("U3fqu6inputbox1") * page.right("U3fqu6inputbox2");
             return factor > 1 ? sideOfB / factor : Number::none();
         }},
        // The root of (kx + c) with a slipped k, beside the root of the right (x + d).
        {"H2.10", "quadinput9", "quadinput13",
         [](const FixedPage&) {
             return std::vector<Number>{3, 6, 7, 9};
         },
         [](const FixedPage& page, const Number& k) { return -page.right("quadinput10") / k; },
         [](const FixedPage& page) {
             return std::map<std::string, std::string>{
                 {"quadinput14", (-page.right("quadinput12") / page.right("quadinput11")).text()}};
         }},
    };
}

// Over many seeds, each decimal worked from a slip and typed to every number of places from 1 to 12, trailing
// zeros and all: right where its value does not end, and where it ends, only to all its places or to a
// calculator's ten digits. The same places with the last one a unit out are wrong, unless they are the true
// answer.
TEST(FollowThroughSweep, AFollowedDecimalToAnyNumberOfPlaces) {
    constexpr int calculatorDigits = 10;
    const auto placesOf = [](const Number& value) {
        int places = 0;
        while (value.rounded(places) != value) ++places;
        return places;
    };
    std::map<std::string, int> endless;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        for (const FollowedDecimal& row : everyFollowedDecimal()) {
            const FixedPage page(AtSeed{seed}, row.question);
            for (const Number& slip : row.slips(page)) {
                const Number value = row.valueFrom(page, slip);
                if (!value.exists()) continue;
                const bool ends = value == value.rounded(20);
                endless[row.question] += ends ? 0 : 1;
                const int shortest =
                    ends ? std::min(placesOf(value), calculatorDigits - (std::max(value.magnitude(), 0) + 1))
                         : 1;
                for (int places = 1; places <= 12; ++places) {
                    SCOPED_TRACE(fmt::format("{} at seed {}: {} slipped to {}, {} to {} places", row.question,
                                             seed, row.earlier, slip, value, places));
                    std::map<std::string, std::string> typed = row.beside(page);
                    typed[row.earlier] = slip.text();
                    typed[row.later] = value.fixed(places);
                    const bool isTrue = Number::parse(typed[row.later]) == page.right(row.later);
                    EXPECT_EQ(page.isRightWith(row.later, typed), places >= shortest || isTrue);
                    const Number unit = Number(1, 10).power(places);
                    typed[row.later] = (value.rounded(places) + unit).fixed(places);
                    EXPECT_EQ(page.isRightWith(row.later, typed),
                              Number::parse(typed[row.later]) == page.right(row.later));
                }
            }
        }
    }
    // Each page met values that do not end.
    for (const char* question : {"H2.12", "F3.6", "H2.10"}) EXPECT_GT(endless[question], 0) << question;
}

}  // namespace
}  // namespace tickmark
