#include "ui/accessible_text_box.h"

#include "ui/screen_reader.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktextedit_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QTimer>
#include <algorithm>
#include <type_traits>
#include <utility>

namespace tickmark {
namespace {

// A text box in any mode but the normal one hides what is typed.
bool hidesTyping(const QObject* box) {
    return box->inherits("QQuickTextInput") && box->property("echoMode").toInt() != 0;
}

// What such a box shows of a text of this length. Drawn from the length alone, never from the box's own
// display, which may show the last key typed for a moment.
QString maskOf(const QObject* box, qsizetype length) {
    constexpr int noEcho = 1;
    if (box->property("echoMode").toInt() == noEcho) return {};
    const QString character = box->property("passwordCharacter").toString();
    return QString(length, character.isEmpty() ? QChar(u'•') : character.front());
}

QString nothing(int* start, int* end) {
    *start = *end = 0;
    return {};
}

}  // namespace

bool AccessibleTextBox::isTextBox(const QObject* object) {
    return qobject_cast<const QQuickTextInput*>(object) || qobject_cast<const QQuickTextEdit*>(object);
}

AccessibleTextBox::AccessibleTextBox(QQuickItem* box, Send send)
    : QAccessibleQuickItem(box), send_(send), told_(now()), caretTold_(caret()), selectionTold_(selection()) {
    const auto watch = [this](auto* box) {
        using Box = std::remove_pointer_t<decltype(box)>;
        QObject::connect(box, &Box::textChanged, &watching_, [this] { textChanged(); });
        // Choosing all of a text, or another part of it, need not move the caret.
        QObject::connect(box, &Box::selectionStartChanged, &watching_, [this] { changed(); });
        QObject::connect(box, &Box::selectionEndChanged, &watching_, [this] { changed(); });
    };
    if (auto* input = qobject_cast<QQuickTextInput*>(box)) watch(input);
    if (auto* edit = qobject_cast<QQuickTextEdit*>(box)) watch(edit);
}

void AccessibleTextBox::hear(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextUpdated:
            return written(static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved());
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged: return changed();
        case QAccessible::ValueChanged:
            if (isMasked()) static_cast<QAccessibleValueChangeEvent*>(event)->setValue(shown());
            return send_(event);
        default: return send_(event);
    }
}

void AccessibleTextBox::changed() {
    if (!inSight()) {
        textSeen_ = false;
        told_ = now();
        caretTold_ = caret();
        selectionTold_ = selection();
        return;
    }
    if (std::exchange(awaited_, true)) return;
    QTimer::singleShot(0, &watching_, [this] {
        awaited_ = false;
        tell();
    });
}

void AccessibleTextBox::textChanged() {
    textSeen_ = true;
    changed();
}

void AccessibleTextBox::written(const QString& before) {
    if (!textSeen_ && inSight()) told_ = before;
    changed();
}

void AccessibleTextBox::tell() {
    textSeen_ = false;
    const QString after = now();
    const QString before = std::exchange(told_, after);
    isMasked() ? sendMaskedDifference(before, after) : sendDifference(before, after);
    if (const int at = caret(); at != std::exchange(caretTold_, at)) {
        QAccessibleTextCursorEvent moved(this, at);
        send_(&moved);
    }
    if (const auto selected = selection(); selected != std::exchange(selectionTold_, selected)) {
        // One that ends is told as a selection of nothing at the caret.
        const auto [start, end] = selected.value_or(std::pair{caret(), caret()});
        QAccessibleTextSelectionEvent event(this, start, end);
        send_(&event);
    }
}

// One change of a text: what went and what came at one place.
void AccessibleTextBox::sendChange(int position, const QString& removed, const QString& inserted) {
    if (removed.isEmpty() && inserted.isEmpty()) return;
    if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, position, removed);
        return send_(&event);
    }
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, position, inserted);
        return send_(&event);
    }
    QAccessibleTextUpdateEvent event(this, position, removed, inserted);
    send_(&event);
}

// Only what differs, which a reader says as it is.
void AccessibleTextBox::sendDifference(const QString& before, const QString& after) {
    const auto shorter = std::min(before.size(), after.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == after[same]) ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < shorter - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    sendChange(static_cast<int>(same), before.mid(same, before.size() - same - sameAtEnd),
               after.mid(same, after.size() - same - sameAtEnd));
}

// The same for a hidden text, in its mask, and drawn from the lengths alone: how many characters came or went
// beside the caret, which the caret's own events already tell. Where they stood in the texts would tell which
// characters repeat.
void AccessibleTextBox::sendMaskedDifference(const QString& before, const QString& after) {
    if (before == after) return;
    const QObject* box = object();
    const auto was = static_cast<int>(before.size());
    const auto is = static_cast<int>(after.size());
    const int at = caret();
    if (is > was) return sendChange(std::clamp(at - (is - was), 0, was), {}, maskOf(box, is - was));
    if (is < was) return sendChange(std::clamp(at, 0, is), maskOf(box, was - is), {});
    sendChange(0, maskOf(box, was), maskOf(box, is));
}

QAccessible::State AccessibleTextBox::state() const {
    QAccessible::State state = QAccessibleQuickItem::state();
    if (state.readOnly) state.editable = false;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Description)
        return describedOnArrival(object(), QAccessibleQuickItem::text(kind));
    return kind == QAccessible::Value && isMasked() ? shown() : QAccessibleQuickItem::text(kind);
}

QString AccessibleTextBox::text(int start, int end) const {
    return isMasked() ? shown().mid(start, end - start) : QAccessibleQuickItem::text(start, end);
}

int AccessibleTextBox::characterCount() const {
    return isMasked() ? static_cast<int>(shown().size()) : QAccessibleQuickItem::characterCount();
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                            int* end) const {
    return isMasked() ? nothing(start, end)
                      : QAccessibleQuickItem::textBeforeOffset(offset, boundary, start, end);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                           int* end) const {
    return isMasked() ? nothing(start, end)
                      : QAccessibleQuickItem::textAfterOffset(offset, boundary, start, end);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                        int* end) const {
    return isMasked() ? nothing(start, end)
                      : QAccessibleQuickItem::textAtOffset(offset, boundary, start, end);
}

bool AccessibleTextBox::isMasked() const {
    return hidesTyping(item());
}

// A box still being made counts as out of sight: the text that it is made with is no change.
bool AccessibleTextBox::inSight() const {
    return item()->window() && item()->isVisible() && QQuickItemPrivate::get(item())->componentComplete;
}

QString AccessibleTextBox::now() const {
    return item()->property("text").toString();
}

int AccessibleTextBox::caret() const {
    return item()->property("cursorPosition").toInt();
}

std::optional<std::pair<int, int>> AccessibleTextBox::selection() const {
    const int start = item()->property("selectionStart").toInt();
    const int end = item()->property("selectionEnd").toInt();
    if (start == end) return std::nullopt;
    return std::pair{start, end};
}

QString AccessibleTextBox::shown() const {
    return maskOf(item(), now().size());
}

}  // namespace tickmark
