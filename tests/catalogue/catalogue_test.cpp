/*
 * Checks the fixed tables of units and questions against known counts, screens and endpoint names,
 * with no application running. Questions are numbered in one run through a tier, so Higher 18 is
 * the first of unit 2, while a name such as H2.16 counts within its unit.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

namespace tickmark {
namespace {

const Unit& higher(int number) {
    return unitOf(Tier::Higher, number);
}
const Unit& foundation(int number) {
    return unitOf(Tier::Foundation, number);
}

TEST(Catalogue, UnitsHaveTheirQuestionsSkillsAndMarks) {
    // Rows follow allUnits(), Higher units first; columns are questions, skills, marks and pages.
    // Nine skills fill a page, so 31 need 4 pages and 27 exactly 3.
    const int expected[][4] = {{17, 31, 74, 4}, {16, 47, 87, 6}, {21, 42, 85, 5},
                               {12, 27, 51, 3}, {15, 48, 99, 6}, {17, 31, 63, 4}};
    for (int index = 0; const Unit& unit : allUnits()) {
        const auto [questions, skills, marks, pages] = expected[index++];
        EXPECT_EQ(std::ssize(unit.questions), questions);
        EXPECT_EQ(std::ssize(unit.skills), skills);
        EXPECT_EQ(unitMarkTotal(unit), marks);
        EXPECT_EQ(pageCount(unit), pages);
    }
}

TEST(Catalogue, ASecondPartIsNeverAStartingPoint) {
    EXPECT_EQ(questionScreen(Tier::Higher, 9), 29);
    EXPECT_EQ(startScreen(Tier::Higher, 9), 28);
    EXPECT_EQ(startScreen(Tier::Foundation, 11), 134);
    // Question 12 is the second part of question 11, so resuming there goes back one screen, from
    // 32 to 31.
    EXPECT_EQ(resumeScreen(higher(1), 12), 31);
    EXPECT_EQ(objectiveScreen(higher(1), 21), 28);
    EXPECT_EQ(objectiveScreen(foundation(1), 25), 134);
    // The 54 Higher questions lose 9 and 12, which leaves 52 and puts 13 at index 10.
    EXPECT_EQ(startingQuestions(Tier::Higher).size(), 52u);
    EXPECT_EQ(startingQuestions(Tier::Foundation).size(), 43u);
    EXPECT_EQ(startingQuestions(Tier::Higher)[10], 13);
}

TEST(Catalogue, ScreensAndEndpointsFollowTheQuestionNumber) {
    EXPECT_EQ(questionScreen(Tier::Foundation, 44), 206);
    EXPECT_EQ(practiceNext(*questionNamed("H1.11")), 32);
    EXPECT_EQ(practiceNext(*questionNamed("H2.16")), 72);
    EXPECT_EQ(resumeScreen(foundation(2), 17), 169);
    EXPECT_EQ(questionSkills(*questionNamed("F2.5")), (std::vector{14, 15, 16}));
    EXPECT_EQ(saveEndpoint(*questionNamed("H1.1")), "edithigherunit1table.php");
    EXPECT_EQ(saveEndpoint(*questionNamed("F3.17")), "editfoundationunit3table17.php");
}

TEST(Catalogue, ALookupOutsideTheTablesGivesNothing) {
    EXPECT_FALSE(questionScreen(Tier::Foundation, 45));
    EXPECT_FALSE(resumeScreen(higher(1), 0));
    EXPECT_FALSE(resumeScreen(higher(1), 18));
    EXPECT_FALSE(objectiveScreen(higher(1), 32));
    EXPECT_FALSE(questionNamed("H1.18"));
}

}  // namespace
}  // namespace tickmark
