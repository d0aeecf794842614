/*
 * Feeds lines of JSON to mark and checks its JSON replies: for answers written out, for answers
 * that show fills in, and for lines it must refuse.
 */
#include "inspect/json.h"

#include <gmock/gmock.h>

#include "inspect/contents.h"

namespace tickmark::inspect {
namespace {

TEST(Inspector, MarksEverySkillByItsNumberInTheUnit) {
    // The key "unknown" is passed over and does not turn the reply into an error.
    EXPECT_EQ(mark(R"({"question":"H1.2","draws":[2,3,4,3],"type":{"freqinput10":"2","probinput10":"35"},)"
                   R"("press":["word2"],"unknown":1})"),
              R"({"marks":{"2":1,"3":1,"4":0}})");
}

TEST(Inspector, WhatItShowsAsTheAnswerEarnsEveryMark) {
    EXPECT_EQ(mark(show(questionCalled("F1.2"), 7, true)), R"({"marks":{"3":4,"4":1,"5":1}})");
}

TEST(Inspector, AnswersABadLineWithAnError) {
    // H1.2 takes four draws, so three or five are refused, as is a first draw of 7.
    for (const char* line :
         {"{", R"({"question":"H1.18","seed":1})", R"({"question":"H1.2"})",
          R"({"question":"H1.2","draws":[2,3,4]})", R"({"question":"H1.2","draws":[2,3,4,3,3]})",
          R"({"question":"H1.2","draws":[7,3,4,3]})"}) {
        EXPECT_THAT(mark(line), testing::StartsWith(R"({"error":)")) << line;
    }
}

}  // namespace
}  // namespace tickmark::inspect
