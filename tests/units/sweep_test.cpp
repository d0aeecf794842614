/*
 * Runs 300 rounds of the sweep on each question that a unit's name matches, failing on anything
 * reported or on a skill without a caption.
 */
#include "inspect/sweep.h"

#include <gmock/gmock.h>

#include "inspect/contents.h"

namespace tickmark::inspect {
namespace {

class Sweep : public testing::TestWithParam<std::string> {};

TEST_P(Sweep, KeysAndTextsHoldOverManySeeds) {
    for (const Question* question : questionsMatching(GetParam())) {
        EXPECT_THAT(sweep(*question, {.count = 300}), testing::IsEmpty());
        for (const Skill& skill : question->skills) EXPECT_NE(skill.caption, "") << questionName(*question);
    }
}

// The unit becomes part of the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Units, Sweep, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

}  // namespace
}  // namespace tickmark::inspect
