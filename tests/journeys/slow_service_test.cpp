// A service that hangs never holds the student: every wait says after a while how to end it, Escape ends it
// as the failure it would have become, and no way out of a save loses the marks without a word.
#include <gmock/gmock.h>

#include <QtTest/qtestmouse.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>

#include "new_account.h"
#include "service/import.h"
#include "sheet/attempt.h"
#include "stored.h"
#include "support/driver.h"
#include "unanswered_try.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

constexpr auto stopHint = "Press Escape to stop waiting";

struct Wait {
    const char* name;
    std::function<void(Driver&)> reach;  // to where one press sends the request
    const char* button;                  // the one pressed
    const char* words;                   // the item that says what is awaited
    std::function<void(Driver&)> expect;
    const char* after;  // what has the keyboard once the reply has come
    // What has the keyboard while it waits, once its words are in sight.
    const char* keyboard = words;
};

void PrintTo(const Wait& wait, std::ostream* out) {
    *out << wait.name;
}

void expectPanel(Driver& driver) {
    EXPECT_TRUE(driver.shows("errormessage"));
}

// The service was reached, so the words say only what is known, and that trying again is safe.
void expectGivenUp(Driver& driver) {
    EXPECT_EQ(driver.text("errorlogin"), "You stopped waiting for an answer. Try again: it is safe.");
}

void practise(Driver& driver) {
    driver.registerStudent();
    driver.click({"higher", "specific", "stats", "begin"});
}

// Registers, and clicks on from the main menu.
std::function<void(Driver&)> registeredThen(const QStringList& clicks) {
    return [clicks](Driver& driver) {
        driver.registerStudent();
        for (const QString& path : clicks) driver.click(path);
    };
}

void importAda(Driver& driver) {
    std::ofstream(driver.dataDirectory.filePath("class.csv").toStdString())
        << "School,User id,Password\nHill School,Ada,engine\n";
    service::importAccounts(driver.dataDirectory.filePath("service").toStdString(),
                            driver.dataDirectory.filePath("class.csv").toStdString());
}

const Wait waits[] = {
    {"login",
     [](Driver& driver) {
         driver.registerStudent();
         driver.restart();
         driver.fill("school", "Hill School");
         driver.fill("userid", "Ada");
         driver.fill("passwordid", "engine");
     },
     "logingo", "errorlogin", expectGivenUp, "foundation", "waiting"},
    {"registration",
     [](Driver& driver) {
         driver.click("createnew");
         fillInNewAccount(driver);
     },
     "createnew", "errorlogin", expectGivenUp, "foundation", "waiting"},
    {"completing an account that the school made",
     [](Driver& driver) {
         importAda(driver);
         driver.click({"createnew", "yescirclering"});
         driver.fill("schoolb", "Hill School");
         driver.fill("useridb", "Ada");
         driver.fill("passwordidb", "engine");
         driver.fill("classnameb", "11B");
     },
     "createnew", "errorlogin", expectGivenUp, "foundation", "waiting"},
    {"profile", registeredThen({}), "editprofile", "loadingbar2", expectPanel, "school"},
    {"profile saved", registeredThen({"editprofile"}), "updatebutton", "waiting", expectPanel, "foundation"},
    {"suggestion",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("suggestion");
         driver.type("More graphs");
     },
     "submitbutton", "waiting",
     [](Driver& driver) {
         expectPanel(driver);
         driver.key(Qt::Key_Return);
         driver.settle();
         driver.click("suggestion");
         EXPECT_EQ(driver.text("suggestion"), "More graphs") << "kept";
     },
     "foundation"},
    {"a unit's progress, for Resume", registeredThen({"higher", "specific"}), "stats", "loadingbar2",
     expectPanel, "begin"},
    {"a unit's marks, as it resumes",
     [](Driver& driver) {
         practise(driver);
         driver.click({"checknsave", "backtomenu"});
     },
     "begin", "loadingbar2", expectPanel, "word1"},
    {"summary",
     [](Driver& driver) {
         practise(driver);
         driver.click("checknsave");
     },
     "summary", "loadingbar2", expectPanel, "summary1higher"},
    // The unit's list of topics stands where the words of a wait do.
    {"summary, from the unit",
     [](Driver& driver) {
         practise(driver);
         driver.click({"checknsave", "backtomenu"});
     },
     "summary", "loadingbar2", expectPanel, "summary1higher"},
    {"save", practise, "checknsave", "loadingbar",
     [](Driver& driver) {
         EXPECT_THAT(driver.text("errormessage").toStdString(),
                     testing::HasSubstr("Your answers may not be saved"));
         // Escape takes the panel's safe way, back to the question with its marks.
         driver.key(Qt::Key_Escape);
         driver.settle();
         EXPECT_EQ(driver.screen(), 21);
         const int available = driver.attempt().sheet().marksAvailable();
         EXPECT_EQ(driver.text("marks"), QString("0 of %1 marks").arg(available)) << "as they were marked";
         EXPECT_EQ(driver.focused(), "checknsave");
     },
     "begin"},
    {"analysis", registeredThen({"foundation"}), "choices.summary", "loadingbar2", expectPanel,
     "skillslists"},
    {"question of the day", registeredThen({"higher"}), "qutoday", "loadingbar2", expectPanel, "twtinput1"},
};

// What a wait says, as it is shown and as a screen reader reads it.
QString words(const Driver& driver, const QString& path) {
    QQuickItem* const item = driver.find(path);
    if (!item) return path + " is not in sight";
    for (QQuickItem* each : item->findChildren<QQuickItem*>()) {
        if (each->property("words").isValid()) return each->property("words").toString();
    }
    return item->property("words").isValid() ? item->property("words").toString() : driver.text(path);
}

struct SlowService : Driver, testing::WithParamInterface<Wait> {};

TEST_P(SlowService, EscapeEndsAWaitAsAFailure) {
    const Wait& held = GetParam();
    ASSERT_NO_FATAL_FAILURE(held.reach(*this));
    web.holdReplies();
    tap(held.button);
    wait(1s);
    EXPECT_THAT(words(*this, held.words).toStdString(), testing::Not(testing::HasSubstr(stopHint)));
    settle();
    EXPECT_THAT(words(*this, held.words).toStdString(), testing::HasSubstr(stopHint)) << "after a while";
    EXPECT_EQ(focused(), held.keyboard);
    EXPECT_TRUE(ringInSight(*application->window().activeFocusItem()));
    // The Tab key takes it somewhere that shows it, and Escape ends the wait wherever it is.
    key(Qt::Key_Tab);
    const QQuickItem* tabbed = application->window().activeFocusItem();
    ASSERT_TRUE(tabbed);
    EXPECT_TRUE(tabbed->inherits("QQuickTextInput") || ringInSight(*tabbed)) << focused().toStdString();

    key(Qt::Key_Escape);
    wait(1s);
    held.expect(*this);
    const int after = screen();
    web.releaseReplies();
    settle();
    EXPECT_EQ(screen(), after) << "the late reply is dropped";
}

constexpr auto caseName = [](const auto& info) { return testName(info.param.name); };

// A reply that comes after the wait has taken the keyboard lets it go where the reply leads, as a quick one
// does.
TEST_P(SlowService, AWaitGivesTheKeyboardOnAsItsReplyComes) {
    const Wait& held = GetParam();
    ASSERT_NO_FATAL_FAILURE(held.reach(*this));
    web.holdReplies();
    tap(held.button);
    settle();
    ASSERT_EQ(focused(), held.keyboard);
    web.releaseReplies();
    settle();
    EXPECT_EQ(focused(), held.after);
    QQuickItem* const item = application->window().activeFocusItem();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->inherits("QQuickTextInput") || ringInSight(*item));
}

// How opaque the item is drawn, with all that holds it.
double opacityInSight(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem()) opacity *= item->opacity();
    return opacity;
}

bool within(const QQuickItem* item, const QQuickItem* holder) {
    return holder && (item == holder || holder->isAncestorOf(item));
}

// Where a text's words are drawn in its item.
QRectF inkOf(const QQuickItem* text) {
    const double width = std::min(text->width(), text->property("contentWidth").toDouble());
    const double height = std::min(text->height(), text->property("contentHeight").toDouble());
    const int alignment = text->property("horizontalAlignment").toInt();
    const double left = alignment == Qt::AlignHCenter ? (text->width() - width) / 2
                        : alignment == Qt::AlignRight ? text->width() - width
                                                      : 0;
    const double top =
        text->property("verticalAlignment").toInt() == Qt::AlignVCenter ? (text->height() - height) / 2 : 0;
    return text->mapRectToScene({left, top, width, height});
}

bool isA(const QQuickItem* item, const char* qmlType) {
    for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
        if (QByteArray(type->className()).startsWith(qmlType)) return true;
    }
    return false;
}

bool isControl(const QQuickItem* item) {
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
           isA(item, "Pressable_QMLTYPE");
}

bool inDialog(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (isA(item, "Dialog_QMLTYPE")) return true;
    }
    return false;
}

// While a request is awaited, its words cover no words that the student can read there, and every control
// in sight that takes no press looks it and takes none, while every one that does take one looks it too.
// The wait holds the keyboard, so nothing else in sight may take a press meanwhile: one that only the mouse
// could reach would be closed to a student who works by the keyboard.
TEST_P(SlowService, AWaitCoversNoWordsAndWhatItHoldsStillLooksIt) {
    const Wait& held = GetParam();
    ASSERT_NO_FATAL_FAILURE(held.reach(*this));
    web.holdReplies();
    tap(held.button);
    settle();  // long enough for the words to say how to stop waiting too
    picture(QString::fromStdString("wait " + testName(held.name)));
    const QQuickItem* const awaited = application->window().activeFocusItem();
    ASSERT_EQ(focused(), held.keyboard);
    const QRectF words = awaited->mapRectToScene(awaited->boundingRect());
    // What the veil holds, when it catches presses, a dialog in front hides from the student too; a wait
    // alone leaves it in sight, and it must look closed.
    const QQuickItem* const beneath = [&] {
        const std::function<const QQuickItem*(const QQuickItem*)> search = [&](const QQuickItem* item) {
            if (item->objectName() == "beneathveil") return item;
            for (const QQuickItem* child : item->childItems()) {
                if (const QQuickItem* found = search(child)) return found;
            }
            return static_cast<const QQuickItem*>(nullptr);
        };
        return search(application->window().contentItem());
    }();
    ASSERT_TRUE(beneath);
    const bool veilCatches = !beneath->isEnabled() && inDialog(awaited);

    std::vector<QQuickItem*> frozen;
    std::vector<std::string> live;
    const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
        if (!item->isVisible() || opacityInSight(item) < 0.05) return;
        const bool hidden = veilCatches && within(item, beneath);
        const std::string name = item->objectName().toStdString();
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && !hidden &&
            !within(item, awaited) && !within(awaited, item) && item->objectName() != "errorlogin") {
            EXPECT_FALSE(words.intersects(inkOf(item)))
                << "the wait covers \"" << item->property("text").toString().toStdString() << "\"";
        }
        if (isControl(item)) {
            const bool looksFrozen = hidden || opacityInSight(item) <= 0.5;
            EXPECT_EQ(!item->isEnabled(), looksFrozen)
                << name << (looksFrozen ? " looks frozen but is not" : " looks live but takes no press");
            if (!item->isEnabled()) frozen.push_back(item);
            // A marked answer is only read, and looks it.
            const bool takesInput = item->isEnabled() && !item->property("readOnly").toBool();
            if (takesInput && !hidden && !within(item, awaited)) live.push_back(name);
        }
        for (QQuickItem* child : item->childItems()) look(child);
    };
    look(application->window().contentItem());
    EXPECT_THAT(live, testing::IsEmpty()) << "live while the wait holds the keyboard";

    // Pressed anyway, nothing that it holds does anything.
    const auto sent = web.sent.size();
    for (const QQuickItem* item : frozen) {
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        if (!application->window().contentItem()->contains(centre)) continue;
        QTest::mouseClick(&application->window(), Qt::LeftButton, {}, centre);
    }
    wait(Duration(100));
    EXPECT_EQ(web.sent.size(), sent);
    EXPECT_EQ(focused(), held.keyboard);
}

INSTANTIATE_TEST_SUITE_P(Waits, SlowService, testing::ValuesIn(waits), caseName);

// The way out is closed while the marks are on their way; Escape is the way, and its panel says what Main
// menu would lose.
TEST_F(Driver, BackWaitsForTheSave) {
    practise(*this);
    answerRightly();
    web.holdReplies();
    tabTo("checknsave");
    key(Qt::Key_Return);
    for (int presses = 0; presses < 6; ++presses) {
        key(Qt::Key_Tab);
        EXPECT_NE(focused(), "backtomenu");
    }
    tap("backtomenu");
    settle();
    EXPECT_EQ(screen(), 21);
    EXPECT_FALSE(shows("errormessage"));

    web.releaseReplies();
    settle();
    EXPECT_EQ(text("begin"), "Next Question");
    click("backtomenu");
    EXPECT_EQ(screen(), unitOf(Tier::Higher, 1).introScreen);
    EXPECT_EQ(text("begin"), "Resume") << "the marks were saved";
}

// A question whose marks are shown but not saved, after a failed save and Back to question: every way out of
// it saves them first, or says that they are not saved.
struct WayOut {
    const char* name;
    std::function<void(Driver&)> take;
    std::function<void(Driver&)> expect;
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

void expectMarkedSheet(Driver& driver) {
    EXPECT_EQ(driver.screen(), 21);
    EXPECT_FALSE(driver.shows("errormessage"));
    const int available = driver.attempt().sheet().marksAvailable();
    EXPECT_EQ(driver.text("marks"), QString("%1 of %1 marks").arg(available)) << "as they were marked";
}

void expectNotSaved(Driver& driver) {
    EXPECT_EQ(driver.screen(), 21);
    EXPECT_THAT(driver.text("errormessage").toStdString(),
                testing::HasSubstr("Your answers may not be saved"));
    EXPECT_EQ(driver.web.endpoints().size(), 1) << "tried again";
    driver.key(Qt::Key_Escape);
    driver.settle();
    expectMarkedSheet(driver);
    EXPECT_EQ(driver.focused(), "checknsave");
}

const WayOut waysOut[] = {
    {"Back, once the service answers again", [](Driver& driver) { driver.click("backtomenu"); },
     [](Driver& driver) {
         EXPECT_EQ(driver.screen(), unitOf(Tier::Higher, 1).introScreen);
         EXPECT_EQ(driver.text("begin"), "Resume") << "the marks were saved on the way";
     }},
    {"Back by the keyboard, while the service still fails",
     [](Driver& driver) {
         driver.web.failNext();
         driver.tabTo("backtomenu");
         driver.key(Qt::Key_Return);
         driver.settle();
     },
     expectNotSaved},
    {"Back, while the service hangs, and Escape", [](Driver& driver) { driver.giveUpOn("backtomenu"); },
     expectNotSaved},
    {"Escape",
     [](Driver& driver) {
         driver.key(Qt::Key_Escape);
         driver.settle();
     },
     expectMarkedSheet},
    {"Notes, and Escape",
     [](Driver& driver) {
         driver.tabToAndPress("usefulnotes");
         driver.key(Qt::Key_Escape);
         driver.settle();
     },
     expectMarkedSheet},
    {"Main menu on the panel, which says that it leaves the marks",
     [](Driver& driver) {
         driver.web.failNext();
         driver.click("backtomenu");
         EXPECT_THAT(driver.text("errormessage").toStdString(),
                     testing::HasSubstr("Main menu may leave this question unsaved"));
         driver.click("errormenu");
     },
     [](Driver& driver) { EXPECT_EQ(driver.screen(), screens::mainMenu); }},
};

struct Unsaved : Driver, testing::WithParamInterface<WayOut> {
    Unsaved() {
        practise(*this);
        answerRightly();
        web.failNext();
        click("checknsave");
        key(Qt::Key_Escape);  // Back to question
        settle();
        web.sent.clear();
    }
};

TEST_P(Unsaved, EveryWayOutSavesTheMarksOrSaysThatItCannot) {
    GetParam().take(*this);
    GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, Unsaved, testing::ValuesIn(waysOut), caseName);

// The ways on, Summary and Next Question, wait for the marks to be kept.
TEST_F(Unsaved, OffersNoWayOnUntilTheMarksAreSaved) {
    QStringList stops;
    for (int presses = 0; presses < 12; ++presses) {
        key(Qt::Key_Tab);
        stops << focused();
    }
    EXPECT_THAT(stops, testing::IsSupersetOf({"backtomenu", "usefulnotes", "checknsave"}));
    EXPECT_THAT(stops, testing::Not(testing::Contains("summary")));
    EXPECT_THAT(stops, testing::Not(testing::Contains("begin")));
    EXPECT_FALSE(shows("summary"));
    EXPECT_FALSE(shows("begin"));
}

// A try that had no answer may still have gone through. Tried again, in the same window or a new one, the
// account's own details log in to the account that it made, and say what stands where the retry changed
// something; another password is told the truth about the taken user ID. Only one account is ever made.
struct Retry {
    const char* name;
    std::function<void(Driver&)> fillIn;  // on the registration screen, for the first try
    std::function<void(Driver&)> change;  // before the second
    const char* line;                     // what the form's line then says
    const char* hint = nullptr;           // and beneath it, if the retry is refused
    const char* panel = nullptr;          // or what it is told as it logs in, if anything
};

void fillInImportedAccount(Driver& driver) {
    driver.click("yescirclering");
    driver.fill("schoolb", "Hill School");
    driver.fill("useridb", "Ada");
    driver.fill("passwordidb", "engine");
    driver.fill("classnameb", "11B");
}

std::function<void(Driver&)> refilled(const QString& box, const QString& text) {
    return [box, text](Driver& driver) { driver.fill(box, text); };
}

// The same details again, from a window started afresh, which knows nothing of the first try.
std::function<void(Driver&)> inANewWindow(std::function<void(Driver&)> fillIn) {
    return [fillIn](Driver& driver) {
        driver.restart();
        driver.click("createnew");
        fillIn(driver);
    };
}

void completeAda(Driver& driver) {
    importAda(driver);
    fillInImportedAccount(driver);
}

constexpr auto taken = "This user ID is taken.";
constexpr auto confirmed = "Details confirmed. Logging in.";
// The window knows that her try from this form had no answer, though not whether it made the account.
constexpr auto mayHaveMadeIt =
    "Your last try had no answer, but it may have made this account: press Back and log in with the password "
    "you gave then. If the user ID is not yours, choose another.";

const Retry retries[] = {
    {"a new account", [](Driver& driver) { fillInNewAccount(driver); }, [](Driver&) {}, confirmed},
    {"a new account from a new window", [](Driver& driver) { fillInNewAccount(driver); },
     inANewWindow([](Driver& driver) { fillInNewAccount(driver); }), confirmed},
    {"a new account with another password", [](Driver& driver) { fillInNewAccount(driver); },
     refilled("passwordid", "kite"), taken, mayHaveMadeIt},
    {"a new account with another class", [](Driver& driver) { fillInNewAccount(driver); },
     refilled("classname", "10F"), confirmed, nullptr,
     "Your account was made earlier. You are logged in to it. It keeps the class 11B that it was given then. "
     "You can change it in your profile, from the main menu."},
    {"a new account with another class and exam year", [](Driver& driver) { fillInNewAccount(driver); },
     [](Driver& driver) {
         driver.fill("classname", "10F");
         driver.fill("examyear", "2028");
     },
     confirmed, nullptr,
     "Your account was made earlier. You are logged in to it. It keeps the class 11B and the exam year 2027 "
     "that it was given then. You can change them in your profile, from the main menu."},
    {"an account that the school made", completeAda, [](Driver&) {}, "Account updated. Logging in."},
    {"an account that the school made, from a new window", completeAda, inANewWindow(fillInImportedAccount),
     "Account updated. Logging in."},
    {"an account that the school made, with another class", completeAda, refilled("classnameb", "10F"),
     confirmed, nullptr,
     "Your account was completed earlier. You are logged in to it. It keeps the class 11B that it was given "
     "then. You can change it in your profile, from the main menu."},
    // An account that the school made keeps its password, which another one does not reach.
    {"an account that the school made, with another password", completeAda, refilled("passwordidb", "kite"),
     "Account not recognised. Please try again."},
    {"another student's account",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"logout", "yesbutton", "createnew"});
         fillInNewAccount(driver, "a different password");
     },
     [](Driver&) {}, taken, mayHaveMadeIt},
};

void PrintTo(const Retry& retry, std::ostream* out) {
    *out << retry.name;
}

struct GivenUp : Driver, testing::WithParamInterface<std::tuple<Retry, Unanswered>> {};

TEST_P(GivenUp, TheSameAccountIsReachedOnceAndEveryWordIsTrue) {
    const auto& [retry, unanswered] = GetParam();
    click("createnew");
    ASSERT_NO_FATAL_FAILURE(retry.fillIn(*this));
    unanswered.send(*this);
    EXPECT_EQ(text("errorlogin"), unanswered.line);

    retry.change(*this);
    const auto sentBefore = web.sent.size();
    tap("createnew");
    awaitReplies();
    EXPECT_EQ(text("errorlogin"), retry.line);
    settle();
    EXPECT_EQ(web.sent.size(), sentBefore + 1) << "only what she sent, and no login on her behalf";
    if (!retry.panel && screen() == screens::registration) {
        EXPECT_EQ(text("hint"), retry.hint ? retry.hint : "");
        EXPECT_EQ(screen(), screens::registration);
        EXPECT_FALSE(shows("errormessage")) << "nothing offers the account";
        click("backbutton");
    } else {
        if (retry.panel) {
            EXPECT_EQ(text("errormessage"), retry.panel);
            click("errordismiss");
        } else {
            EXPECT_FALSE(shows("errormessage"));
        }
        ASSERT_EQ(screen(), screens::mainMenu) << text("errorlogin").toStdString();
        click("editprofile");
        EXPECT_EQ(text("information.userid"), "Ada") << "logged in to it";
        click({"closebutton", "logout", "yesbutton"});
    }
    EXPECT_EQ(column(*this, "SELECT user_id || ',' || class_name FROM students"), "Ada,11B;")
        << "one account, with the class that the first try gave";
    logIn("Hill School", "Ada", "engine");
    EXPECT_EQ(screen(), screens::mainMenu) << "the first try's password";
}

INSTANTIATE_TEST_SUITE_P(Retries, GivenUp,
                         testing::Combine(testing::ValuesIn(retries), testing::ValuesIn(unansweredWays)),
                         [](const auto& info) {
                             return testName(std::string(std::get<0>(info.param).name) + " " +
                                             std::get<1>(info.param).name);
                         });

}  // namespace
}  // namespace tickmark
