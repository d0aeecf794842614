/*
 * Checks how a mark becomes a rating, then how a summary page shows marks that the service sent
 * back. The second test queues its replies, so it can send a blank, a letter and a mark above the
 * maximum, which the page shows unchanged beside a rating.
 */
#include "support/driver.h"
#include "support/replies.h"
#include "units/cycle/rating.h"

namespace tickmark {
namespace {

struct SummaryPages : Driver {
    SummaryPages() { registerStudent(); }
};

TEST(Rating, ThreeQuartersIsTopAndHalfIsMiddle) {
    using enum Rating;
    // The steps are at 3/4 and 1/2, both included: 6 of 8 is Top and 1 of 2 is Middle. A missing
    // mark rates as Low.
    const std::tuple<std::optional<int>, int, Rating> cases[] = {
        {0, 1, Low},    {1, 1, Top}, {1, 2, Middle}, {1, 3, Low}, {2, 3, Middle},         {3, 4, Top},
        {3, 5, Middle}, {3, 8, Low}, {6, 8, Top},    {9, 8, Top}, {std::nullopt, 1, Low},
    };
    for (const auto& [score, maximum, rating] : cases)
        EXPECT_EQ(rate(score, maximum), rating) << score.value_or(-1) << " of " << maximum;
}

TEST_F(SummaryPages, ShowTheStoredMarksAsTheyCame) {
    click({"higher", "specific"});
    web.answerNext("var1=6,5");
    click("stats");
    picture("intro-resume");
    web.answerNext(skillList("9,,x,1,0,1,2,2,1"));
    click("summary");
    picture("summary");
    EXPECT_EQ(text("title2"), "Data Handling - Higher Analysis");
    EXPECT_FALSE(shows("summary") || shows("begin"));

    // The same 1 is Secure for skill 4 and Nearly there for skill 6, as it is the whole mark of
    // the one and half of the other's 2.
    const char* const expected[][2] = {{"9", "Secure"}, {"", "Needs work"},  {"x", "Needs work"},
                                       {"1", "Secure"}, {"0", "Needs work"}, {"1", "Nearly there"}};
    for (int skill = 1; const auto& [score, rating] : expected) {
        EXPECT_EQ(text("sumscore" + QString::number(skill)), score);
        EXPECT_EQ(text("sum" + QString::number(skill++)), rating);
    }

    // The veil catches Back during a page turn.
    tap("summary1higher");
    click("backtomenu");
    EXPECT_EQ(screen(), 39);
    click("backtomenu");
    EXPECT_EQ(screen(), 20);
}

}  // namespace
}  // namespace tickmark
