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
    QString description;  // as the reader asks for it on being told
    QString item;         // the name of the item in the window, for the test to tell it by
    QStringList
        panels;  // the dialogs, alerts and groups that hold it, outermost first, which a reader names first
};
std::vector<Focus> focuses;
// The items that a reader is told are described anew, and the name of each.
QStringList describedAnew;

void listenForFocus(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && event->object())
        describedAnew << event->object()->objectName();
    if (event->type() != QAccessible::Focus || !object) return;
    // The item, or its nearest named ancestor, as the test's driver calls the item with the keyboard.
    const auto* item = qobject_cast<const QQuickItem*>(object->object());
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    const QString itemName = item ? item->objectName() : object->object()->objectName();
    QStringList panels;
    for (QAccessibleInterface* holder = object->parent(); holder; holder = holder->parent()) {
        const QAccessible::Role role = holder->role();
        if (role == QAccessible::Dialog || role == QAccessible::AlertMessage || role == QAccessible::Grouping)
            panels.prepend(holder->text(QAccessible::Name));
    }
    focuses.push_back({object->role(), object->text(QAccessible::Name),
                       object->text(QAccessible::Description), itemName, panels});
}

class ScreenOrder : public Listening {
protected:
    ScreenOrder() : Listening(listenForFocus) {}
    ~ScreenOrder() override {
        focuses.clear();
        describedAnew.clear();
    }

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

// Where the student is before the presses that bring a screen or a dialog.
enum class From { start, menu, menuWithoutService };

struct Arrival {
    const char* screen;
    From from;
    std::vector<QString> clicks;
    const char* title;  // the stage's, read first on the page, where it has one
    const char* focus;
    // What a reader says as the keyboard arrives, with " | " between its parts: the dialog or alert that
    // holds the control, then the control's name, then what it is described as: on a screen that has come,
    // the title, with what the page's own heading adds, before what the control says of itself.
    const char* heard;
};

// Every screen and dialog of the window, reached as a student reaches it.
const Arrival arrivals[] = {
    {"the login screen", From::start, {}, "", "school", "School name | Welcome"},
    {"registration",
     From::start,
     {"createnew"},
     "",
     "yescirclering",
     "Yes, complete it | Create an account. Has your school already given you a login?"},
    // A return lands on what the student left, and says the title of the screen that she comes back to.
    {"the login screen, back from registration",
     From::start,
     {"createnew", "backbutton"},
     "",
     "createnew",
     "Create an account | Welcome"},
    {"the main menu",
     From::menu,
     {},
     "",
     "foundation",
     "Foundation | Tickmark. Step 1: Choose your tier. Build the core skills, one step at a time."},
    {"the profile",
     From::menu,
     {"editprofile"},
     "",
     "school",
     "Your profile | School name | Every box needs to be filled in."},
    {"a suggestion",
     From::menu,
     {"suggestion"},
     "",
     "suggestion",
     "Make a suggestion | Your suggestion | What would make Tickmark better for you?"},
    {"logging out",
     From::menu,
     {"logout"},
     "",
     "nobutton",
     "Log out? | No, stay | Your marks and your place in each unit will be here when you come back."},
    {"a revision list's topics",
     From::menu,
     {"higher", "specific", "specifictopics.summary"},
     "",
     "button1",
     "Make a revision list | Two-way tables | Tick the topics to revise. Either part of a two-part question "
     "brings both."},
    {"a designed test's topics",
     From::menu,
     {"higher", "taketest", "designtest"},
     "",
     "button1",
     "Design a test | Two-way tables | Tick the topics to be tested on. Either part of a two-part question "
     "brings both."},
    {"a unit's start",
     From::menu,
     {"higher", "specific", "stats"},
     "Data Handling - Higher Analysis",
     "begin",
     "Click To Begin | Data Handling - Higher Analysis"},
    {"a question",
     From::menu,
     {"higher", "specific", "stats", "begin"},
     "Data Handling - Higher Analysis",
     "twtinput1",
     "(a-) Boys, History | Data Handling - Higher Analysis. Two-way tables. Question 1 of 17. …"},
    {"a question's notes",
     From::menu,
     {"higher", "specific", "stats", "begin", "usefulnotes"},
     "",
     "notesbody",
     "Two-way tables | Revision notes"},
    {"the next question, whose keyboard arrives in a group of options",
     From::menu,
     {"higher", "specific", "stats", "begin", "checknsave", "begin"},
     "Data Handling - Higher Analysis",
     "word1",
     "(a-) Which of these five words best describes the probability of picking a blue ball? | Impossible | "
     "Data Handling - Higher Analysis. Probability and relative frequency. Question 2 of 17. …"},
    {"a unit's skills, from a question",
     From::menu,
     {"foundation", "specific", "stats", "begin", "checknsave", "summary"},
     "Data Handling - Foundation Analysis",
     "summary1foundation",
     "Next | Data Handling - Foundation Analysis. Unit 1 skills, page 1 of 3"},
    {"a revision list's first question",
     From::menu,
     {"higher", "specific", "specifictopics.summary", "button2", "updatebutton"},
     "Revision list",
     "word1",
     "(a-) Which of these five words best describes the probability of picking a blue ball? | Impossible | "
     "Revision list. Probability and relative frequency. Question 1 of 1. …"},
    {"the question of the day, which has no number",
     From::menu,
     {"higher", "qutoday"},
     "Single question",
     "twtinput1",
     "(a-) Boys, History | Single question. Two-way tables. …"},
    {"a random question",
     From::menu,
     {"higher", "taketest", "randqu"},
     "Single question",
     "prob4cinput3",
     "(a-) The first ball is red. What is the probability that the second is red? Numerator | Single "
     "question. "
     "Picks without replacement. …"},
    {"a five-question test",
     From::menu,
     {"higher", "taketest", "fivequick"},
     "Five-question test",
     "U3qu2ansbox1",
     "(a-) Find angle x in the first diagram. Followed by degrees | Five-question test. Circle theorems. "
     "Question 1 of 5. …"},
    {"a designed test",
     From::menu,
     {"higher", "taketest", "designtest", "button2", "updatebutton"},
     "Designed test",
     "word1",
     "(a-) Which of these five words best describes the probability of picking a blue ball? | Impossible | "
     "Designed test. Probability and relative frequency. Question 1 of 1. …"},
    {"a test's results, of a blank page",
     From::menu,
     {"higher", "taketest", "designtest", "button2", "updatebutton", "checknsave", "begin"},
     "Designed test",
     "backtomenu",
     "Back | Designed test. From answering a total of 1 question, you scored: 0.0%, 0 of 3 marks. "
     "Unfortunately, a lot more revision is required."},
    {"the analysis",
     From::menu,
     {"foundation", "choices.summary"},
     "Summary - Foundation Analysis",
     "skillslists",
     "See every skill | Summary - Foundation Analysis"},
    {"a skills page, whose keyboard arrives on the last of its buttons",
     From::menu,
     {"foundation", "choices.summary", "skillslists"},
     "Data Handling - Foundation Analysis",
     "summary1foundation",
     "Next | Data Handling - Foundation Analysis. Unit 1 skills, page 1 of 3"},
    {"the analysis, back from a skills page",
     From::menu,
     {"foundation", "choices.summary", "skillslists", "backtomenu"},
     "Summary - Foundation Analysis",
     "skillslists",
     "See every skill | Summary - Foundation Analysis"},
    // Returns, after the draws above: each lands on what the student left, and says the title of the screen
    // that she comes back to, but for a dialog's return to the same screen.
    {"the main menu, back from a unit's start, where the tier left was Higher, though none is chosen now",
     From::menu,
     {"higher", "specific", "stats", "backtomenu"},
     "",
     "higher",
     "Higher | Tickmark. Step 1: Choose your tier. Take on the harder topics, for the top grades."},
    {"the main menu, back from the analysis",
     From::menu,
     {"higher", "choices.summary", "backtomenu"},
     "",
     "higher",
     "Higher | Tickmark. Step 1: Choose your tier. Take on the harder topics, for the top grades."},
    {"the main menu after Start again, which starts it afresh",
     From::menu,
     {"higher", "reset"},
     "",
     "foundation",
     "Foundation | Tickmark. Step 1: Choose your tier. Build the core skills, one step at a time."},
    // Back from a dialog on the same screen, its title is not said again.
    {"a question, back from its notes",
     From::menu,
     {"higher", "specific", "stats", "begin", "usefulnotes", "closebutton"},
     "Data Handling - Higher Analysis",
     "probtree1",  // the unit goes on where it was left
     "(a-) What is the probability that the first toss lands on tails? | A biased coin is tossed twice. …"},
    {"the main menu, from a test's results",
     From::menu,
     {"higher", "taketest", "designtest", "button2", "updatebutton", "checknsave", "begin", "backtomenu"},
     "",
     "higher",
     "Higher | Tickmark. Step 1: Choose your tier. Take on the harder topics, for the top grades."},
    // The title of the screen left is on its way out, and is not heard with the one that comes.
    {"the login screen, on logging out",
     From::menu,
     {"logout", "yesbutton"},
     "",
     "school",
     "School name | Welcome"},
    {"an error",
     From::menuWithoutService,
     {"editprofile"},
     "",
     "errordismiss",
     "Connection problem. The server could not be reached. Check your internet connection. Your profile has "
     "not "
     "come. Please open it again. | OK"},
};

// The title is read first, and before it nothing; the keyboard still arrives where it did, and a reader told
// that it has arrived there hears the title with it, wherever on the page that is, or else the dialog's.
TEST_F(ScreenOrder, EachScreenAndDialogIsHeardByItsTitleOnArrival) {
    bool registered = false;
    for (const Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.screen);
        if (arrival.from != From::start && screen() < screens::mainMenu) {
            if (registered) {
                logIn("Hill School", "Ada", "engine");
            } else {
                registerStudent();
            }
            registered = true;
        }
        if (arrival.from == From::menuWithoutService) stopService();
        application->shell.goTo(arrival.from == From::start ? screens::login : screens::mainMenu);
        settle();
        for (const QString& path : arrival.clicks) {
            focuses.clear();
            click(path);
        }
        if (*arrival.title) {
            const QStringList names = heard();
            ASSERT_FALSE(names.isEmpty());
            EXPECT_EQ(names.first(), arrival.title) << names.join(" | ").toStdString();
        }
        EXPECT_EQ(focused(), arrival.focus);
        if (focuses.empty()) {
            ADD_FAILURE() << "a reader is told of no control that has the keyboard";
            continue;
        }
        const Focus& told = focuses.back();
        EXPECT_EQ(told.item, arrival.focus);
        QStringList said = told.panels;
        said << told.name;
        if (!told.description.isEmpty()) said << told.description;
        // A question's first control goes on with the words that it depends on, which are the page's own.
        if (const QString heard = arrival.heard; heard.endsWith(" …")) {
            EXPECT_TRUE(said.join(" | ").startsWith(heard.chopped(1))) << said.join(" | ").toStdString();
        } else {
            EXPECT_EQ(said.join(" | "), heard);
        }
    }
}

// The title is heard once, on arrival: the keyboard that comes back to the same control, or a press that
// changes it, hears only what it says of itself.
TEST_F(ScreenOrder, AScreensTitleIsHeardOnlyOnArrival) {
    registerStudent();
    const auto describedNow = [&](const QString& name) {
        return QAccessible::queryAccessibleInterface(find(name))->text(QAccessible::Description);
    };
    click({"higher", "specific", "stats"});
    EXPECT_EQ(describedNow("begin"), "Data Handling - Higher Analysis");
    key(Qt::Key_Tab);
    settle();
    key(Qt::Key_Backtab);
    settle();
    EXPECT_EQ(focused(), "begin");
    EXPECT_EQ(describedNow("begin"), "");
    EXPECT_EQ(focuses.back().description, "");

    click("begin");
    EXPECT_EQ(focused(), "twtinput1");
    describedAnew.clear();
    const QString own = describedNow("twtinput1").section(". ", 3);  // after the title's three sentences
    key(Qt::Key_1);
    settle();
    EXPECT_EQ(describedNow("twtinput1"), own);
    // A reader that keeps a copy of the description is told that it has changed.
    EXPECT_TRUE(describedAnew.contains("twtinput1")) << describedAnew.join(" | ").toStdString();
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
    // The words of the wait hold the keyboard from the press, and are heard, until the menu comes.
    ASSERT_FALSE(focuses.empty());
    EXPECT_EQ(focuses.front().item, "waiting");
    focuses.erase(focuses.begin());
    expectStraightTo("foundation");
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

    // Every screen and dialog of the table above, from the main menu.
    for (const Arrival& arrival : arrivals) {
        if (arrival.from != From::menu || arrival.clicks.empty()) continue;
        SCOPED_TRACE(arrival.screen);
        focuses.clear();
        application->shell.goTo(screens::mainMenu);
        settle();
        expectStraightTo(focused());  // the tier last chosen
        for (const QString& path : arrival.clicks) {
            focuses.clear();
            click(path);
        }
        expectStraightTo(focused());  // which question comes depends on those before
        if (screen() < screens::mainMenu) logIn("Hill School", "Ada", "engine");
    }
}

// Dismissed, an error gives the keyboard back to the button whose request it tells of, which says only its
// own name: the screen has not changed.
TEST_F(ScreenOrder, AnErrorGivesTheKeyboardBackToWhatRaisedIt) {
    registerStudent();
    stopService();
    for (const Qt::Key dismissal : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(dismissal == Qt::Key_Return ? "OK" : "Escape");
        tabToAndPress("editprofile");
        ASSERT_EQ(focused(), "errordismiss");
        focuses.clear();
        key(dismissal);
        settle();
        EXPECT_EQ(focused(), "editprofile");
        ASSERT_EQ(focuses.size(), 1);
        EXPECT_EQ(focuses.front().name, "Profile");
        EXPECT_EQ(focuses.front().description, "");
    }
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
