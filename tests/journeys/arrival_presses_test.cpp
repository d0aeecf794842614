// A press made as a screen changes is taken only by what was in sight as it was pressed. What comes takes it
// once it has been coming into sight for sightOfIt, and then once it is at rest; a key pressed behind the
// veil as the screen before goes, or as a fetch is made for what comes, was meant for nothing in sight, and
// is dropped, as is one made as what comes first appears, which was meant for what was there, as a quick
// second press is. Only the screen beneath the error panel's veil is in sight as the veil lifts, and a key
// pressed at the sight of it is kept for it.
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <limits>

#include "catalogue/catalogue.h"
#include "support/driver.h"
#include "support/plain_questions.h"

namespace tickmark {
namespace {

// How the service answers what the change fetches: at once, or only after the press, with what was asked
// for or with a failure, so that the error panel comes in place of what the press was meant for.
enum class Service { Answers, Holds, Fails };

struct Change {
    const char* name;
    std::function<void(Driver&)> reach;  // the keyboard on the control whose press sets off the change
    Qt::Key press;                       // made as the next screen comes in
    std::function<bool(const Driver&)> taken;
    // How long after the press that set the change off the press is first taken: as long as the screen
    // before takes to go and the fetch for the next to come, and then sightOfIt. A press is never taken
    // while the service holds what the change fetches: what comes is then not yet in sight.
    int from;
    Service service = Service::Answers;
};

// The lengths of the fades before a screen changes: the login's, the registration's, a unit's back and begin
// and the error panel's veil are slow, and the menu's choices, a page's buttons and a summary's fetch quick.
constexpr int afterSlow = 1000 + sightOfIt.count();
constexpr int afterQuick = 500 + sightOfIt.count();
constexpr int atOnce = sightOfIt.count();
constexpr int never = std::numeric_limits<int>::max();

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

// Return in the profile's first box saves it.
bool profileSent(const Driver& driver) {
    return driver.web.endpoints().contains("editprofileupdate2b.php");
}

bool errorPanelPressed(const Driver& driver) {
    return !driver.shows("errormessage");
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
    // The screen before fades out for a second behind the veil, which keeps the keys pressed meanwhile.
    {"from the login to the registration", [](Driver& driver) { driver.tabTo("createnew"); }, Qt::Key_Space,
     [](const Driver& driver) { return driver.shows("schoolb"); }, afterSlow},
    // Where the keyboard comes back to Create an account, which the press makes again.
    {"from the registration back to the login",
     [](Driver& driver) {
         driver.click("createnew");
         driver.tabTo("backbutton");
     },
     Qt::Key_Return, [](const Driver& driver) { return driver.screen() == screens::registration; },
     afterSlow},
    // The login goes for a second, and a press meanwhile is not the menu's.
    {"from the login to the menu",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"logout", "yesbutton"});
         driver.fill("school", "Hill School");
         driver.fill("userid", "Ada");
         driver.fill("passwordid", "engine");
         driver.tabTo("logingo");
     },
     Qt::Key_Space, [](const Driver& driver) { return driver.shows("choices"); }, afterSlow},
    {"from a new account to the menu",
     [](Driver& driver) {
         driver.fillNewAccount();
         driver.tabTo("createnew");
     },
     Qt::Key_Space, [](const Driver& driver) { return driver.shows("specific"); }, afterSlow},
    // The menu goes in half a second, and the unit comes once its progress has.
    {"from the menu to a unit, after its fetch", registeredThen({"higher", "specific"}, "stats"),
     Qt::Key_Space, firstQuestionShown, afterQuick},
    {"from a unit to its first question", registeredThen({"higher", "specific", "stats"}, "begin"),
     Qt::Key_Space, choiceMade, afterSlow},
    {"from a question to the next",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave"}, "begin"), Qt::Key_Space,
     choiceMade, afterSlow},
    {"from a question back to its unit, after its fetch",
     registeredThen({"higher", "specific", "stats", "begin"}, "backtomenu"), Qt::Key_Space,
     firstQuestionShown, afterSlow},
    // Resume fades the unit out, fetches its marks and only then goes to the question.
    {"resuming a unit, after fetching its marks",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave", "backtomenu"}, "begin"),
     Qt::Key_Space, choiceMade, afterSlow},
    {"from the menu to a test's first question", registeredThen({"higher", "taketest"}, "randqu"),
     Qt::Key_Space, choiceMade, afterQuick},
    {"from a test's last question to its results",
     registeredThen({"higher", "taketest", "designtest", "button1", "updatebutton", "checknsave"}, "begin"),
     Qt::Key_Return, [](const Driver& driver) { return driver.screen() == screens::mainMenu; }, afterSlow},
    {"from the menu to the analysis, after its fetch", registeredThen({"higher"}, "summary"), Qt::Key_Space,
     [](const Driver& driver) { return driver.screen() == firstPage; }, afterQuick},
    {"from a page of skills to the next",
     registeredThen({"higher", "choices.summary", "skillslists"}, "summary1higher"), Qt::Key_Return,
     [](const Driver& driver) { return driver.screen() == firstPage + 2; }, afterQuick},
    // The error panel's veil fades for a second before the unit is opened and fetched again.
    {"trying a unit again after its fetch failed",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "specific"});
         driver.web.failNext();
         driver.click("stats");
         ASSERT_EQ(driver.focused(), "errordismiss");
     },
     Qt::Key_Space, firstQuestionShown, afterSlow},
    // These fetch before the screen or dialog that they bring starts to come.
    {"to the question of the day, after its fetch", registeredThen({"higher"}, "qutoday"), Qt::Key_Space,
     choiceMade, afterQuick},
    {"from a question to its unit's summary, after its fetch",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave"}, "summary"), Qt::Key_Return,
     [](const Driver& driver) { return driver.screen() != unitOf(Tier::Higher, 1).firstSummaryScreen; },
     afterQuick},
    {"to the profile, after its fetch", registeredThen({}, "editprofile"), Qt::Key_Return, profileSent,
     atOnce},
    // Pressed while the fetch is still on its way, behind the veil, before anything of what comes is in
    // sight.
    {"to the profile, while it is fetched", registeredThen({}, "editprofile"), Qt::Key_Return, profileSent,
     never, Service::Holds},
    {"from the menu to a unit, while its progress is fetched",
     registeredThen({"higher", "specific"}, "stats"), Qt::Key_Space, firstQuestionShown, never,
     Service::Holds},
    {"resuming a unit, while its marks are fetched",
     registeredThen({"higher", "specific", "stats", "begin", "checknsave", "backtomenu"}, "begin"),
     Qt::Key_Space, choiceMade, never, Service::Holds},
    {"to the question of the day, while the marks are fetched", registeredThen({"higher"}, "qutoday"),
     Qt::Key_Space, choiceMade, never, Service::Holds},
    {"from the menu to the analysis, while it is fetched", registeredThen({"higher"}, "summary"),
     Qt::Key_Space, [](const Driver& driver) { return driver.screen() == firstPage; }, never, Service::Holds},
    // The error panel comes instead, and is not dismissed unread by a press meant for what did not come.
    {"to a unit whose progress does not come", registeredThen({"higher", "specific"}, "stats"), Qt::Key_Space,
     errorPanelPressed, never, Service::Fails},
    {"to the profile, which does not come", registeredThen({}, "editprofile"), Qt::Key_Space,
     errorPanelPressed, never, Service::Fails},
    {"to the question of the day, whose marks do not come", registeredThen({"higher"}, "qutoday"),
     Qt::Key_Space, errorPanelPressed, never, Service::Fails},
    // The screen that was there is in sight beneath the panel's veil as it lifts, and a press at the sight of
    // it is its own: the menu's card that opened the profile opens it again.
    {"back on the menu after its profile did not come",
     [](Driver& driver) {
         registeredThen({}, "editprofile")(driver);
         driver.web.failNext();
         driver.key(Qt::Key_Return);
         driver.settle();
         ASSERT_EQ(driver.focused(), "errordismiss");
     },
     Qt::Key_Return, [](const Driver& driver) { return driver.shows("information"); }, atOnce},
    // Check and save was out of sight during the save, and comes back only as the veil has gone.
    {"back on a question after its save failed",
     [](Driver& driver) {
         registeredThen({"higher", "specific", "stats", "begin"}, "checknsave")(driver);
         driver.web.failNext();
         driver.key(Qt::Key_Return);
         driver.settle();
         ASSERT_EQ(driver.focused(), "errordismiss");
     },
     Qt::Key_Return, [](const Driver& driver) { return driver.shows("begin"); }, afterSlow},
    // These come at once in the place of what was pressed.
    {"to the suggestion dialog", registeredThen({}, "suggestion"), Qt::Key_X,
     [](const Driver& driver) { return driver.text("suggestimprove.suggestion") == "x"; }, atOnce},
    {"from the logout to the login", registeredThen({"logout"}, "yesbutton"), Qt::Key_Return, loginTried,
     atOnce},
    {"starting again", registeredThen({"higher"}, "reset"), Qt::Key_Space,
     [](const Driver& driver) { return driver.shows("choices"); }, atOnce},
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
        for (const int after : {100, 300, 450, 600, 800, 1000, 1250, 1500, 2500})
            all.push_back({change, after});
    }
    return all;
}

// Every question opens with a choice, which Space makes.
struct ArrivalPresses : Driver, testing::WithParamInterface<Timing> {
    ArrivalPresses() { application->questions = choiceQuestion; }
};

TEST_P(ArrivalPresses, AreTakenOnlyByWhatWasInSight) {
    const auto& [change, after] = GetParam();
    ASSERT_NO_FATAL_FAILURE(change.reach(*this));
    if (change.service != Service::Answers) web.holdReplies();
    if (change.service == Service::Fails) web.failNext();
    key(Qt::Key_Return);
    // Each reply is taken as soon as it would be in a window drawn at a few frames a second.
    constexpr int step = 50;
    for (int waited = 0; waited < after; waited += step) {
        awaitReplies();
        wait(Duration(std::min(step, after - waited)));
    }
    awaitReplies();
    key(change.press);
    web.releaseReplies();
    settle();
    EXPECT_EQ(change.taken(*this), after >= change.from);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, ArrivalPresses, testing::ValuesIn(timings()), [](const auto& info) {
    return testName(info.param.change.name) + "At" + std::to_string(info.param.after);
});

// Keys pressed while a dialog is fetched were pressed before it was in sight, and none is typed into it.
TEST_F(ArrivalPresses, KeysPressedWhileADialogIsFetchedAreMeantForNothing) {
    registerStudent();
    web.holdReplies();
    tabToAndPress("editprofile");
    wait(Duration(800));
    key(Qt::Key_Tab);
    key(Qt::Key_X);
    web.releaseReplies();
    settle();
    EXPECT_EQ(focused(), "school");
    EXPECT_EQ(text("classname"), "11B");
}

}  // namespace
}  // namespace tickmark
