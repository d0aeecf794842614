// What a page makes of an option only once it shows: the focus ring, wherever the keyboard goes among the
// options; the tick of a ticked box; and, once the page is marked, the ring round each answer that was right.
#include <gmock/gmock.h>

#include <QtTest/qtestkeyboard.h>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/preview.h"
#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {
namespace {

using inspect::questionCalled;
using testing::ElementsAre;
using testing::IsEmpty;

// The item and all that it holds, in the order of the scene.
std::vector<const QQuickItem*> within(const QQuickItem& item) {
    std::vector<const QQuickItem*> items{&item};
    for (const QQuickItem* child : item.childItems())
        std::ranges::copy(within(*child), std::back_inserter(items));
    return items;
}

// The tiles in sight round an option, by how far each stands out beyond it: the focus ring's bands stand
// out 2 and 5, a revealed answer's ring 1.
std::vector<int> ringsRound(const QQuickItem& option) {
    const QRectF bounds = option.mapRectToScene(option.boundingRect());
    std::vector<int> margins;
    for (const QQuickItem* tile : within(option)) {
        if (!tile->inherits("tickmark::Tile") || !tile->isVisible()) continue;
        const QRectF own = tile->mapRectToScene(tile->boundingRect());
        if (own != bounds && own.contains(bounds)) margins.push_back(qRound(bounds.left() - own.left()));
    }
    std::ranges::sort(margins);
    return margins;
}

bool showsTick(const QQuickItem& option) {
    return std::ranges::any_of(within(option), [](const QQuickItem* item) {
        return item->inherits("tickmark::Icon") && item->isVisible();
    });
}

class ShownParts : public testing::Test {
protected:
    static void SetUpTestSuite() { preview = std::make_unique<Preview>(); }
    static void TearDownTestSuite() { preview.reset(); }

    // The options of the question's first part that has any.
    std::vector<std::string> show(const char* name, bool marked = false) {
        const Question& question = questionCalled(name);
        Draw draw(1);
        attempt = std::make_shared<Attempt>(setQuestionAlone(question, draw));
        if (marked) attempt->check();
        preview->showAttempt(question, attempt);
        for (const Part& each : attempt->sheet().parts()) {
            part = &each;
            if (!each.offered().empty()) break;
        }
        std::vector<std::string> names;
        for (const Option& option : part->offered()) names.push_back(option.name);
        return names;
    }

    static const QQuickItem& option(const std::string& name) {
        for (const QQuickItem* item : within(*preview->window().contentItem())) {
            if (item->objectName().toStdString() == name) return *item;
        }
        throw std::invalid_argument("no option " + name);
    }

    static void key(Qt::Key key) {
        QTest::keyClick(&preview->window(), key);
        QCoreApplication::processEvents();
    }

    static std::unique_ptr<Preview> preview;
    std::shared_ptr<Attempt> attempt;
    const Part* part = nullptr;
};

std::unique_ptr<Preview> ShownParts::preview;

TEST_F(ShownParts, TheFocusRingGoesWithTheKeyboard) {
    const std::vector<std::string> options = show("H2.6");
    ASSERT_FALSE(part->takesSeveral());
    EXPECT_THAT(ringsRound(option(options[0])), ElementsAre(2, 5));
    EXPECT_THAT(ringsRound(option(options[1])), IsEmpty());
    key(Qt::Key_Right);
    EXPECT_THAT(ringsRound(option(options[0])), IsEmpty());
    EXPECT_THAT(ringsRound(option(options[1])), ElementsAre(2, 5));
    key(Qt::Key_Left);
    EXPECT_THAT(ringsRound(option(options[0])), ElementsAre(2, 5));
    EXPECT_THAT(ringsRound(option(options[1])), IsEmpty());
}

TEST_F(ShownParts, ATickedBoxShowsItsTickUntilItIsTickedAgain) {
    const std::vector<std::string> options = show("H2.2");
    ASSERT_TRUE(part->takesSeveral());
    EXPECT_FALSE(showsTick(option(options[0])));
    key(Qt::Key_Space);
    EXPECT_TRUE(showsTick(option(options[0])));
    EXPECT_FALSE(showsTick(option(options[1])));
    key(Qt::Key_Space);
    EXPECT_FALSE(showsTick(option(options[0])));
}

TEST_F(ShownParts, AMarkedPageRingsEachRightAnswerAlone) {
    for (const char* name : {"H2.2", "H2.6"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> options = show(name, true);
        int right = 0;
        for (const std::string& each : options) {
            SCOPED_TRACE(each);
            const bool ringed = std::ranges::count(ringsRound(option(each)), 1) == 1;
            EXPECT_EQ(ringed, part->isRightOption(each));
            right += ringed;
        }
        EXPECT_GT(right, 0);
    }
}

}  // namespace
}  // namespace tickmark
