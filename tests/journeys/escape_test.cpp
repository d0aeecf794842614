// One press of Escape closes what is in front, and nothing behind it, wherever the keyboard is: each press
// takes one thing away, in the order that they stand, on every kind of screen.
#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <ostream>

#include "support/driver.h"

namespace tickmark {
namespace {

// What stands in front of the screen, from the front back: the error panel, the dialogs in sight and the wait
// for a request, as "errormessage", their names and "wait".
QString inFront(const Driver& driver) {
    QStringList standing;
    if (driver.shows("errormessage")) standing << "errormessage";
    // Held in a std::function so that the lambda can call itself by name. An item is looked at
    // before its children, so an outer dialog is named before one nested in it.
    const std::function<void(QQuickItem*)> findDialogs = [&](QQuickItem* item) {
        // A hidden item's children are hidden with it, so the whole branch can be passed over.
        if (!item->isVisible()) return;
        const QAccessibleInterface* object = QAccessible::queryAccessibleInterface(item);
        // Dialogs are known by their accessible role, not from a list, so one that opens
        // unexpectedly shows up in the result and fails the comparison.
        if (object && object->role() == QAccessible::Dialog) standing << item->objectName();
        for (QQuickItem* child : item->childItems()) findDialogs(child);
    };
    findDialogs(driver.application->window().contentItem());
    if (driver.application->shell.stage.waiting()) standing << "wait";
    // With nothing standing this is the empty string, which is how the rows below write a bare
    // screen.
    return standing.join(' ');
}

// A row with n fronts makes n - 1 presses: "wait", "errormessage", "" is two presses and three
// looks.
struct Layers {
    const char* name;
    std::function<void(Driver&)> reach;
    // What is in front before each press of Escape, and after the last.
    QStringList fronts;
};

// GoogleTest finds this by its name and prints a failing row by it.
void PrintTo(const Layers& layers, std::ostream* out) {
    *out << layers.name;
}

// Stops with the first question answered but not yet saved, so that a row can choose how its save
// goes.
void practise(Driver& driver) {
    driver.registerStudent();
    driver.click({"higher", "specific", "stats", "begin"});
    driver.answerRightly();
}

// Holds the replies, and presses by the keyboard the button that sends a request.
void hangAt(Driver& driver, const QString& button) {
    // Must come before the press, or the reply could end the wait before the test looks for it.
    driver.web.holdReplies();
    driver.tabToAndPress(button);
}

std::function<void(Driver&)> onTheMenu(std::function<void(Driver&)> then) {
    // Captured by value, because the returned function runs long after this call has ended.
    return [then](Driver& driver) {
        driver.registerStudent();
        then(driver);
    };
}

const Layers layers[] = {
    {"the notes",
     [](Driver& driver) {
         practise(driver);
         driver.tabToAndPress("usefulnotes");
     },
     {"twowaytablenotes", ""}},
    {"a save",
     [](Driver& driver) {
         practise(driver);
         hangAt(driver, "checknsave");
     },
     {"wait", "errormessage", ""}},
    {"the panel of a failed save",
     [](Driver& driver) {
         practise(driver);
         // The replies are not held here, so the failure has already arrived at the first look and
         // the row has no "wait".
         driver.web.failNext();
         driver.tabToAndPress("checknsave");
     },
     {"errormessage", ""}},
    {"the notes of a marked question",
     [](Driver& driver) {
         practise(driver);
         driver.tabToAndPress("checknsave");
         driver.tabToAndPress("usefulnotes");
     },
     {"twowaytablenotes", ""}},
    {"a unit's progress",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "specific"});
         hangAt(driver, "stats");
     },
     {"wait", "errormessage", ""}},
    {"a summary",
     [](Driver& driver) {
         practise(driver);
         driver.tabToAndPress("checknsave");
         // Holding starts only now, so the save before it is answered as usual.
         hangAt(driver, "summary");
     },
     {"wait", "errormessage", ""}},
    {"the analysis",
     onTheMenu([](Driver& driver) {
         driver.click("foundation");
         driver.web.holdReplies();
         driver.tap("choices.summary");
     }),
     {"wait", "errormessage", ""}},
    {"the profile",
     onTheMenu([](Driver& driver) { driver.tabToAndPress("editprofile"); }),
     {"information", ""}},
    {"the profile's fetch",
     onTheMenu([](Driver& driver) { hangAt(driver, "editprofile"); }),
     {"wait", "errormessage", ""}},
    {"the profile's save",
     onTheMenu([](Driver& driver) {
         driver.tabToAndPress("editprofile");
         // One press ends the wait, and the error panel then stands without the dialog:
         // "information wait" becomes "errormessage".
         hangAt(driver, "updatebutton");
     }),
     {"information wait", "errormessage", ""}},
    {"a suggestion",
     onTheMenu([](Driver& driver) { driver.tabToAndPress("suggestion"); }),
     {"suggestimprove", ""}},
    {"a suggestion sent",
     onTheMenu([](Driver& driver) {
         driver.tabToAndPress("suggestion");
         driver.type("More graphs");
         hangAt(driver, "submitbutton");
     }),
     {"suggestimprove wait", "errormessage", ""}},
    {"logging out", onTheMenu([](Driver& driver) { driver.tabToAndPress("logout"); }), {"logoutmessage", ""}},
    {"a test's topics",
     onTheMenu([](Driver& driver) {
         driver.click({"higher", "taketest", "designtest"});
     }),
     {"designtesthigher", ""}},
    {"a test's results",
     onTheMenu([](Driver& driver) {
         // Nothing is in front of the results, and the one press must bring nothing up either.
         driver.click({"higher", "taketest", "randqu", "checknsave", "begin"});
     }),
     {"", ""}},
    {"a login",
     [](Driver& driver) {
         driver.registerStudent();
         driver.restart();
         for (const auto& [box, text] :
              {std::pair{"school", "Hill School"}, {"userid", "Ada"}, {"passwordid", "engine"}}) {
             driver.fill(box, text);
         }
         // Giving up on a login leads straight back to a bare screen, with no error panel between.
         hangAt(driver, "logingo");
     },
     {"wait", ""}},
    {"a registration",
     [](Driver& driver) {
         driver.click({"createnew", "nocirclering"});
         for (const auto& [box, text] : {std::pair{"school", "Hill School"},
                                         {"userid", "Ada"},
                                         {"passwordid", "engine"},
                                         {"classname", "11B"},
                                         {"examyear", "2027"}}) {
             driver.fill(box, text);
         }
         hangAt(driver, "createnew");
     },
     {"wait", ""}},
};

struct Escape : Driver, testing::WithParamInterface<Layers> {};

TEST_P(Escape, ClosesOnlyWhatIsInFront) {
    const Layers& layers = GetParam();
    // A fatal failure inside a helper returns only from that helper; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(layers.reach(*this));
    settle();
    // The index is also the number of presses made so far, so round 0 checks the starting state
    // without a key.
    for (qsizetype press = 0; press < layers.fronts.size(); ++press) {
        SCOPED_TRACE("after " + std::to_string(press) + " presses of Escape");
        if (press > 0) {
            key(Qt::Key_Escape);
            settle();
        }
        // Fatal, since after one wrong front the later rounds would be compared out of step.
        ASSERT_EQ(inFront(*this), layers.fronts[press]);
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, Escape, testing::ValuesIn(layers),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
