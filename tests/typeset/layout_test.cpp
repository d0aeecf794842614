#include <gmock/gmock.h>

#include "app/application.h"
#include "inspect/audit.h"
#include "inspect/contents.h"
#include "ui/typeset/audit.h"

namespace tickmark::inspect {
namespace {

class Layout : public testing::TestWithParam<std::string> {
    void SetUp() override { startOffScreen(); }
};

TEST_P(Layout, NothingIsClippedOrOverlapping) {
    for (const Question* question : questionsMatching(GetParam())) {
        EXPECT_THAT(auditLayout(*question, 40), testing::IsEmpty());
        EXPECT_THAT(auditNotesOf(*question), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Layout, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

TEST(Audit, FindsTheFaultsOfABadPage) {
    startOffScreen();
    Figure figure("A struck label, and two in one place");
    figure.fit(600, 600).line({0, 0}, {2, 2});
    figure.label({1, 1}, "struck");
    figure.label({2, 0}, "one");
    figure.label({2, 0}, "two");
    Sheet sheet(1);
    sheet.figure(figure);
    sheet.placedPart(firstSkill, {box("forgotten", 1)});

    const std::string faults = typeset::auditQuestion(sheet).join('\n').toStdString();
    for (const char* fault :
         {"runs through \"struck\"", "\"one\" overlaps \"two\"", "too short", "forgotten is shown 0 times"}) {
        EXPECT_THAT(faults, testing::HasSubstr(fault));
    }
}

}  // namespace
}  // namespace tickmark::inspect
