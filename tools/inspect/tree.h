// The window as a screen reader is given it: the tree of its accessible objects.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <vector>

class QWindow;

namespace tickmark::inspect {

struct AccessibleObject {
    bool isFocusable() const { return state.focusable && !state.invisible && !state.disabled; }
    // All that it gives of itself: its name, description, value and text.
    QString everything() const { return QStringList{name, description, value, text}.join('\n'); }

    int depth;
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
    QString text;  // what its text interface hands out, if it has one
    QAccessible::State state;
    QRect bounds;
    QString objectName = {};  // of the item that it tells of, as a box or an option is named on the sheet
};

// In the order that a screen reader walks it, the window itself first.
std::vector<AccessibleObject> accessibleTree(QWindow& window);
// One object a line, indented by its depth.
std::string printed(const std::vector<AccessibleObject>& tree);

}  // namespace tickmark::inspect
