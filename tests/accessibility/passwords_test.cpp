#include <gmock/gmock.h>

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
        restart();
    }
}

}  // namespace
}  // namespace tickmark
