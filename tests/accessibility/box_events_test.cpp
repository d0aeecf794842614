// What a screen reader hears of each change made in a text box, of every kind, as the window sends it to the
// platform: each change once, as what went and what came, in the mask where the box hides its typing, and
// each move of the caret once.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "accessibility/listening.h"
#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {
namespace {

// Each change of a text, as "+12" for two characters that came, "-3" for one that went and "-23+4" for both
// at once, each move of the caret, as "@2", and each change of the selection, as "[1, 3]" for the second and
// third characters and "[]" for none; "elsewhere" for any of another object than the box typed in.
QStringList heard;
const QObject* listenedTo = nullptr;

void listen(QAccessibleEvent* event) {
    QString what;
    switch (event->type()) {
        case QAccessible::TextInserted:
            what = "+" + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            break;
        case QAccessible::TextRemoved:
            what = "-" + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
            break;
        case QAccessible::TextUpdated: {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            what = "-" + updated->textRemoved() + "+" + updated->textInserted();
            break;
        }
        case QAccessible::TextCaretMoved:
            what = QString("@%1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
            break;
        case QAccessible::TextSelectionChanged: {
            const auto* selected = static_cast<QAccessibleTextSelectionEvent*>(event);
            what = selected->selectionStart() == selected->selectionEnd()
                       ? "[]"
                       : QString("[%1, %2]").arg(selected->selectionStart()).arg(selected->selectionEnd());
            break;
        }
        default: return;
    }
    heard << (event->object() == listenedTo ? what : "elsewhere " + what);
}

using Act = std::function<void(Driver&)>;

struct BoxKind {
    const char* kind;
    Act reach;  // leaves the keyboard in the box, which is empty
    bool hidesTyping;
};

// Each case starts again with the same accounts, so each needs one of its own.
void registerAnotherStudent(Driver& driver) {
    static int students = 0;
    driver.registerStudent(QString("Ada%1").arg(++students));
}

const Act openTheProfile = [](Driver& driver) {
    registerAnotherStudent(driver);
    driver.click("editprofile");
};

// Into a box on the screen that `open` leads to, emptied as the student would.
Act emptied(Act open, const QString& path) {
    return [open, path](Driver& driver) {
        open(driver);
        driver.tap(path);
        driver.key(Qt::Key_A, Qt::ControlModifier);
        driver.key(Qt::Key_Backspace);
    };
}

const Act onTheLoginScreen = [](Driver&) {};
const Act inRegistration = [](Driver& driver) { driver.click({"createnew", "nocirclering"}); };
const Act inTheExistingAccount = [](Driver& driver) { driver.click({"createnew", "yescirclering"}); };
const Act atAQuestion = [](Driver& driver) {
    registerAnotherStudent(driver);
    auto chosen = std::make_shared<Draw>(7);
    const Question& mean = inspect::questionCalled("F1.1");
    driver.application->questions = [&mean, chosen](const Question&) {
        return std::make_shared<Attempt>(setQuestionAlone(mean, *chosen));
    };
    driver.application->session.testChoice = TestMode::Practice;
    driver.application->shell.goTo(mean.screen);
    driver.settle();
};
const Act inTheSuggestion = [](Driver& driver) {
    registerAnotherStudent(driver);
    driver.click("suggestion");
};

const BoxKind boxKinds[] = {
    {"an answer box", emptied(atAQuestion, "mmmrinput1"), false},
    {"the login's user ID", emptied(onTheLoginScreen, "userid"), false},
    {"the login's password", emptied(onTheLoginScreen, "passwordid"), true},
    {"a new account's school", emptied(inRegistration, "school"), false},
    {"an existing account's password", emptied(inTheExistingAccount, "passwordidb"), true},
    {"the profile's class", emptied(openTheProfile, "information.classname"), false},
    {"the profile's password", emptied(openTheProfile, "information.passwordid"), true},
    {"the suggestion", emptied(inTheSuggestion, "suggestion"), false},
};

// A key at a time, with the window left to do all that each key makes it do, as keys come from a keyboard.
void typeKeys(Driver& driver, const QString& digits) {
    for (const QChar digit : digits) driver.key(static_cast<Qt::Key>(digit.unicode()));
}

struct Way {
    const char* way;
    const char* before;  // typed first, and not listened to
    Act act;
    const char* after;
    QStringList told;        // by a box that shows its text
    QStringList toldMasked;  // by one that hides it, which tells how many characters, never which
};

const Way ways[] = {
    {"typing",
     "",
     [](Driver& driver) { typeKeys(driver, "123"); },
     "123",
     {"+1", "@1", "+2", "@2", "+3", "@3"},
     {"+•", "@1", "+•", "@2", "+•", "@3"}},
    {"BackSpace twice",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_Backspace);
         driver.key(Qt::Key_Backspace);
     },
     "1",
     {"-3", "@2", "-2", "@1"},
     {"-•", "@2", "-•", "@1"}},
    {"Delete at the start",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_Home);
         driver.key(Qt::Key_Delete);
     },
     "23",
     {"@0", "-1"},
     {"@0", "-•"}},
    {"a paste",
     "123",
     [](Driver& driver) {
         QGuiApplication::clipboard()->setText("45");
         driver.key(Qt::Key_V, Qt::ControlModifier);
     },
     "12345",
     {"+45", "@5"},
     {"+••", "@5"}},
    {"typing over a selection",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_Left, Qt::ShiftModifier);
         driver.key(Qt::Key_Left, Qt::ShiftModifier);
         typeKeys(driver, "4");
     },
     "14",
     {"@2", "[2, 3]", "@1", "[1, 3]", "-23+4", "@2", "[]"},
     {"@2", "[2, 3]", "@1", "[1, 3]", "-•", "@2", "[]"}},
    {"all chosen, then Delete",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_A, Qt::ControlModifier);
         driver.key(Qt::Key_Delete);
     },
     "",
     {"[0, 3]", "-123", "@0", "[]"},
     {"[0, 3]", "-•••", "@0", "[]"}},
    {"all chosen, then the choice let go",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_A, Qt::ControlModifier);
         driver.key(Qt::Key_Right);
     },
     "123",
     {"[0, 3]", "[]"},
     {"[0, 3]", "[]"}},
    // What is typed stays: nothing changes, so nothing is told.
    {"Tab away and Shift+Tab back",
     "123",
     [](Driver& driver) {
         driver.key(Qt::Key_Tab);
         driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
     },
     "123",
     {},
     {}},
};

class BoxEvents : public Listening {
protected:
    BoxEvents() : Listening(listen) {}
    ~BoxEvents() override {
        heard.clear();
        listenedTo = nullptr;
    }

    QPointer<QQuickItem> typingBox() const { return application->window().activeFocusItem(); }
};

TEST_F(BoxEvents, TellEachChangeOnce) {
    for (const BoxKind& box : boxKinds) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(box.kind) + ", " + way.way);
            box.reach(*this);
            const QPointer<QQuickItem> input = typingBox();
            ASSERT_TRUE(input && input->property("text").toString().isEmpty());
            typeKeys(*this, way.before);
            settle();
            heard.clear();
            listenedTo = input;
            way.act(*this);
            settle();

            EXPECT_EQ(heard, box.hidesTyping ? way.toldMasked : way.told);
            EXPECT_EQ(input->property("text").toString(), way.after);
            EXPECT_EQ(typingBox(), input);
            restart();
        }
    }
}

// What the application does to a box is told as the student's own changes are: a key that it turns away is no
// change, and a box that it empties tells what went.
TEST_F(BoxEvents, TellWhatTheApplicationChanged) {
    struct Case {
        const char* what;
        Act reach;
        const char* before;
        Act act;
        QStringList told;
    };
    const Case cases[] = {
        {"a letter where a number goes",
         emptied(atAQuestion, "mmmrinput1"),
         "12",
         [](Driver& driver) { driver.key(Qt::Key_A); },
         {}},
        {"a profile filled in as it opens",
         registerAnotherStudent,
         "",
         [](Driver& driver) { driver.click("editprofile"); },
         {}},
        {"a refused login",
         emptied([](Driver& driver) { driver.fill("userid", "Nobody"); }, "passwordid"),
         "123",
         [](Driver& driver) { driver.click("logingo"); },
         {"-•••", "@0"}},
        // The boxes of the form that goes are emptied for the one that comes.
        {"the other form chosen",
         emptied(inRegistration, "school"),
         "123",
         [](Driver& driver) { driver.click("yescirclering"); },
         {"-123", "@0"}},
        // As in a window that was made before the reader started: the change is first heard from Qt.
        {"the other form chosen, in a box that no reader has asked of",
         emptied(inRegistration, "school"),
         "123",
         [](Driver& driver) {
             QAccessibleInterface* box =
                 QAccessible::queryAccessibleInterface(driver.application->window().activeFocusItem());
             QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(box));
             driver.click("yescirclering");
         },
         {"-123"}},
        // The answer already chosen changes nothing, and the box keeps what was typed.
        {"the chosen form chosen again",
         emptied(inRegistration, "school"),
         "123",
         [](Driver& driver) { driver.click("nocirclering"); },
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.reach(*this);
        listenedTo = typingBox();
        typeKeys(*this, each.before);
        settle();
        heard.clear();
        each.act(*this);
        settle();
        EXPECT_EQ(heard, each.told);
        restart();
    }
}

}  // namespace
}  // namespace tickmark
