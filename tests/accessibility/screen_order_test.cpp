// The screens' words in the order that a screen reader says them: each heading before what it heads, and a
// figure after what it is of.
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "accessibility/listening.h"
#include "inspect/tree.h"

namespace tickmark {
namespace {

using inspect::AccessibleObject;

// Each place where a reader is told the keyboard has gone.
struct Focus {
    QAccessible::Role role;
    QString name;
    QString item;  // the name of the item in the window, for the test to tell it by
};
std::vector<Focus> focuses;

void listenForFocus(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (event->type() != QAccessible::Focus || !object) return;
    // The item, or its nearest named ancestor, as the test's driver calls the item with the keyboard.
    const auto* item = qobject_cast<const QQuickItem*>(object->object());
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    const QString itemName = item ? item->objectName() : object->object()->objectName();
    focuses.push_back({object->role(), object->text(QAccessible::Name), itemName});
}

class ScreenOrder : public Listening {
protected:
    ScreenOrder() : Listening(listenForFocus) {}
    ~ScreenOrder() override { focuses.clear(); }

    // The names of what is in sight in the window, in the order that they are read.
    QStringList heard() const {
        QStringList names;
        for (const AccessibleObject& object : inspect::accessibleTree(application->window())) {
            if (object.depth > 0 && !object.state.invisible && !object.name.isEmpty()) names << object.name;
        }
        return names;
    }
};

// The menu's steps, each a heading that a reader can move by, with its number, before the cards it heads.
struct Step {
    const char* choice;  // what brings the step into sight
    const char* heading;
    const char* firstCard;
};

TEST_F(ScreenOrder, TheMenuHeadsEachStepsCards) {
    registerStudent();
    const auto isHeading = [&](const QString& name) {
        return std::ranges::any_of(inspect::accessibleTree(application->window()), [&](const auto& object) {
            return object.role == QAccessible::Heading && object.name == name && !object.state.invisible;
        });
    };
    for (const Step& step : {Step{"foundation", "Step 1: Choose your tier", "Foundation"},
                             Step{"higher", "Step 2: Choose what to do", "Specific topics"},
                             Step{"specific", "Step 3: Choose your topics", "Data Handling"},
                             Step{"taketest", "Step 3: Choose your test", "Random question"}}) {
        SCOPED_TRACE(step.heading);
        click(step.choice);
        EXPECT_TRUE(isHeading(step.heading));
        const QStringList names = heard();
        const auto heading = names.indexOf(step.heading);
        ASSERT_GE(heading, 0);
        EXPECT_GT(names.indexOf(step.firstCard, heading), heading) << names.join(" | ").toStdString();
        // The number is said with its heading, and not again alone.
        EXPECT_FALSE(names.contains(QString(step.heading).section(':', 0, 0).remove("Step ")));
    }
}

struct Arrival {
    const char* screen;
    std::vector<QString> clicks;  // from the main menu
    const char* title;
    const char* focus;
    const char* told = "";  // where it matters, what the control with the keyboard says beyond its name
};

// Each screen that the stage gives a title, reached as a student reaches it.
const Arrival arrivals[] = {
    {"a unit's start", {"higher", "specific", "stats"}, "Data Handling - Higher Analysis", "begin"},
    {"a question", {"higher", "specific", "stats", "begin"}, "Data Handling - Higher Analysis", "twtinput1"},
    {"the analysis", {"foundation", "choices.summary"}, "Summary - Foundation Analysis", "skillslists"},
    {"a skills page",
     {"foundation", "choices.summary", "skillslists"},
     "Data Handling - Foundation Analysis",
     "summary1foundation"},
    {"a designed test",
     {"higher", "taketest", "designtest", "button2", "updatebutton"},
     "Designed test",
     "word1"},
    {"a test's results, of a blank page",
     {"higher", "taketest", "designtest", "button2", "updatebutton", "checknsave", "begin"},
     "Designed test",
     "backtomenu",
     "From answering a total of 1 question, you scored: 0.0%, 0 of 3 marks. Unfortunately, a lot more "
     "revision is required."},
};

// The title is heard first, and before it nothing; the keyboard still arrives where it did.
TEST_F(ScreenOrder, EachScreenIsHeardByItsTitleFirst) {
    registerStudent();
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.screen);
        application->shell.goTo(screens::mainMenu);
        settle();
        for (const QString& path : arrival.clicks) click(path);
        const QStringList names = heard();
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(names.first(), arrival.title) << names.join(" | ").toStdString();
        EXPECT_EQ(focused(), arrival.focus);
        if (*arrival.told) {
            QQuickItem* focus = application->window().activeFocusItem();
            EXPECT_EQ(QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Description),
                      arrival.told);
        }
    }
}

// On the way from one screen to the next, or into a panel and out, a reader is told of no other control that
// has the keyboard for a moment, nor of the nameless frame that holds them all: the keyboard is heard to go
// straight to where it arrives.
TEST_F(ScreenOrder, TheKeyboardIsHeardToGoStraightToEachArrival) {
    const auto expectStraightTo = [&](const QString& arrival) {
        ASSERT_EQ(focuses.size(), 1);
        EXPECT_EQ(focuses.front().item, arrival);
        EXPECT_FALSE(focuses.front().name.isEmpty()) << arrival.toStdString();
        focuses.clear();
    };
    // From the login screen to registration, and from registration, once the form is sent, to the menu.
    tabTo("createnew");
    focuses.clear();
    key(Qt::Key_Return);
    settle();
    expectStraightTo("yescirclering");
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    settle();
    for (const auto& [box, text] : {std::pair{"school", "Hill School"},
                                    {"userid", "Ada"},
                                    {"passwordid", "engine"},
                                    {"classname", "11B"},
                                    {"examyear", "2027"}}) {
        fill(box, text);
    }
    tabTo("createnew");
    focuses.clear();
    key(Qt::Key_Return);
    settle();
    expectStraightTo("foundation");
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.screen);
        focuses.clear();
        application->shell.goTo(screens::mainMenu);
        settle();
        expectStraightTo(focused());  // the tier last chosen
        for (const QString& path : arrival.clicks) {
            focuses.clear();
            click(path);
        }
        expectStraightTo(arrival.focus);
    }
    // Each panel, opened by its button and closed by Escape, which gives the keyboard back to that button.
    const std::pair<const char*, const char*> panels[] = {
        {"logout", "nobutton"}, {"editprofile", "school"}, {"suggestion", "suggestion"}};
    application->shell.goTo(screens::mainMenu);
    settle();
    for (const auto& [button, arrival] : panels) {
        SCOPED_TRACE(button);
        tabTo(button);
        focuses.clear();
        key(Qt::Key_Return);
        settle();
        expectStraightTo(arrival);
        key(Qt::Key_Escape);
        settle();
        expectStraightTo(button);
    }
    SCOPED_TRACE("a question's notes");
    click({"higher", "specific", "stats", "begin"});
    focuses.clear();
    click("usefulnotes");
    expectStraightTo("notesbody");
    key(Qt::Key_Escape);
    settle();
    expectStraightTo("twtinput1");

    // Check and save, then the way on, which the keyboard reaches straight from Check and save, and the next
    // question's first box.
    for (const QString press : {"checknsave", "begin"}) {
        SCOPED_TRACE(press.toStdString());
        tabTo(press);
        focuses.clear();
        key(Qt::Key_Return);
        settle();
        expectStraightTo(press == "checknsave" ? "begin" : focused());
    }
    EXPECT_EQ(screen(), 22);
}

// Moving from button to button down a skills page, a reader hears the rest of each skill's row with the
// button that practises it: its number, topic, marks and rating. Here the first question of Foundation's Data
// Handling was answered rightly.
TEST_F(ScreenOrder, ASkillsPageSaysEachSkillsResultWithItsButton) {
    registerStudent();
    click({"foundation", "specific", "stats", "begin"});
    answerRightly();
    click({"checknsave", "summary"});
    const std::pair<const char*, const char*> rows[] = {
        {"U1fobjectivebutton1", "Skill 1, Averages and range. Marks: 4 of 4. Rating: Secure."},
        {"U1fobjectivebutton2", "Skill 2, Averages and range. Marks: 1 of 1. Rating: Secure."},
        {"U1fobjectivebutton3", "Skill 3, Tallies and pictograms. Marks: 0 of 4. Rating: Needs work."},
    };
    for (const auto& [button, told] : rows) {
        QQuickItem* item = find(button);
        ASSERT_TRUE(item) << button;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Description), told);
    }
}

// In the panel that picks topics, each unit's name is a heading that a reader can move by, read just before
// that unit's topics.
TEST_F(ScreenOrder, TheTopicPanelsHeadEachUnitsTopics) {
    registerStudent();
    for (const char* opening : {"specific", "taketest"}) {
        SCOPED_TRACE(opening);
        application->shell.goTo(screens::mainMenu);
        settle();
        click({"higher", opening,
               std::string(opening) == "specific" ? "specifictopics.summary" : "designtest"});
        std::vector<AccessibleObject> read;
        for (const AccessibleObject& object : inspect::accessibleTree(application->window())) {
            if (!object.state.invisible && !object.name.isEmpty()) read.push_back(object);
        }
        const auto headingOf = [&](const char* unit) {
            return std::ranges::find_if(read, [&](const AccessibleObject& object) {
                return object.role == QAccessible::Heading && object.name.startsWith(unit);
            });
        };
        const auto firstTopicAfter = [&](auto heading) {
            return std::find_if(heading, read.end(), [](const AccessibleObject& object) {
                return object.role == QAccessible::CheckBox;
            });
        };
        for (const char* unit : {"Unit 1: ", "Unit 2: ", "Unit 3: "}) {
            const auto heading = headingOf(unit);
            ASSERT_NE(heading, read.end()) << unit;
            // The topic straight after it is its unit's first.
            ASSERT_EQ(firstTopicAfter(heading), heading + 1) << unit;
        }
        EXPECT_LT(headingOf("Unit 1: "), headingOf("Unit 2: "));
        EXPECT_LT(headingOf("Unit 2: "), headingOf("Unit 3: "));
        EXPECT_EQ(firstTopicAfter(read.begin()), headingOf("Unit 1: ") + 1);
    }
}

TEST_F(ScreenOrder, TheAnalysisNamesEachStrandBeforeItsShare) {
    registerStudent();
    click({"higher", "summary"});
    const QStringList names = heard();
    for (const char* strand : {"Number", "Algebra", "Shape", "Data"}) {
        const QString told = QString("%1: 0%, 0 of ").arg(strand);
        EXPECT_TRUE(std::ranges::any_of(names, [&](const QString& name) { return name.startsWith(told); }))
            << names.join(" | ").toStdString();
    }
}

}  // namespace
}  // namespace tickmark
