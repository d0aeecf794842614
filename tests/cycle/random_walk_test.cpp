/*
 * Presses buttons at random for a thousand steps while replies are held, failed or garbled, and
 * checks at every tenth step that the student can still go on. A recursive search of the item tree
 * supplies the candidates, and one seeded generator makes the choices, so a seed gives the same
 * run of draws. Before each check the replies are let go and the window settles, since the checks
 * hold for a screen at rest and not for one in mid-fade.
 */
#include <QtTest/qtestmouse.h>
#include <QQuickItem>
#include <QQuickWindow>

#include "support/driver.h"
#include "support/plain_questions.h"

namespace tickmark {
namespace {

// Whatever is in sight and can be pressed, but for the ways out of the student's login.
void collectButtons(QQuickItem* item, bool enabledOnly, QList<QQuickItem*>& buttons) {
    // Returning here skips the children as well, so nothing inside a hidden item is collected.
    if (!item->isVisible() || QStringList{"logout", "editprofile"}.contains(item->objectName())) return;
    const bool pressable = item->metaObject()->indexOfSignal("clicked()") >= 0;
    if (pressable && (item->isEnabled() || !enabledOnly)) buttons << item;
    for (QQuickItem* child : item->childItems()) collectButtons(child, enabledOnly, buttons);
}

struct RandomWalk : Driver, testing::WithParamInterface<int> {
    QList<QQuickItem*> buttons(bool enabledOnly) const {
        QList<QQuickItem*> found;
        collectButtons(application->window().contentItem(), enabledOnly, found);
        return found;
    }

    // The count must be above zero, which clickAnything() ensures by returning early on an empty
    // list.
    int pick(qsizetype count) { return static_cast<int>(random() % count); }

    void clickAnything() {
        const QList<QQuickItem*> candidates = buttons(pick(4) > 0);
        if (candidates.isEmpty()) return;
        // The last is often the way on, which a long list would otherwise drown.
        const QQuickItem* item = pick(4) == 0 ? candidates.last() : candidates[pick(candidates.size())];
        // The click goes to a point in the window, so an item lying on top of the chosen one
        // receives it.
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        if (centre.x() < application->window().width())
            QTest::mouseClick(&application->window(), Qt::LeftButton, {}, centre);
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

// Presses come in the middle of fades, and replies fail, come late or make no sense.
TEST_P(RandomWalk, AlwaysLeavesAWayOn) {
    application->questions = plainQuestion;
    registerStudent();
    web.holdReplies();
    for (int step = 0; step < 1000; ++step) {
        switch (pick(40)) {
            case 0: pick(2) ? web.failNext() : web.answerNext("var1=1&success=maybe"); break;
            case 1: key(Qt::Key_Escape); break;
            default: clickAnything();
        }
        wait(Duration(pick(900)));
        awaitReplies();
        if (pick(2) == 0) {
            web.releaseReplies();
            web.holdReplies();
        }
        if (step % 10 != 0) continue;

        web.releaseReplies();
        settle();
        web.holdReplies();
        ASSERT_FALSE(buttons(true).isEmpty()) << "stuck on screen " << screen() << " at step " << step;
        const bool dialog = shows("closebutton") || shows("errormessage");
        // The veil must be there exactly when a dialog is; one left behind would keep catching
        // presses.
        ASSERT_EQ(shows("fadedbackground"), dialog) << "on screen " << screen() << " at step " << step;
        ASSERT_TRUE(shows("errormessage") || !(shows("loadingbar") || shows("loadingbar2"))) << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Values(1, 2));

}  // namespace
}  // namespace tickmark
