// A press made as a screen comes in is held and taken once it is at rest, if the student had watched the
// change for long enough to see it: however late in the change the screen came, after a fetch too. One made
// sooner, or while the screen before was going, was meant for what was there, and is lost.
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "catalogue/catalogue.h"
#include "sheet/attempt.h"
#include "support/driver.h"

namespace tickmark {
namespace {

// Every question opens with a choice, which Space makes.
std::shared_ptr<Attempt> choiceFirst(const Question& question) {
    const int skills = static_cast<int>(question.skills.size());
    Sheet sheet(skills);
    for (int skill = 0; skill < skills; ++skill) {
        const std::string name = std::to_string(question.firstSkill + skill);
        sheet.part(skill, "Which is larger?").choose(options("larger" + name + "_", {"2", "3"}), 2);
    }
    return std::make_shared<Attempt>(std::move(sheet));
}

struct Change {
    const char* name;
    std::function<void(Driver&)> reach;  // the keyboard on the control whose press sets off the change
    Qt::Key press;                       // made as the next screen comes in
    std::function<bool(const Driver&)> taken;
    int from;  // how long after the change set off a press is first taken, in milliseconds
};

bool loginTried(const Driver& driver) {
    return driver.shows("errorlogin") && driver.text("errorlogin") == "Please complete all fields";
}

// The skills of Unit 1 Higher, which the analysis opens on.
const int firstPage = unitOf(Tier::Higher, 1).firstSkillPageScreen;

bool firstQuestionShown(const Driver& driver) {
    return driver.screen() == 21;
}

// The question's first choice, which has the keyboard as it arrives, is made.
bool choiceMade(const Driver& driver) {
    const QQuickItem* const focused = driver.application->window().activeFocusItem();
    return focused && focused->property("chosen").toBool();
}

// A new student's way from the menu to the button whose press sets off the change.
std::function<void(Driver&)> registeredThen(std::vector<QString> clicks, QString button) {
    return [clicks, button](Driver& driver) {
        driver.registerStudent();
        for (const QString& each : clicks) driver.click(each);
        driver.tabTo(button);
    };
}

const Change changes[] = {
    // The screen before fades out for a second behind the veil, which catches every press meanwhile.
    {"from the login to the registration", [](Driver& driver) { driver.tabTo("createnew"); }, Qt::Key_Space,
     [](const Driver& driver) { return driver.shows("schoolb"); }, 1000},
    {"from the registration back to the login",
     [](Driver& driver) {
         driver.click("createnew");
         driver.tabTo("backbutton");
     },
     Qt::Key_Return, loginTried, 1000},
    {"from a new account to the menu",
     [](Driver& driver) {
         driver.fillNewAccount();
         driver.tabTo("createnew");
     },
     Qt::Key_Space, [](const Driver& driver) { return driver.shows("specific"); }, 1000},
    // The menu goes in half a second, and the unit comes once its progress has.
    {"from the menu to a unit, after its fetch", registeredThen({"higher", "specific"}, "stats"),
     Qt::Key_Space, firstQuestionShown, 500},
    {"from a unit to its first question", registeredThen({"higher", "specific", "stats"}, "begin"),
     Qt::Key_Space, choiceMade, 1000},
    {"from a question to the next",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave"}, "begin"), Qt::Key_Space,
     choiceMade, 1000},
    {"from a question back to its unit, after its fetch",
     registeredThen({"higher", "specific", "stats", "begin"}, "backtomenu"), Qt::Key_Space,
     firstQuestionShown, 1000},
    // Resume fades the unit out, fetches its marks and only then goes to the question.
    {"resuming a unit, after fetching its marks",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave", "backtomenu"}, "begin"),
     Qt::Key_Space, choiceMade, 1000},
    {"from the menu to a test's first question", registeredThen({"higher", "taketest"}, "randqu"),
     Qt::Key_Space, choiceMade, 500},
    {"from a test's last question to its results",
     registeredThen({"higher", "taketest", "designtest", "button1", "updatebutton", "checknsave"}, "begin"),
     Qt::Key_Return, [](const Driver& driver) { return driver.screen() == screens::mainMenu; }, 1000},
    {"from the menu to the analysis, after its fetch", registeredThen({"higher"}, "summary"), Qt::Key_Space,
     [](const Driver& driver) { return driver.screen() == firstPage; }, 500},
    {"from a page of skills to the next",
     registeredThen({"higher", "choices.summary", "skillslists"}, "summary1higher"), Qt::Key_Return,
     [](const Driver& driver) { return driver.screen() == firstPage + 2; }, 500},
    // The error panel's veil fades for a second before the unit is opened and fetched again.
    {"trying a unit again after its fetch failed",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "specific"});
         driver.web.failNext();
         driver.click("stats");
         ASSERT_EQ(driver.focused(), "errordismiss");
     },
     Qt::Key_Space, firstQuestionShown, 1000},
    // These come at once in the place of what was pressed, so a quick second press was meant for that.
    {"from the logout to the login", registeredThen({"logout"}, "yesbutton"), Qt::Key_Return, loginTried,
     400},
    {"starting again", registeredThen({"higher"}, "reset"), Qt::Key_Space,
     [](const Driver& driver) { return driver.shows("choices"); }, 400},
};

struct Timing {
    Change change;
    int after;  // milliseconds after the change set off
};

void PrintTo(const Timing& timing, std::ostream* out) {
    *out << timing.change.name << ", " << timing.after << " ms after";
}

std::vector<Timing> timings() {
    std::vector<Timing> all;
    for (const Change& change : changes) {
        for (const int after : {100, 300, 600, 800, 1100, 1250, 1500, 2500}) all.push_back({change, after});
    }
    return all;
}

struct ArrivalPresses : Driver, testing::WithParamInterface<Timing> {
    ArrivalPresses() { application->questions = choiceFirst; }
};

TEST_P(ArrivalPresses, AreTakenOnceTheChangeIsInSight) {
    const auto& [change, after] = GetParam();
    ASSERT_NO_FATAL_FAILURE(change.reach(*this));
    key(Qt::Key_Return);
    awaitReplies();
    wait(Duration(after));
    awaitReplies();
    key(change.press);
    settle();
    EXPECT_EQ(change.taken(*this), after >= change.from);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, ArrivalPresses, testing::ValuesIn(timings()), [](const auto& info) {
    return testName(info.param.change.name) + "At" + std::to_string(info.param.after);
});

}  // namespace
}  // namespace tickmark
