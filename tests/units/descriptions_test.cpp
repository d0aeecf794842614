#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

// A screen reader has only the figure's description, so it must give what a sighted student reads off the
// picture.
TEST(Descriptions, GiveTheValuesThatThePictureShows) {
    struct Case {
        const char* question;
        std::vector<double> draws;
        const char* said;
    };
    const std::vector<Case> cases{
        {"H1.3", {3}, "First toss: Heads 0.3, Tails with no probability shown."},
        {"F1.3", {5, 3, 7, 2}, "The bars: Walk 5, Cycle 3, Bus 7, Car 2."},
        {"H1.15",
         {3, 5, 2, 6, 1, 2, 3, 1},
         "from 0 to 10, 3; from 10 to 30, 5; from 30 to 60, 2; from 60 to 70, 6."},
        {"H1.13",
         {3, 5, 7, 10, 15, 20, 24, 4, 1, 1, 2, 1, 2},
         "The whiskers reach from 4 to 28. The box runs from 8 to 20, with the median at 16."},
    };
    for (const auto& [question, draws, said] : cases)
        EXPECT_THAT(wordingOf(question, draws), testing::HasSubstr(said)) << question;
}

}  // namespace
}  // namespace tickmark
