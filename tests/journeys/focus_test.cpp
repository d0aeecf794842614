// Wherever the student arrives, by keyboard alone, the keyboard is on the first box or the main action, or
// on what she left where she comes back, in sight and ringed, and it is what a screen reader is told has the
// focus.
#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "support/driver.h"
#include "support/plain_questions.h"

namespace tickmark {
namespace {

// Odd questions open with a box, and even ones with a choice.
std::shared_ptr<Attempt> boxOrChoice(const Question& question) {
    return question.number % 2 == 1 ? plainQuestion(question) : choiceQuestion(question);
}

struct Focus : Driver {
    Focus() { application->questions = boxOrChoice; }

    void press(const QString& name) { ASSERT_NO_FATAL_FAILURE(tabToAndPress(name)); }

    void openFirstQuestionOfAUnit() {
        registerStudent();
        for (const char* name : {"higher", "specific", "stats", "begin"}) press(name);
    }

    void expectFocusOn(const QString& name) {
        SCOPED_TRACE("on screen " + std::to_string(screen()) + ", expecting " + name.toStdString());
        EXPECT_EQ(focused(), name);
        QQuickItem* const item = application->window().activeFocusItem();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isVisible() && item->isEnabled() && item->opacity() > 0);
        // A box shows the focus by its frame.
        EXPECT_TRUE(item->inherits("QQuickTextInput") || ringInSight(*item));
        // What a screen reader is told has the focus.
        const QAccessibleInterface* told =
            QAccessible::queryAccessibleInterface(&application->window())->focusChild();
        ASSERT_TRUE(told);
        EXPECT_EQ(told->object(), item);
        EXPECT_TRUE(told->state().focused);
        EXPECT_FALSE(told->text(QAccessible::Name).isEmpty());
    }

    // The names that the Tab key visits, from where the focus is, forwards or backwards.
    QStringList tabStops(int count, Qt::KeyboardModifiers modifiers = {}) {
        QStringList stops;
        for (int presses = 0; presses < count; ++presses) {
            key(Qt::Key_Tab, modifiers);
            stops << focused();
        }
        return stops;
    }
};

TEST_F(Focus, EveryArrivalHasTheKeyboard) {
    expectFocusOn("school");
    press("createnew");
    expectFocusOn("yescirclering");
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    settle();
    expectFocusOn("nocirclering");
    EXPECT_EQ(tabStops(7), (QStringList{"school", "userid", "passwordid", "classname", "examyear",
                                        "backbutton", "createnew"}));
    for (const auto& [box, entry] : {std::pair{"school", "Hill School"},
                                     {"userid", "Ada"},
                                     {"passwordid", "engine"},
                                     {"classname", "11B"},
                                     {"examyear", "2027"}}) {
        tabTo(box);
        type(entry);
    }
    press("createnew");
    expectFocusOn("foundation");

    press("logout");
    expectFocusOn("nobutton");
    key(Qt::Key_Escape);
    settle();
    expectFocusOn("logout");
    press("logout");  // and Enter again, as a quick second press would
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(screen(), screens::mainMenu) << "the question that ends the session opens on staying";
    expectFocusOn("logout");

    press("higher");
    press("specific");
    press("stats");
    expectFocusOn("begin");
    key(Qt::Key_Return);
    settle();
    expectFocusOn("box1");
    EXPECT_EQ(tabStops(3), (QStringList{"backtomenu", "usefulnotes", "checknsave"})) << "from the left";
    press("usefulnotes");
    expectFocusOn("notesbody");
    key(Qt::Key_Escape);
    settle();
    expectFocusOn("usefulnotes");
    press("checknsave");
    expectFocusOn("begin");
    key(Qt::Key_Return);
    settle();
    ASSERT_EQ(screen(), 22);
    expectFocusOn("larger2_1");
    press("checknsave");
    press("summary");
    expectFocusOn("summary1higher");
    key(Qt::Key_Return);
    settle();
    expectFocusOn("summary3higher");
    EXPECT_EQ(tabStops(2, Qt::ShiftModifier), (QStringList{"summary2higher", "backtomenu"}));
    press("backtomenu");
    press("backtomenu");
    ASSERT_EQ(screen(), screens::mainMenu);
    expectFocusOn("higher");  // the tier that she left with, though none is chosen now

    press("higher");
    press("taketest");
    press("designtest");
    expectFocusOn("button1");
    press("button2");
    press("updatebutton");
    expectFocusOn("larger2_1");
    press("checknsave");
    press("begin");
    ASSERT_EQ(screen(), screens::results);
    expectFocusOn("backtomenu");
    key(Qt::Key_Return);
    settle();

    press("higher");
    press("summary");
    expectFocusOn("skillslists");
    EXPECT_EQ(tabStops(1, Qt::ShiftModifier), QStringList{"backtomenu"});
    press("skillslists");
    expectFocusOn("summary1higher");
    EXPECT_EQ(tabStops(1, Qt::ShiftModifier), QStringList{"backtomenu"});
}

TEST_F(Focus, TheErrorPanelHasTheKeyboardAndGivesItBack) {
    registerStudent();
    press("higher");
    press("taketest");
    press("designtest");
    press("button1");
    web.failNext();
    press("updatebutton");
    press("checknsave");
    const QQuickItem* panel = find("errormessage");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isAncestorOf(application->window().activeFocusItem()) ||
                panel == application->window().activeFocusItem());
    EXPECT_TRUE(ringInSight(*application->window().activeFocusItem()));
    key(Qt::Key_Return);
    settle();
    expectFocusOn("checknsave");
}

// The panel's "Back to question" means pressing Check and save again, however long the save was awaited.
TEST_F(Focus, BackToAQuestionWhoseSaveFailedIsOnCheckAndSave) {
    openFirstQuestionOfAUnit();
    web.holdReplies();
    web.failNext();
    press("checknsave");
    click("usefulnotes");  // closed while the save is on its way
    web.releaseReplies();
    settle();
    ASSERT_TRUE(shows("errormessage"));
    key(Qt::Key_Return);
    settle();
    expectFocusOn("checknsave");
}

// The wait of a save holds the keyboard with its ring, as every wait does: neither Tab nor Shift+Tab takes it
// to the frozen answers or to Notes, which waits with Back.
TEST_F(Focus, TheWaitOfASaveHoldsTheKeyboard) {
    openFirstQuestionOfAUnit();
    web.holdReplies();
    press("checknsave");
    wait(Duration(500));
    expectFocusOn("loadingbar");
    EXPECT_EQ(tabStops(3), QStringList(3, "loadingbar"));
    EXPECT_EQ(tabStops(3, Qt::ShiftModifier), QStringList(3, "loadingbar"));
    web.releaseReplies();
    settle();
    expectFocusOn("begin");
}

// Of two choices that show one form or the other, only one is a Tab stop, so that the Tab key goes on into
// the form that the choice brought; the arrow keys move between them, and once one is chosen they choose.
TEST_F(Focus, ATwoWayChoiceIsOneTabStop) {
    press("createnew");
    key(Qt::Key_Right);
    settle();
    expectFocusOn("nocirclering");
    EXPECT_FALSE(shows("school")) << "chosen by the arrow alone";
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    settle();
    EXPECT_EQ(tabStops(1), QStringList{"schoolb"});
    type("Hill School");
    EXPECT_EQ(text("schoolb"), "Hill School") << "typed into the form";
    EXPECT_EQ(tabStops(1, Qt::ShiftModifier), QStringList{"yescirclering"});
    for (const auto& [arrow, chosen, form] : {std::tuple{Qt::Key_Down, "nocirclering", "school"},
                                              {Qt::Key_Left, "yescirclering", "schoolb"},
                                              {Qt::Key_Up, "nocirclering", "school"}}) {
        key(arrow);
        settle();
        expectFocusOn(chosen);
        EXPECT_EQ(tabStops(1), QStringList{form});
        key(Qt::Key_Tab, Qt::ShiftModifier);
    }
    EXPECT_EQ(tabStops(2, Qt::ShiftModifier), (QStringList{"createnew", "backbutton"}))
        << "the other choice is no stop";
}

// The menu's tiers are one stop, and so are the two choices of step 2 that bring a step 3; the cards that
// lead straight on are a stop each.
TEST_F(Focus, TheMenusChoicesAreOneStopEach) {
    registerStudent();
    expectFocusOn("foundation");
    key(Qt::Key_Right);
    settle();
    expectFocusOn("higher");
    EXPECT_FALSE(shows("specific")) << "chosen by the arrow alone";
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(tabStops(3), (QStringList{"specific", "qutoday", "summary"}));
    EXPECT_EQ(tabStops(2, Qt::ShiftModifier), (QStringList{"qutoday", "specific"}));
    key(Qt::Key_Left);
    settle();
    expectFocusOn("taketest");
    EXPECT_FALSE(shows("randqu"));
    key(Qt::Key_Space);
    settle();
    EXPECT_EQ(tabStops(3), (QStringList{"qutoday", "summary", "randqu"}));
    EXPECT_EQ(tabStops(4, Qt::ShiftModifier), (QStringList{"summary", "qutoday", "taketest", "higher"}));
    key(Qt::Key_Down);
    settle();
    expectFocusOn("foundation");
    EXPECT_FALSE(shows("randqu")) << "a new tier starts step 2 afresh";
    EXPECT_EQ(tabStops(2), (QStringList{"specific", "qutoday"}));
}

}  // namespace
}  // namespace tickmark
