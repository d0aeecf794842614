#include <fmt/format.h>

#include <ranges>

#include "fixture.h"

namespace tickmark::service {
namespace {

using testing::StartsWith;

class Marks : public ServiceTest {
protected:
    void save(const Question& question) {
        EXPECT_EQ(client->post(saveEndpoint(question), fullMarks(student, question))["success"], "true")
            << questionName(question);
    }
    std::string progressAfter(std::string_view name) {
        const Question& question = *questionNamed(name);
        save(question);
        return fetch(question.unit->progressEndpoint);
    }
};

TEST_F(Marks, EveryQuestionSavesIntoItsOwnUnitAndPracticeWrapsRound) {
    for (const Unit& unit : allUnits()) {
        EXPECT_EQ(fetch(unit.progressEndpoint), "0,0");
        EXPECT_EQ(fetch(unit.skillListEndpoint),
                  fmt::to_string(fmt::join(std::vector(unit.skills.size(), 0), ",")));

        for (const Question& question : unit.questions) save(question);
        restart();

        const auto maximums = unit.skills | std::views::transform(&Skill::maximumMarks);
        const std::string expected = fmt::to_string(fmt::join(maximums, ","));
        EXPECT_EQ(fetch(unit.skillListEndpoint), expected);
        EXPECT_EQ(fetch(unit.introSkillListEndpoint), expected);
        EXPECT_EQ(fetch(unit.progressEndpoint), fmt::format("0,{}", unit.questions.size()));
    }
}

TEST_F(Marks, EachSkillKeepsItsBestAndOnlyForItsOwnStudent) {
    client->postRaw("edithigherunit1table3.php", "gamerid=1&school=2&skill5=1&skill6=1");
    client->postRaw("edithigherunit1table3.php", "gamerid=1&school=2&skill5=0&skill6=2");
    client->postRaw("edithigherunit1table3.php", "gamerid=1&school=2&skill5=0&skill6=0");
    EXPECT_THAT(fetch("retrieve h skill1b.php"), StartsWith("0,0,0,0,1,2,0,"));

    student = client->post("addclassuser2.php", with(ada, {{"userid", "bob"}}))["success"];
    EXPECT_THAT(fetch("retrieve h skill1b.php"), StartsWith("0,0,0,0,0,0,0,"));
}

TEST_F(Marks, TheCursorMovesOnlyWhenItsOwnQuestionIsSaved) {
    EXPECT_EQ(progressAfter("F2.3"), "0,1");
    EXPECT_EQ(progressAfter("F2.1"), "2,2");
    EXPECT_EQ(progressAfter("F2.1"), "2,2");
    EXPECT_EQ(progressAfter("F2.15"), "2,3");
    EXPECT_EQ(progressAfter("F2.2"), "3,4");
    EXPECT_EQ(progressAfter("F2.3"), "4,4");
}

}  // namespace
}  // namespace tickmark::service
