// Every question's options, by the keyboard alone: one choice of several is one stop of the Tab key, whose
// options the arrow keys go round, as the platform's radio groups do; a part that takes several has a stop
// for each, as check boxes do.
#include <fmt/format.h>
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
using inspect::questionsMatching;

class ChoiceKeys : public testing::Test {
protected:
    static void SetUpTestSuite() { preview = std::make_unique<Preview>(); }
    static void TearDownTestSuite() { preview.reset(); }

    void show(const Question& question, std::uint64_t seed) {
        Draw draw(seed);
        attempt = std::make_shared<Attempt>(setQuestionAlone(question, draw));
        preview->showAttempt(question, attempt);
    }

    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&preview->window(), key, modifiers);
        QCoreApplication::processEvents();
    }

    // The name of the item with the keyboard, or of its nearest named ancestor.
    static std::string focused() {
        const QQuickItem* item = preview->window().activeFocusItem();
        while (item && item->objectName().isEmpty()) item = item->parentItem();
        return item ? item->objectName().toStdString() : std::string();
    }

    // The stops of the Tab key, once round from where the keyboard is.
    static std::vector<std::string> tabRound() {
        std::vector<std::string> stops{focused()};
        for (int presses = 0; presses < 200; ++presses) {
            key(Qt::Key_Tab);
            if (focused() == stops.front()) return stops;
            stops.push_back(focused());
        }
        ADD_FAILURE() << "the Tab key never comes round";
        return stops;
    }

    static void tabTo(const std::string& name) {
        for (int presses = 0; presses < 200 && focused() != name; ++presses) key(Qt::Key_Tab);
        ASSERT_EQ(focused(), name) << "the Tab key does not reach it";
    }

    std::vector<std::string> chosenOf(const Part& part) const {
        std::vector<std::string> chosen;
        for (const Option& option : part.offered()) {
            if (attempt->answers().isChosen(option.name)) chosen.push_back(option.name);
        }
        return chosen;
    }

    static std::unique_ptr<Preview> preview;
    std::shared_ptr<Attempt> attempt;
};

std::unique_ptr<Preview> ChoiceKeys::preview;

std::vector<std::string> namesOf(const Part& part) {
    std::vector<std::string> names;
    for (const Option& option : part.offered()) names.push_back(option.name);
    return names;
}

// What the Tab key comes to after the stop at `from`, going round.
std::string stopAfter(const std::vector<std::string>& stops, const std::string& from) {
    const auto at = std::ranges::find(stops, from);
    return at + 1 == stops.end() ? stops.front() : *(at + 1);
}

TEST_F(ChoiceKeys, EveryQuestionWithOptions) {
    int parts = 0;
    for (const Question* question : questionsMatching("")) {
        for (const std::uint64_t seed : {1, 2}) {
            show(*question, seed);
            SCOPED_TRACE(fmt::format("{} at seed {}", questionName(*question), seed));
            const std::vector<std::string> stops = tabRound();
            for (const Part& part : attempt->sheet().parts()) {
                if (part.offered().empty()) continue;
                ++parts;
                SCOPED_TRACE(part.offered().front().name);
                const std::vector<std::string> options = namesOf(part);
                std::vector<std::string> stopsAmongThem;
                for (const std::string& stop : stops) {
                    if (std::ranges::find(options, stop) != options.end()) stopsAmongThem.push_back(stop);
                }
                if (part.takesSeveral()) {
                    // Each a stop, in order, and each ticked alone; the arrows tick nothing.
                    EXPECT_EQ(stopsAmongThem, options);
                    ASSERT_NO_FATAL_FAILURE(tabTo(options.front()));
                    key(Qt::Key_Space);
                    key(Qt::Key_Tab);
                    EXPECT_EQ(focused(), stopAfter(stops, options.front()));
                    key(Qt::Key_Space);
                    EXPECT_EQ(chosenOf(part), (std::vector<std::string>{options[0], options[1]}));
                    key(Qt::Key_Space);
                    EXPECT_EQ(chosenOf(part), std::vector<std::string>{options[0]});
                    continue;
                }
                // One stop, whose options the arrows go round, only moving the keyboard until Enter or Space
                // chooses, and then carrying the choice with them. Tab goes on to what follows the part,
                // where typing lands.
                EXPECT_EQ(stopsAmongThem, std::vector<std::string>{options.front()});
                ASSERT_NO_FATAL_FAILURE(tabTo(options.front()));
                for (std::size_t step = 1; step <= options.size(); ++step) {
                    key(step % 2 ? Qt::Key_Right : Qt::Key_Down);
                    EXPECT_EQ(focused(), options[step % options.size()]);
                }
                key(Qt::Key_Left);
                EXPECT_EQ(focused(), options.back());
                EXPECT_THAT(chosenOf(part), testing::IsEmpty()) << "chosen by the arrows alone";
                key(Qt::Key_Return);
                EXPECT_EQ(chosenOf(part), std::vector<std::string>{options.back()});
                key(Qt::Key_Up);
                EXPECT_EQ(focused(), options[options.size() - 2]);
                EXPECT_EQ(chosenOf(part), std::vector<std::string>{options[options.size() - 2]});
                const std::string after = stopAfter(stops, options.front());
                key(Qt::Key_Tab);
                EXPECT_EQ(focused(), after);
                if (const auto box = attempt->sheet().findBox(after)) {
                    for (const char digit : {'1', '2'}) {
                        QTest::sendKeyEvent(QTest::Click, &preview->window(), Qt::Key(digit), digit, {});
                    }
                    EXPECT_EQ(attempt->answers().text(after), box.input->admit("12"))
                        << "typed into " << after;
                }
                key(Qt::Key_Tab, Qt::ShiftModifier);
                EXPECT_EQ(focused(), options[options.size() - 2]);
            }
        }
    }
    EXPECT_GT(parts, 40);
}

// Once marked, the options can still be gone round, to hear what became of each, but nothing is chosen.
TEST_F(ChoiceKeys, StayAsMarked) {
    for (const char* name : {"H1.2", "F3.17", "H1.6"}) {
        SCOPED_TRACE(name);
        const Question& question = questionCalled(name);
        Draw draw(1);
        attempt = std::make_shared<Attempt>(setQuestionAlone(question, draw));
        attempt->perform(modelActions(attempt->sheet()));
        attempt->check();
        preview->showAttempt(question, attempt);
        for (const Part& part : attempt->sheet().parts()) {
            if (part.offered().empty()) continue;
            const std::vector<std::string> chosen = chosenOf(part);
            const std::string stop = part.takesSeveral() ? part.offered().front().name : chosen.front();
            ASSERT_NO_FATAL_FAILURE(tabTo(stop));
            key(Qt::Key_Right);
            EXPECT_NE(focused(), stop);
            for (const Qt::Key each : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return}) key(each);
            EXPECT_EQ(chosenOf(part), chosen);
        }
    }
}

}  // namespace
}  // namespace tickmark
