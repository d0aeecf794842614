// The panel that comes above the veil looks alarmed only where something went wrong: news that an earlier
// try got through, or a choice that it leaves the student, comes calmly.
#include <QQuickItem>
#include <functional>
#include <ostream>

#include "new_account.h"
#include "ui/theme.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

struct Told {
    const char* name;
    std::function<void(Driver&)> reach;  // until the panel shows
    bool news;
};

void PrintTo(const Told& told, std::ostream* out) {
    *out << told.name;
}

// A registration that the service made but whose answer the student stopped waiting for.
void registerGivenUp(Driver& driver) {
    driver.click("createnew");
    fillInNewAccount(driver);
    driver.giveUpOn("createnew");
    driver.web.releaseReplies();
    driver.settle();
}

// Then pressed again, with one box changed.
std::function<void(Driver&)> registerAgainWith(const QString& box, const QString& text) {
    return [box, text](Driver& driver) {
        registerGivenUp(driver);
        driver.fill(box, text);
        driver.click("createnew");
    };
}

const Told told[] = {
    {"a request that failed",
     [](Driver& driver) {
         driver.registerStudent();
         driver.web.failNext();
         driver.click("editprofile");
     },
     false},
    {"a user id taken in the profile",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("editprofile");
         driver.web.answerNext("success=false");
         driver.click("updatebutton");
     },
     false},
    {"a profile changed since it was opened",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("editprofile");
         driver.fill("information.classname", "10F");
         driver.web.holdNextRequest();
         driver.tap("updatebutton");
         driver.settle();
         driver.key(Qt::Key_Escape);
         driver.settle();
         driver.click({"errordismiss", "editprofile"});
         driver.web.passOnHeldRequest();
         driver.settle();
         driver.fill("information.classname", "10G");
         driver.click("updatebutton");
     },
     false},
    {"a retried registration whose first try stands", registerAgainWith("classname", "10F"), true},
};

struct PanelKind : Driver, testing::WithParamInterface<Told> {};

TEST_P(PanelKind, LooksAlarmedOnlyWhereSomethingWentWrong) {
    const Told& panel = GetParam();
    panel.reach(*this);
    ASSERT_TRUE(shows("errormessage")) << text("errorlogin").toStdString();
    const QQuickItem* const badge = find("errormessage.errorbadge");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->property("icon").toString(), panel.news ? "info" : "alert")
        << text("errormessage").toStdString();
    EXPECT_EQ(badge->property("accent").value<QColor>(), panel.news ? Theme::brand : Theme::wrong);
    picture(QString::fromStdString("panel " + testName(panel.name)));
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelKind, testing::ValuesIn(told),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
