// A press meant for one button never lands on the one that its own action brings: two quick presses of Enter
// leave the student looking at what the first one did.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <ostream>

#include "sheet/attempt.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

struct Landing {
    const char* name;
    // Puts the keyboard on the button that is pressed twice.
    std::function<void(Driver&)> reach;
    // What is in front once both presses have run their course.
    std::function<void(Driver&)> expect;
};

void practiseFirstQuestion(Driver& driver) {
    driver.registerStudent();
    driver.click({"higher", "specific", "stats", "begin"});
    driver.answerRightly();
    driver.tabTo("checknsave");
}

void expectMarkedSheet(Driver& driver) {
    EXPECT_EQ(driver.screen(), 21) << "still the first question of the unit";
    const int available = driver.attempt().sheet().marksAvailable();
    EXPECT_EQ(driver.text("marks"), QString("%1 of %1 marks").arg(available)) << "answered rightly";
    EXPECT_EQ(driver.focused(), "begin");
    EXPECT_EQ(driver.web.endpoints().size(), 1) << "saved once";
}

int sentTo(const Driver& driver, const QString& endpoint) {
    return static_cast<int>(driver.web.endpoints().count(endpoint));
}

// Opens the profile by the keyboard and puts the keyboard on one of its buttons that close it.
std::function<void(Driver&)> onTheProfile(const QString& button) {
    return [button](Driver& driver) {
        driver.registerStudent();
        driver.tabToAndPress("editprofile");
        driver.tabTo(button);
    };
}

void expectProfileClosed(Driver& driver) {
    EXPECT_FALSE(driver.shows("information"));
    EXPECT_EQ(sentTo(driver, "editprofile1c.php"), 0) << "not fetched again";
}

const Landing landings[] = {
    {"Check and save, then Next Question", practiseFirstQuestion, expectMarkedSheet},
    {"Check and save, then Main Menu",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "taketest", "randqu"});
         driver.tabTo("checknsave");
     },
     [](Driver& driver) {
         EXPECT_NE(driver.screen(), screens::mainMenu);
         EXPECT_TRUE(driver.shows("marks"));
         EXPECT_EQ(driver.text("begin"), "Main Menu");
     }},
    {"Check and save, then the panel of a failed save",
     [](Driver& driver) {
         practiseFirstQuestion(driver);
         driver.web.failNext();
     },
     [](Driver& driver) {
         EXPECT_TRUE(driver.shows("errormessage"));
         EXPECT_EQ(driver.web.endpoints().size(), 1);
     }},
    {"Back to question, then Check and save",
     [](Driver& driver) {
         practiseFirstQuestion(driver);
         driver.web.failNext();
         driver.key(Qt::Key_Return);
         driver.settle();
         ASSERT_EQ(driver.focused(), "errordismiss");
     },
     [](Driver& driver) {
         EXPECT_EQ(driver.focused(), "checknsave");
         EXPECT_TRUE(driver.web.sent.empty()) << "not saved again";
     }},
    {"View Summary, then Back on the results",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "taketest", "designtest", "button1", "updatebutton", "checknsave"});
         driver.tabTo("begin");
     },
     [](Driver& driver) { EXPECT_EQ(driver.screen(), screens::results); }},
    {"Next on a page of skills, then Next on the page after",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "choices.summary", "skillslists"});
         driver.tabTo("summary1higher");
     },
     [](Driver& driver) { EXPECT_EQ(driver.focused(), "summary3higher") << "on the second page"; }},
    {"Send suggestion, then Suggestion",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabToAndPress("suggestion");
         driver.type("More graphs");
         driver.tabTo("submitbutton");
     },
     [](Driver& driver) {
         EXPECT_FALSE(driver.shows("suggestimprove"));
         EXPECT_EQ(sentTo(driver, "logsuggestion.php"), 1);
     }},
    {"Save changes, then Profile", onTheProfile("updatebutton"), expectProfileClosed},
    {"Profile, then the first box of the profile, where Enter saves",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabTo("editprofile");
     },
     [](Driver& driver) {
         EXPECT_TRUE(driver.shows("information"));
         EXPECT_EQ(sentTo(driver, "editprofileupdate2b.php"), 0);
     }},
    {"Log out, then Yes, log out",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabTo("logout");
     },
     [](Driver& driver) {
         EXPECT_EQ(driver.screen(), screens::mainMenu);
         EXPECT_TRUE(driver.shows("logoutmessage"));
     }},
    {"No, stay, then Log out",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabToAndPress("logout");
         driver.tabTo("nobutton");
     },
     [](Driver& driver) {
         EXPECT_FALSE(driver.shows("logoutmessage"));
         EXPECT_EQ(driver.focused(), "logout");
     }},
    {"Close the profile, then Profile", onTheProfile("closebutton"), expectProfileClosed},
    {"Start again, then the first choice of the new menu",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabTo("reset");
     },
     [](Driver& driver) { EXPECT_FALSE(driver.shows("choices")) << "no tier chosen"; }},
    {"Designed test, then its first topic",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "taketest"});
         driver.tabTo("designtest");
     },
     [](Driver& driver) {
         ASSERT_TRUE(driver.shows("button1"));
         EXPECT_FALSE(driver.find("button1")->property("ticked").toBool());
     }},
};

void PrintTo(const Landing& landing, std::ostream* out) {
    *out << landing.name;
}

struct DoublePress : Driver, testing::WithParamInterface<std::tuple<Landing, Duration>> {};

TEST_P(DoublePress, TheSecondPressDoesNotLandOnWhatTheFirstBrought) {
    const auto& [landing, gap] = GetParam();
    ASSERT_NO_FATAL_FAILURE(landing.reach(*this));
    web.sent.clear();
    key(Qt::Key_Return);
    awaitReplies();
    wait(gap);
    key(Qt::Key_Return);
    settle();
    landing.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Landings, DoublePress,
                         testing::Combine(testing::ValuesIn(landings), testing::Values(0ms, 100ms, 250ms)),
                         [](const auto& info) {
                             return testName(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param).count()) + "ms";
                         });

// A press made once a control is in sight, while it is still on its way in, is not lost: the control shows
// it held down, and takes it as it comes to rest; a second press meanwhile is the same press.
struct Deliberate {
    const char* name;
    std::function<void(Driver&)> reach;  // to where a press brings in the control
    std::vector<Duration> presses;       // after that press, each time another is made
    const char* control;                 // the one that comes in
    std::function<void(Driver&)> expect;
};

void PrintTo(const Deliberate& deliberate, std::ostream* out) {
    *out << deliberate.name;
}

void backToQuestion(Driver& driver) {
    practiseFirstQuestion(driver);
    driver.web.failNext();
    driver.key(Qt::Key_Return);
    driver.settle();
    ASSERT_EQ(driver.focused(), "errordismiss");
}

void expectNextQuestion(Driver& driver) {
    EXPECT_EQ(driver.screen(), 22);
}

void expectSavedOnce(Driver& driver) {
    EXPECT_EQ(driver.web.endpoints().size(), 1);
    EXPECT_TRUE(driver.shows("begin")) << "saved";
}

const Deliberate deliberates[] = {
    {"Next Question, 0.8 s after Check and save",
     practiseFirstQuestion,
     {800ms},
     "begin",
     expectNextQuestion},
    {"Next Question, twice while it comes",
     practiseFirstQuestion,
     {500ms, 200ms},
     "begin",
     expectNextQuestion},
    {"Check and save, 1.5 s after Back to question", backToQuestion, {1500ms}, "checknsave", expectSavedOnce},
    {"Enter in the profile's first box, 0.6 s after Profile",
     [](Driver& driver) {
         driver.registerStudent();
         driver.tabTo("editprofile");
     },
     {600ms},
     "information",
     [](Driver& driver) {
         EXPECT_EQ(sentTo(driver, "editprofileupdate2b.php"), 1);
         EXPECT_FALSE(driver.shows("information"));
     }},
};

struct DeliberatePress : Driver, testing::WithParamInterface<Deliberate> {};

TEST_P(DeliberatePress, IsTakenAsTheControlComesToRest) {
    const Deliberate& deliberate = GetParam();
    ASSERT_NO_FATAL_FAILURE(deliberate.reach(*this));
    web.sent.clear();
    key(Qt::Key_Return);
    awaitReplies();
    for (const Duration gap : deliberate.presses) {
        wait(gap);
        ASSERT_TRUE(shows(deliberate.control));
        key(Qt::Key_Return);
    }
    if (QQuickItem* pressed = application->window().activeFocusItem(); pressed->property("down").isValid()) {
        EXPECT_TRUE(pressed->property("down").toBool()) << "shown held down";
    }
    settle();
    deliberate.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, DeliberatePress, testing::ValuesIn(deliberates),
                         [](const auto& info) { return testName(info.param.name); });

// Escape on the panel that a wait ends with is taken as it comes to rest, too, if made once it was in sight.
TEST_F(Driver, EscapeOnAnArrivingPanelIsTakenAtRest) {
    practiseFirstQuestion(*this);
    web.holdReplies();
    key(Qt::Key_Return);
    settle();
    key(Qt::Key_Escape);  // ends the wait
    wait(600ms);
    key(Qt::Key_Escape);  // Back to question, once the panel has come
    settle();
    EXPECT_FALSE(shows("errormessage"));
    EXPECT_EQ(focused(), "checknsave");
}

// A key held down comes from the keyboard as one press, and then, from about half a second on, a release and
// a press at the same instant every 40 ms, until its release. Held, Enter presses once, like a tap.
void holdReturn(Driver& driver, Duration held) {
    constexpr Duration firstRepeat = 500ms;
    constexpr Duration repeatEvery = 40ms;
    constexpr quint32 scanCode = 36;  // of Return, on a PC's keyboard
    Duration elapsed{};
    const auto send = [&](QEvent::Type type) {
        QKeyEvent event(type, Qt::Key_Return, {}, scanCode, 0, 0, "\r");
        event.setTimestamp(static_cast<quint64>(elapsed.count()));
        QCoreApplication::sendEvent(&driver.application->window(), &event);
    };
    send(QEvent::KeyPress);
    driver.awaitReplies();
    for (Duration step = firstRepeat; elapsed + step < held; step = repeatEvery) {
        driver.wait(step);
        elapsed += step;
        send(QEvent::KeyRelease);
        send(QEvent::KeyPress);
        driver.awaitReplies();
    }
    send(QEvent::KeyRelease);
}

struct HeldKey : Driver, testing::WithParamInterface<Landing> {};

TEST_P(HeldKey, PressesOnce) {
    ASSERT_NO_FATAL_FAILURE(GetParam().reach(*this));
    web.sent.clear();
    holdReturn(*this, 2s);
    settle();
    GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Landings, HeldKey, testing::ValuesIn(landings),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
