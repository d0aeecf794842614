/*
 * Reads a window's accessible objects into a flat list and prints that list as indented text. The
 * walk is depth first and puts a parent before its children, so order and depth together are
 * enough to rebuild the tree. The entries are copies, so printing asks nothing more of the live
 * objects.
 */
#include "inspect/tree.h"

#include <fmt/format.h>
#include <QMetaEnum>
#include <QWindow>

namespace tickmark::inspect {
namespace {

void walk(QAccessibleInterface* object, int depth, std::vector<AccessibleObject>& tree) {
    // An object that is missing or no longer valid is left out together with everything beneath
    // it.
    if (!object || !object->isValid()) return;
    const QAccessibleTextInterface* text = object->textInterface();
    // Not every object has a text interface; one without it gets an empty text.
    tree.push_back({depth, object->role(), object->text(QAccessible::Name),
                    object->text(QAccessible::Description), object->text(QAccessible::Value),
                    text ? text->text(0, text->characterCount()) : QString(), object->state(), object->rect(),
                    object->object() ? object->object()->objectName() : QString()});
    for (int index = 0; index < object->childCount(); ++index) walk(object->child(index), depth + 1, tree);
}

std::string quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// Gives " [focusable, checked]" with its leading space, or nothing at all, so the caller can
// append it as it stands.
std::string statesOf(const AccessibleObject& object) {
    std::vector<std::string> states;
    const QAccessible::State& state = object.state;
    if (state.focusable) states.emplace_back("focusable");
    if (state.focused) states.emplace_back("focused");
    if (state.readOnly) states.emplace_back("read-only");
    if (state.passwordEdit) states.emplace_back("password");
    if (state.checked) states.emplace_back("checked");
    if (state.disabled) states.emplace_back("disabled");
    if (state.invisible) states.emplace_back("invisible");
    if (state.modal) states.emplace_back("modal");
    return states.empty() ? "" : fmt::format(" [{}]", fmt::join(states, ", "));
}

}  // namespace

// With no interface for the window the walk returns at once and the list is empty.
std::vector<AccessibleObject> accessibleTree(QWindow& window) {
    std::vector<AccessibleObject> tree;
    walk(QAccessible::queryAccessibleInterface(&window), 0, tree);
    return tree;
}

// Empty fields are left out. A focusable button named Check at depth 1 prints as two spaces, then
// Button "Check" [focusable].
std::string printed(const std::vector<AccessibleObject>& tree) {
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    std::string result;
    for (const AccessibleObject& object : tree) {
        std::string line = std::string(2 * object.depth, ' ') + roles.valueToKey(object.role);
        if (!object.name.isEmpty()) line += ' ' + quoted(object.name);
        if (!object.description.isEmpty()) line += ", described as " + quoted(object.description);
        if (!object.value.isEmpty()) line += ", value " + quoted(object.value);
        // An entry box may give the same words as value and as text, and they are printed once.
        if (!object.text.isEmpty() && object.text != object.value) line += ", text " + quoted(object.text);
        result += line + statesOf(object) + '\n';
    }
    return result;
}

}  // namespace tickmark::inspect
