#include "shell/form_check.h"

namespace tickmark {

FormCheck::Rule FormCheck::filled(const QString& box, const QString& text) {
    return {box, [&text] { return text.isEmpty() ? QString(needsFilling) : QString(); }};
}

bool FormCheck::passes() {
    pressed_ = true;
    emit changed();
    const QVariantMap needs = wanting();
    for (const Rule& rule : rules_) {
        if (needs.contains(rule.box)) {
            emit keyboardTo(rule.box);
            return false;
        }
    }
    // Sent whole: a box that the window empties afterwards, as a refused password, was not left so by her.
    pressed_ = false;
    emit changed();
    return true;
}

void FormCheck::clear() {
    pressed_ = false;
    emit changed();
}

QVariantMap FormCheck::wanting() const {
    QVariantMap needs;
    if (!pressed_) return needs;
    for (const Rule& rule : rules_) {
        // A box's first rule that it breaks is the one that it says.
        if (const QString need = rule.need(); !need.isEmpty() && !needs.contains(rule.box))
            needs[rule.box] = need;
    }
    return needs;
}

}  // namespace tickmark
