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
        for (const AccessibleObject& object : objects)
            EXPECT_THAT(object.everything().toStdString(), testing::Not(testing::HasSubstr("rosebud")));
        const auto named = [](const AccessibleObject& object) {
            return object.name == "Password" && object.role == QAccessible::EditableText &&
                   object.state.focused;
        };
        const auto box = std::ranges::find_if(objects, named);
        EXPECT_NE(box, objects.end()) << "the focused box is not named Password";

        // What a screen reader is told of the keyboard's item as it moves, whether or not it is in the tree.
        QAccessibleInterface* focus =
            QAccessible::queryAccessibleInterface(application->window().activeFocusItem());
        ASSERT_TRUE(focus && focus->textInterface());
        EXPECT_EQ(focus->text(QAccessible::Name), "Password");
        EXPECT_FALSE(focus->text(QAccessible::Value).contains("rosebud"));
        EXPECT_EQ(focus->textInterface()->text(0, focus->textInterface()->characterCount()), "•••••••");
        restart();
    }
}

// Each dialog and panel of the main menu, and the error panel, once it is open.
struct Opening {
    const char* panel;
    std::vector<const char*> clicks;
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
        key(Qt::Key_Escape);
        settle();
    }
}

}  // namespace
}  // namespace tickmark
