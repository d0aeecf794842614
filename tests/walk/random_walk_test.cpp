// Clicks and keys come in the middle of fades, and replies fail, come late or make no sense.
#include <QtTest/qtestmouse.h>
#include <QQuickItem>
#include <QQuickWindow>

#include "sheet/attempt.h"
#include "support/driver.h"

namespace tickmark {
namespace {

// Whatever is in sight and can be pressed.
void collectButtons(QQuickItem* item, bool enabledOnly, QList<QQuickItem*>& buttons) {
    // Leaves out everything inside a hidden item as well.
    if (!item->isVisible()) return;
    // Finds a button by its signal and not by its type. The signature has to match exactly, so a
    // MouseArea, whose clicked carries an event, is passed over.
    const bool pressable = item->metaObject()->indexOfSignal("clicked()") >= 0;
    if (pressable && (item->isEnabled() || !enabledOnly)) buttons << item;
    for (QQuickItem* child : item->childItems()) collectButtons(child, enabledOnly, buttons);
}

struct RandomWalk : Driver, testing::WithParamInterface<int> {
    RandomWalk() {
        // The capture copies the old source before the new one takes its place; otherwise the
        // function would call itself.
        application->questions = [this, source = application->questions](const Question& question) {
            const auto attempt = source(question);
            const int position = application->session.test.position();
            // Position 1 means a new test, so the marks of the last one are forgotten.
            if (position == 1) marksAsked.clear();
            // Kept by position, so a question asked again at the same place replaces its entry and
            // is not counted twice.
            marksAsked[position] = attempt->sheet().marksAvailable();
            return attempt;
        };
    }

    QList<QQuickItem*> buttons(bool enabledOnly) const {
        QList<QQuickItem*> found;
        collectButtons(application->window().contentItem(), enabledOnly, found);
        return found;
    }

    // From 0 to count − 1. The count must not be zero, so callers check for an empty list first.
    int pick(qsizetype count) { return static_cast<int>(random() % count); }

    void clickAnything() {
        // One time in four, disabled buttons are candidates too, to try clicks that should do
        // nothing.
        const QList<QQuickItem*> candidates = buttons(pick(4) > 0);
        if (candidates.isEmpty()) return;
        const QQuickItem* item = candidates[pick(candidates.size())];
        // Favour the way on over the way back, or no test would ever end.
        for (const QString wayOn : {"updatebutton", "checknsave", "begin"}) {
            // Each button in sight takes over with a chance of 3 in 4 for updatebutton and 7 in 8
            // for the others. A later one in the list overrides an earlier one.
            if (shows(wayOn) && find(wayOn)->isEnabled() && pick(wayOn == "updatebutton" ? 4 : 8) != 0)
                item = find(wayOn);
        }
        if (item->objectName() == "backtomenu" && pick(5) != 0) return;
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        // An item can count as visible and still lie beyond the window's right edge, where no
        // click could reach it.
        if (centre.x() < application->window().width())
            QTest::mouseClick(&application->window(), Qt::LeftButton, {}, centre);
    }

    void doAnything() {
        constexpr std::array keys{Qt::Key_Tab,   Qt::Key_Tab,    Qt::Key_Backtab,
                                  Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};
        constexpr std::array garbled{"var1=1&success=maybe", "<html>Please log in</html>", "", "var1=,,,%ZZ"};
        // Of 40 equal chances, 1 spoils a reply, 2 type, 7 press a key and 30 click.
        const int choice = pick(40);
        if (choice == 0) {
            pick(2) ? web.failNext() : web.answerNext(garbled[pick(garbled.size())]);
        } else if (choice < 3) {
            // Up to four characters in a row from any place in the string, so halves of numbers
            // such as "-1." turn up, and sometimes nothing.
            type(QString("-1.50x/^").mid(pick(8), pick(5)));
        } else if (choice < 10) {
            key(keys[pick(keys.size())]);
        } else {
            clickAnything();
        }
    }

    // Holds only at rest, once replies are released and fades are over. Something must be enabled,
    // the background must be faded exactly when a box lies over it, and a loading bar may remain
    // only behind an error message.
    void expectAWayOn() {
        ASSERT_FALSE(buttons(true).isEmpty());
        ASSERT_EQ(shows("fadedbackground"),
                  shows("closebutton") || shows("nobutton") || shows("errormessage"));
        ASSERT_TRUE(shows("errormessage") || !(shows("loadingbar") || shows("loadingbar2")));
    }

    // The score's total has to equal the marks of the questions handed out, so one counted twice
    // or left out after a failed reply shows up here.
    void expectEachQuestionCountedOnce() {
        int asked = 0;
        for (const auto& [position, marks] : marksAsked) asked += marks;
        EXPECT_EQ(application->session.test.score().total, asked);
    }

    // Every choice is drawn from here, so a seed always gives the same series of numbers.
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::map<int, int> marksAsked;  // by position in the test
};

TEST_P(RandomWalk, AlwaysLeavesAWayOn) {
    std::set<int> visited;
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step << ", screen " << screen());
        if (step % 10 == 0) {
            // Late replies are let in and fades finished before the check, which would otherwise
            // catch the screen halfway through a change.
            web.releaseReplies();
            settle();
            ASSERT_NO_FATAL_FAILURE(expectAWayOn());
            // The walk may have changed the password, so it comes back as someone new.
            if (screen() < screens::mainMenu) {
                web.dropScript();
                application->shell.goTo(screens::login);
                settle();
                // The step number makes each name new within a walk.
                registerStudent(QString("Walker %1").arg(step));
            }
            // Tests lie three clicks deep, where chance alone seldom goes.
            if (step % 100 == 0) {
                // Closes a box that may still be open, before the jump to the menu.
                key(Qt::Key_Escape);
                settle();
                application->shell.goTo(screens::mainMenu);
                settle();
                click({pick(2) ? "higher" : "foundation", "taketest", "fivequick"});
            }
        }
        // Held before the action, so that any reply it causes comes late.
        web.holdReplies();
        doAnything();
        wait(Duration(pick(1400)));
        awaitReplies();
        // Half the time the replies stay held, and further actions fall before they arrive, until
        // the next check at the latest.
        if (pick(2) == 0) web.releaseReplies();
        if (screen() == screens::results) expectEachQuestionCountedOnce();
        visited.insert(screen());
    }
    // Guards the test itself: a walk stuck on a few screens would pass every check above.
    EXPECT_GT(visited.size(), 20U) << "the walk went nowhere";
    EXPECT_TRUE(visited.contains(screens::results)) << "the walk finished no test";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Values(1, 2, 3));

}  // namespace
}  // namespace tickmark
