// What a screen reader hears as a page or a screen changes: only what changed, and not the whole page again.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "accessibility/listening.h"
#include "inspect/contents.h"
#include "inspect/tree.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {
namespace {

// Each event that says what an object now reads, as "Description of tally2.tallynext: A tally of 2.". An
// object with no name of its own is called by its role.
QStringList heard;

void listen(QAccessibleEvent* event) {
    const auto kind = event->type();
    if (kind == QAccessible::ObjectDestroyed) return;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object) return;
    const QString who = object->object()->objectName().isEmpty() ? qAccessibleRoleString(object->role())
                                                                 : object->object()->objectName();
    QString what;
    switch (kind) {
        case QAccessible::NameChanged: what = "Name of %1: " + object->text(QAccessible::Name); break;
        case QAccessible::DescriptionChanged:
            what = "Description of %1: " + object->text(QAccessible::Description);
            break;
        default: what = QString("Event %2 of %1").arg(kind); break;
    }
    heard << what.arg(who);
}

class PageEvents : public Listening {
protected:
    PageEvents() : Listening(listen) {}
    ~PageEvents() override { heard.clear(); }

    // Draws of 1 pizza a symbol, and of 2, 3 and 6 pizzas; each button starts at one.
    void openThePizzas() {
        Draw draws = Draw::scripted({2, 2, 3, 6});
        const auto pizzas =
            std::make_shared<Attempt>(setQuestionAlone(inspect::questionCalled("F1.2"), draws));
        application->questions = [pizzas](const Question&) { return pizzas; };
        application->session.testChoice = TestMode::Practice;
        application->shell.goTo(screens::mainMenu);
        application->shell.goTo(inspect::questionCalled("F1.2").screen);
        settle();
    }
};

struct Press {
    const char* button;
    int before;         // presses before the one listened to
    const char* built;  // what the picture then shows
};

// Every button that builds a picture, and one that has gone round to the start again.
const Press presses[] = {
    {"tally2.tallynext", 0, "A tally of 2"},
    {"tally3.tallynext", 2, "A tally of 4"},
    {"pictonext", 0, "2 symbols"},
    {"tally2.tallynext", 14, "A tally of 1"},
};

// The button says what its picture now shows; the picture itself says nothing beside it.
TEST_F(PageEvents, APressTellsOnlyItsButton) {
    registerStudent();
    openThePizzas();
    const Attempt& shown = attempt();
    std::size_t steppers = 0;
    for (const Part& part : shown.sheet().parts()) steppers += part.steppers().size();
    ASSERT_EQ(steppers, 3);

    for (const Press& press : presses) {
        SCOPED_TRACE(fmt::format("{} after {} presses", press.button, press.before));
        tabTo(press.button);
        for (int count = 0; count < press.before; ++count) key(Qt::Key_Space);
        settle();
        heard.clear();
        key(Qt::Key_Space);
        settle();
        EXPECT_THAT(heard,
                    testing::ElementsAre(QString("Description of %1: %2.").arg(press.button, press.built)));
        openThePizzas();
    }
}

// What a reader is told comes into sight or leaves it, and each name that it is told has changed.
struct Seen {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    bool inWindow;
};
std::vector<Seen> seen;

void watch(QAccessibleEvent* event) {
    const auto kind = event->type();
    if (kind != QAccessible::ObjectShow && kind != QAccessible::ObjectHide &&
        kind != QAccessible::NameChanged)
        return;
    QAccessibleInterface* object = event->accessibleInterface();
    if (!object) return;
    const auto* item = qobject_cast<const QQuickItem*>(event->object());
    seen.push_back({kind, object->role(), object->text(QAccessible::Name), item && item->window()});
}

class ScreenEvents : public Listening {
protected:
    ScreenEvents() : Listening(watch) {}
    ~ScreenEvents() override { seen.clear(); }

    std::vector<Seen> named(QAccessible::Role role, const QString& words) const {
        std::vector<Seen> found;
        std::ranges::copy_if(seen, std::back_inserter(found), [&](const Seen& each) {
            return each.role == role && each.name.contains(words);
        });
        return found;
    }
    // What the tree holds now, in sight.
    bool holds(QAccessible::Role role, const QString& name) const {
        return std::ranges::any_of(inspect::accessibleTree(application->window()), [&](const auto& object) {
            return object.role == role && object.name == name && !object.state.invisible;
        });
    }
};

constexpr auto refusal = "Account not recognised. Please try again.";

// A screen that leaves is taken apart, which hides its items and then shows them again out of the window. A
// reader hears none of that: an old alert shown again would be read out as if it were new.
TEST_F(ScreenEvents, AScreenThatLeavesShowsNothingAgain) {
    logIn("Hill School", "Ada", "wrong");
    ASSERT_EQ(text("errorlogin"), refusal);
    const std::pair<const char*, std::function<void()>> leavings[] = {
        {"a refused login, for registration", [&] { click("createnew"); }},
        {"registration, for the main menu", [&] { registerStudent(); }},
        {"the main menu, for a unit",
         [&] {
             click({"higher", "specific", "stats"});
         }},
        {"a unit, for its first question", [&] { click("begin"); }},
        {"a question, for the main menu", [&] { click("backtomenu"); }},
    };
    for (const auto& [leaving, leave] : leavings) {
        SCOPED_TRACE(leaving);
        seen.clear();
        leave();
        for (const Seen& each : seen) {
            const bool showing = each.type != QAccessible::NameChanged;
            EXPECT_TRUE(!showing || each.inWindow) << each.name.toStdString() << " out of the window";
        }
        EXPECT_THAT(named(QAccessible::AlertMessage, refusal), testing::IsEmpty());
    }
}

// What the message line says of a login: while the reply is awaited, the moving bar says so, and no alert
// does; what came of it is an alert, which comes into sight as it is said, and never a progress bar's name.
TEST_F(ScreenEvents, ALoginsWaitIsAProgressBarAndItsRefusalAnAlert) {
    constexpr auto checking = "Checking database...";
    web.holdReplies();
    logIn("Hill School", "Ada", "wrong");
    EXPECT_THAT(named(QAccessible::ProgressBar, checking), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(named(QAccessible::AlertMessage, checking), testing::IsEmpty());

    seen.clear();
    web.releaseReplies();
    settle();
    ASSERT_EQ(text("errorlogin"), refusal);
    EXPECT_TRUE(holds(QAccessible::AlertMessage, refusal));
    const auto alerts = named(QAccessible::AlertMessage, refusal);
    EXPECT_TRUE(
        std::ranges::any_of(alerts, [](const Seen& each) { return each.type == QAccessible::ObjectShow; }));
    EXPECT_THAT(named(QAccessible::ProgressBar, refusal), testing::IsEmpty());
    EXPECT_FALSE(holds(QAccessible::ProgressBar, refusal));
}

}  // namespace
}  // namespace tickmark
