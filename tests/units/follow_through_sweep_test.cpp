// Over every tree and many bar charts: the earlier value changed alone to every value from below its range to
// beyond it is followed through exactly inside that range, and where what follows from it could be too.
#include <gmock/gmock.h>

#include "inspect/contents.h"
#include "units/questions.h"

namespace tickmark {
namespace {

const Part& partHolding(const Sheet& sheet, std::string_view box) {
    const auto holds = [&](const Part& part) {
        return std::ranges::any_of(part.boxes(), [&](const Box& each) { return each.name == box; });
    };
    return *std::ranges::find_if(sheet.parts(), holds);
}

bool isRightWith(const Part& part, Answers answers, const std::map<std::string, std::string>& typed) {
    for (const auto& [box, text] : typed) answers.typed[box] = text;
    return part.judge(answers).right;
}

// Tails from −0.1 to 1.1 in hundredths beside every heads that the tree can show. Tails strictly between 0
// and 1 are followed, one of each only where it comes to no more than 1; any other tails leaves the parts
// marked against the tree's own tails.
TEST(FollowThroughSweep, TailsStrictlyBetweenImpossibleAndCertain) {
    for (int tenths = 1; tenths <= 9; ++tenths) {
        Draw draw = Draw::scripted({static_cast<double>(tenths)});
        const Sheet sheet = setQuestionAlone(inspect::questionCalled("H1.3"), draw);
        const Answers right = sheet.modelAnswers();
        const Number heads(tenths, 10);
        const Part& oneOfEach = partHolding(sheet, "probtree2");
        const Part& atLeastOneHead = partHolding(sheet, "probtree3");
        for (int hundredths = -10; hundredths <= 110; ++hundredths) {
            const Number tails(hundredths, 100);
            SCOPED_TRACE(fmt::format("heads {}, tails {}", heads, tails));
            const bool isPossible = hundredths > 0 && hundredths < 100;
            const Number both = 2 * heads * tails;
            const Number either = 1 - tails * tails;
            EXPECT_EQ(
                isRightWith(oneOfEach, right, {{"probtree1", tails.text()}, {"probtree2", both.text()}}),
                (isPossible && both <= 1) || both == 2 * heads * (1 - heads));
            EXPECT_EQ(isRightWith(atLeastOneHead, right,
                                  {{"probtree1", tails.text()}, {"probtree3", either.text()}}),
                      isPossible || either == 1 - (1 - heads) * (1 - heads));
            // Whatever the tails, the answers from the tree's own tails are right.
            EXPECT_TRUE(isRightWith(oneOfEach, right, {{"probtree1", tails.text()}}));
            EXPECT_TRUE(isRightWith(atLeastOneHead, right, {{"probtree1", tails.text()}}));
        }
    }
}

// Bars of 1, 5 and 10 in every order, and totals from −2 to 42 with their fraction not by bus. A total is
// followed where the students not by bus are no fewer than the tallest other bar, nor than one for each other
// bar, and where no bar stands above the top of the scale at 10.
TEST(FollowThroughSweep, ABarChartsTotalCountsEveryBar) {
    const std::array heights{1, 5, 10};
    for (const int walk : heights) {
        for (const int cycle : heights) {
            for (const int bus : heights) {
                for (const int car : heights) {
                    Draw draw = Draw::scripted({static_cast<double>(walk), static_cast<double>(cycle),
                                                static_cast<double>(bus), static_cast<double>(car)});
                    const Sheet sheet = setQuestionAlone(inspect::questionCalled("F1.3"), draw);
                    const Part& notByBus = partHolding(sheet, "freqinput8");
                    const int fewest = bus + std::max({3, walk, cycle, car});
                    const int trueTotal = walk + cycle + bus + car;
                    for (int total = -2; total <= 42; ++total) {
                        SCOPED_TRACE(
                            fmt::format("bars {} {} {} {}, a total of {}", walk, cycle, bus, car, total));
                        const bool followed = isRightWith(notByBus, sheet.modelAnswers(),
                                                          {{"freqinput7", std::to_string(total)},
                                                           {"freqinput8", std::to_string(total - bus)},
                                                           {"freqinput9", std::to_string(total)}});
                        EXPECT_EQ(followed, (total >= fewest && total <= 40) || total == trueTotal);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tickmark
