/*
 * Drives the app to each password box and each main menu panel, then compares what the
 * accessibility tree exposes there with what a screen reader should be told. The tests are table
 * driven: a row gives the clicks that lead to a place, and the loop replays them, inspects the
 * result and puts the app back, by a restart or by Escape. Two of them also query the platform's
 * interface for a single item, since the tree alone does not show what a reader gets from that
 * item.
 */
#include <gmock/gmock.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "inspect/tree.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using inspect::AccessibleObject;

class Passwords : public Driver {
protected:
    std::vector<AccessibleObject> tree() const { return inspect::accessibleTree(application->window()); }
};

using Dialogs = Passwords;

// Each way to a password box, and the box's path once there.
struct PasswordBox {
    const char* place;
    std::vector<const char*> clicks;
    const char* box;
    // The profile opens from the main menu, which takes a registered student; the other rows start
    // at the login screen.
    bool registered = false;
};

const PasswordBox passwordBoxes[] = {
    {"login", {}, "passwordid"},
    {"a new account", {"createnew", "nocirclering"}, "passwordid"},
    {"a school's account", {"createnew", "yescirclering"}, "passwordidb"},
    {"the profile", {"editprofile"}, "information.passwordid", true},
};

TEST_F(Passwords, AreNamedAndNeverHandedToAScreenReader) {
    for (const PasswordBox& way : passwordBoxes) {
        SCOPED_TRACE(way.place);
        if (way.registered) registerStudent();
        for (const char* path : way.clicks) click(path);
        fill(way.box, "rosebud");

        const std::vector<AccessibleObject> objects = tree();
        // Every object is searched, not only the box, so a copy of the password in a label or a
        // hidden twin fails too.
        for (const AccessibleObject& object : objects)
            EXPECT_THAT(object.everything().toStdString(), testing::Not(testing::HasSubstr("rosebud")));
        const auto named = [](const AccessibleObject& object) {
            return object.name == "Password" && object.role == QAccessible::EditableText &&
                   object.state.focused;
        };
        // Focus is part of the match because another box in the tree may also be called Password.
        const auto box = std::ranges::find_if(objects, named);
        EXPECT_NE(box, objects.end()) << "the focused box is not named Password";

        // What a screen reader is told of the keyboard's item as it moves, whether or not it is in the tree.
        QAccessibleInterface* focus =
            QAccessible::queryAccessibleInterface(application->window().activeFocusItem());
        ASSERT_TRUE(focus && focus->textInterface());
        EXPECT_EQ(focus->text(QAccessible::Name), "Password");
        EXPECT_FALSE(focus->text(QAccessible::Value).contains("rosebud"));
        // One bullet for each letter typed: "rosebud" has seven, so the mask must be exactly seven
        // long.
        EXPECT_EQ(focus->textInterface()->text(0, focus->textInterface()->characterCount()), "•••••••");
        restart();
    }
}

// A box whose filling is told only beside it, by its placeholder or the line under it.
struct HintedBox {
    const char* place;
    bool registered;
    std::vector<const char*> clicks;
    const char* box;
    const char* description;
};

const HintedBox hintedBoxes[] = {
    {"a new account's exam year", false, {"createnew", "nocirclering"}, "examyear", "Four digits"},
    {"the profile's password, as it came",
     true,
     {"editprofile"},
     "information.passwordid",
     "Leave it alone to keep your password."},
    // The box empties as it takes the keyboard, and the kept password goes with it.
    {"the profile's password, once it has the keyboard",
     true,
     {"editprofile", "information.passwordid"},
     "information.passwordid",
     "Type your password, old or new, to save."},
};

TEST_F(Passwords, BoxesSayWhatIsShownBesideThem) {
    int students = 0;
    for (const HintedBox& hinted : hintedBoxes) {
        SCOPED_TRACE(hinted.place);
        // Only rows that register advance the count, so the two profile rows get Ada1 and Ada2,
        // never the same name twice.
        if (hinted.registered) registerStudent(QString("Ada%1").arg(++students));
        for (const char* path : hinted.clicks) click(path);

        // The path names the outer item; the description is read from the text input that is its
        // direct child.
        const QList<QQuickItem*> inside = find(hinted.box)->childItems();
        const auto input = std::ranges::find_if(
            inside, [](const QQuickItem* item) { return item->inherits("QQuickTextInput"); });
        ASSERT_NE(input, inside.end());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(*input)->text(QAccessible::Description),
                  hinted.description);
        restart();
    }
}

// Each dialog and panel of the main menu, and the error panel, once it is open.
struct Opening {
    const char* panel;
    std::vector<const char*> clicks;
    // Nothing in the loop starts the service again, so a row that sets this has to come last.
    bool serviceDown = false;
};

const Opening openings[] = {
    {"the profile", {"editprofile"}},
    {"a suggestion", {"suggestion"}},
    {"logging out", {"logout"}},
    {"designing a test", {"higher", "taketest", "designtest"}},
    {"a failed request", {"editprofile"}, true},
};

TEST_F(Dialogs, NameEveryControlAndHideWhatLiesBeneath) {
    registerStudent();
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.panel);
        if (opening.serviceDown) stopService();
        for (const char* path : opening.clicks) click(path);

        const std::vector<AccessibleObject> objects = tree();
        const auto isPanel = [](const AccessibleObject& object) {
            const bool opens = object.role == QAccessible::Dialog || object.role == QAccessible::AlertMessage;
            return opens && !object.state.invisible;
        };
        const auto panel = std::ranges::find_if(objects, isPanel);
        ASSERT_NE(panel, objects.end());
        bool inPanel = false;
        for (const AccessibleObject& object : objects) {
            // The tree is a flat list with each object's descendants after it, deeper than itself.
            // With the panel at depth 3, objects at 4 or 5 that follow are inside it, and the next
            // at 3 or less ends it. Addresses are compared, so the loop must go by reference over
            // the same vector.
            if (&object == &*panel)
                inPanel = true;
            else if (inPanel && object.depth <= panel->depth)
                inPanel = false;
            if (!object.isFocusable() || object.role == QAccessible::StaticText) continue;
            EXPECT_TRUE(inPanel) << "beneath the panel: " << inspect::printed({object});
            EXPECT_FALSE(object.name.isEmpty()) << inspect::printed({object});
        }
        EXPECT_TRUE(std::ranges::any_of(objects,
                                        [](const AccessibleObject& object) { return object.state.focused; }));
        // The student is registered once for all rows, so each panel has to be closed before the
        // next row's clicks.
        key(Qt::Key_Escape);
        settle();
    }
}

}  // namespace
}  // namespace tickmark
