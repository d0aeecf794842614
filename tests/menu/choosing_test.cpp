/*
 * Replaces chance with a `Pick`, a function that is given a count and returns an index, so that
 * the choice of questions can be checked exactly. `always` repeats one index, while `shuffles`
 * works out the run of indices that brings given ids to the front. The results test needs neither
 * and compares the wording for fixed scores.
 */
#include "menu/choosing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "menu/test_run.h"

namespace tickmark {
namespace {

using Ids = std::vector<int>;

Pick always(int index) {
    return [index](int) { return index; };
}

// Picks so that each shuffle in turn starts with the given ids.
Pick shuffles(Tier tier, const std::vector<Ids>& starts) {
    Ids picks;
    for (const Ids& start : starts) {
        Ids pool(questionCount(tier));
        std::iota(pool.begin(), pool.end(), 1);
        // An index counts within the ids still left: for 11, 7, 20 the picks are 10, 6 and 17,
        // because two smaller ids have gone before 20.
        for (const int id : start) {
            picks.push_back(static_cast<int>(std::ranges::find(pool, id) - pool.begin()));
            std::erase(pool, id);
        }
        // Zeros stand for the rest of the pool, so that the next start lines up with the next full
        // shuffle.
        picks.resize(picks.size() + pool.size());
    }
    return [picks, next = 0](int) mutable { return picks.at(next++); };
}

StoredMarks fullMarks(Tier tier) {
    StoredMarks marks;
    for (const Unit& unit : unitsOf(tier)) {
        for (const Skill& skill : unit.skills) marks[unit.number - 1] << QString::number(skill.maximumMarks);
    }
    return marks;
}

TEST(Choosing, ARandomQuestionIsNeverASecondPart) {
    EXPECT_EQ(randomQuestion(Tier::Foundation, always(10)), 12);
    EXPECT_EQ(randomQuestion(Tier::Higher, always(8)), 10);
    EXPECT_EQ(randomQuestion(Tier::Higher, [](int count) { return count - 1; }), 54);
}

TEST(Choosing, FiveQuestionsKeepPairsTogether) {
    const auto five = [](Tier tier, const std::vector<Ids>& starts) {
        return fiveQuestions(tier, shuffles(tier, starts));
    };
    // A pair takes two places and pushes out the id in the second: 11 becomes 10 and 11, and 7 is
    // lost. In the last place just the first part fits, so 12 gives 11. Where 8 and 9 are drawn
    // apart, the second shuffle is used.
    EXPECT_EQ(five(Tier::Foundation, {{11, 7, 20, 33, 2}}), (Ids{10, 11, 20, 33, 2}));
    EXPECT_EQ(five(Tier::Higher, {{9, 12, 40, 2, 30}}), (Ids{8, 9, 40, 2, 30}));
    EXPECT_EQ(five(Tier::Higher, {{1, 2, 3, 4, 12}}), (Ids{1, 2, 3, 4, 11}));
    EXPECT_EQ(five(Tier::Higher, {{8, 1, 11, 2, 9}, {54, 4, 3, 2, 1}}), (Ids{54, 4, 3, 2, 1}));
}

TEST(Choosing, TickedQuestionsRunInOrderWithBothParts) {
    EXPECT_EQ(tickedQuestions(Tier::Higher, {30, 8, 9, 12}), (Ids{8, 9, 11, 12, 30}));
    EXPECT_EQ(tickedQuestions(Tier::Foundation, {11, 44}), (Ids{10, 11, 44}));
}

TEST(Choosing, TheQuestionOfTheDayIsTheWeakest) {
    StoredMarks marks = fullMarks(Tier::Higher);
    const auto today = [&] { return questionOfTheDay(Tier::Higher, marks, always(11)); };
    // Index 11 of all Higher ids is 12, the second part of 11.
    EXPECT_EQ(today(), 11) << "at random, and a second part leads to its first";
    marks[0][19] = "0";
    marks[0][0] = "";
    EXPECT_EQ(today(), 11) << "second parts and unreadable marks are passed over";
    marks[0][26] = "2";
    EXPECT_EQ(today(), 14);
    marks[0][6] = "1";
    EXPECT_EQ(today(), 4) << "1 of 2 ties with 2 of 4";
    marks[2][0] = marks[2][1] = marks[2][2] = "0";
    EXPECT_EQ(today(), 34);
}

TEST(Results, HalvesRoundUpButFeedbackFollowsTheExactShare) {
    // 188 of 209 is 89.95 %, which prints as 90.0% but falls short of the share that earns 9 of 10
    // its praise.
    const struct {
        Score score;
        const char* percentage;
        const char* feedback;
    } cases[] = {
        {{0, 4}, "0.0%", "Unfortunately"},    {{1, 16}, "6.3%", "Unfortunately"},
        {{23, 80}, "28.8%", "Unfortunately"}, {{2, 5}, "40.0%", "Great work"},
        {{3, 4}, "75.0%", "Excellent"},       {{188, 209}, "90.0%", "Excellent"},
        {{9, 10}, "90.0%", "Outstanding"},    {{3, 3}, "100.0%", "Outstanding"},
    };
    for (const auto& [score, percentage, feedback] : cases) {
        EXPECT_EQ(percentageText(score), percentage);
        EXPECT_TRUE(feedbackFor(score).starts_with(feedback)) << percentage;
    }
    EXPECT_EQ(resultsSentence(1), "From answering a total of 1 question, you scored:");
    EXPECT_EQ(resultsSentence(12), "From answering a total of 12 questions, you scored:");
}

}  // namespace
}  // namespace tickmark
