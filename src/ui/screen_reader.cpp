#include "ui/screen_reader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace tickmark {
namespace {

// A text box in any mode but the normal one hides what is typed.
bool hidesTyping(const QObject* object) {
    return object && object->inherits("QQuickTextInput") && object->property("echoMode").toInt() != 0;
}

// What such a box shows of a text of this length. Drawn from the length alone, never from the box's own
// display, which may show the last key typed for a moment.
QString maskOf(const QObject* box, qsizetype length) {
    constexpr int noEcho = 1;
    if (box->property("echoMode").toInt() == noEcho) return {};
    const QString character = box->property("passwordCharacter").toString();
    return QString(length, character.isEmpty() ? QChar(u'•') : character.front());
}

class VeiledPage : public QAccessibleQuickItem {
public:
    explicit VeiledPage(QQuickItem* page) : QAccessibleQuickItem(page) {
        // Those that keep a copy of the tree are told to read it again.
        QObject::connect(page, &QQuickItem::enabledChanged, page, [page] {
            QAccessibleEvent reordered(page, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        });
    }

    // The keyboard falls back to the frame whenever what had it goes: a screen that leaves, a button
    // withdrawn once pressed, a panel that closes. It rests there only until a control takes it, and a reader
    // is told of that control alone.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        state.focused = false;
        return state;
    }
    int childCount() const override { return item()->isEnabled() ? QAccessibleQuickItem::childCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return item()->isEnabled() ? QAccessibleQuickItem::child(index) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return item()->isEnabled() ? QAccessibleQuickItem::childAt(x, y) : nullptr;
    }
};

// A text box that takes no typing says so, and one that hides what is typed hands out only its mask.
class TextBox : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // The platform's bridge passes on no read-only state, and calls every text box editable.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (state.readOnly) state.editable = false;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value && isMasked() ? shown() : QAccessibleQuickItem::text(kind);
    }
    QString text(int start, int end) const override {
        return isMasked() ? shown().mid(start, end - start) : QAccessibleQuickItem::text(start, end);
    }
    int characterCount() const override {
        return isMasked() ? static_cast<int>(shown().size()) : QAccessibleQuickItem::characterCount();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return isMasked() ? nothing(start, end)
                          : QAccessibleQuickItem::textBeforeOffset(offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return isMasked() ? nothing(start, end)
                          : QAccessibleQuickItem::textAfterOffset(offset, boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return isMasked() ? nothing(start, end)
                          : QAccessibleQuickItem::textAtOffset(offset, boundary, start, end);
    }

private:
    bool isMasked() const { return hidesTyping(item()); }
    QString shown() const { return maskOf(item(), item()->property("text").toString().size()); }
    static QString nothing(int* start, int* end) {
        *start = *end = 0;
        return {};
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) return nullptr;
    if (item->objectName() == veiledPageName) return new VeiledPage(item);
    if (item->inherits("QQuickTextInput")) return new TextBox(item);
    return nullptr;
}

// Where events go once they are safe to send: a handler installed before ours, or else the platform's bridge.
QAccessible::UpdateHandler nextHandler = nullptr;

void send(QAccessibleEvent* event) {
    if (nextHandler) return nextHandler(event);
    if (const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
    }
}

// One change of a text: what went and what came at one place.
void sendChange(QAccessibleInterface* box, int position, const QString& removed, const QString& inserted) {
    if (removed.isEmpty() && inserted.isEmpty()) return;
    if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(box, position, removed);
        return send(&event);
    }
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box, position, inserted);
        return send(&event);
    }
    QAccessibleTextUpdateEvent event(box, position, removed, inserted);
    send(&event);
}

// Qt reports a new text as the whole text before and after, which a reader would say in full at each key.
// Only what differs is sent.
void sendDifference(QAccessibleInterface* box, const QString& before, const QString& after) {
    const auto shorter = std::min(before.size(), after.size());
    qsizetype same = 0;
    while (same < shorter && before[same] == after[same]) ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < shorter - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    sendChange(box, static_cast<int>(same), before.mid(same, before.size() - same - sameAtEnd),
               after.mid(same, after.size() - same - sameAtEnd));
}

// The same for a hidden text, in its mask, and drawn from the lengths alone: how many characters came or went
// beside the caret, which the caret's own events already tell.
void sendMaskedDifference(QAccessibleInterface* box, const QString& before, const QString& after) {
    if (before == after) return;
    const QObject* item = box->object();
    const auto was = static_cast<int>(before.size());
    const auto is = static_cast<int>(after.size());
    const int caret = box->textInterface() ? box->textInterface()->cursorPosition() : is;
    if (is > was) return sendChange(box, std::clamp(caret - (is - was), 0, was), {}, maskOf(item, is - was));
    if (is < was) return sendChange(box, std::clamp(caret, 0, is), maskOf(item, was - is), {});
    sendChange(box, 0, maskOf(item, was), maskOf(item, is));
}

// An item that has left the window, as each item of a screen does as the screen goes, is still hidden and
// then shown again as it is taken apart. A reader would take that for the old screen coming back, and read
// out an alert of it once more; its going is told by its end.
bool isTakenOut(const QAccessibleEvent* event) {
    const auto* item = qobject_cast<const QQuickItem*>(event->object());
    const bool showing = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    return showing && item && !item->window();
}

// The frame of the page is never where the keyboard is said to be; see `VeiledPage`.
bool isFocusOnFrame(const QAccessibleEvent* event) {
    const QObject* object = event->object();
    return event->type() == QAccessible::Focus && object && object->objectName() == veiledPageName;
}

// The keyboard may pass through several items in one step: a screen that arrives offers a button that takes
// the keyboard, and then gives it to the screen's own arrival. A reader is told only where it comes to rest:
// the focus is told once the window has done all that it was doing, if its item has the keyboard still.
QPointer<QObject> focusToTell;
bool focusAwaited = false;

bool hasKeyboard(const QObject* object) {
    const auto* item = qobject_cast<const QQuickItem*>(object);
    if (!item) return true;
    const QQuickItem* focus = item->window() ? item->window()->activeFocusItem() : nullptr;
    return focus && (focus == item || item->isAncestorOf(focus));
}

void tellFocusOnceAtRest(const QAccessibleEvent* event) {
    focusToTell = event->object();
    if (std::exchange(focusAwaited, true)) return;
    QTimer::singleShot(0, [] {
        focusAwaited = false;
        if (QObject* object = focusToTell.data(); object && hasKeyboard(object)) {
            QAccessibleEvent focus(object, QAccessible::Focus);
            send(&focus);
        }
    });
}

// Every event passes here, but those of what has left the window and of the frame's focus, and a focus waits
// until it is at rest. A text box's changes leave as what differs, and those of a box that hides its typing
// with the mask in place of any text; the rest of its events carry no text, and what a reader asks of the box
// afterwards is masked by `TextBox`.
void sendSafely(QAccessibleEvent* event) {
    if (isTakenOut(event) || isFocusOnFrame(event)) return;
    if (event->type() == QAccessible::Focus) return tellFocusOnceAtRest(event);
    QAccessibleInterface* box = event->accessibleInterface();
    if (!box || !box->object() || !box->object()->inherits("QQuickTextInput")) return send(event);
    if (!hidesTyping(box->object())) {
        if (event->type() != QAccessible::TextUpdated) return send(event);
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        return sendDifference(box, updated->textRemoved(), updated->textInserted());
    }
    switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            return sendChange(box, inserted->changePosition(), {},
                              maskOf(box->object(), inserted->textInserted().size()));
        }
        case QAccessible::TextRemoved: {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            return sendChange(box, removed->changePosition(),
                              maskOf(box->object(), removed->textRemoved().size()), {});
        }
        case QAccessible::TextUpdated: {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            return sendMaskedDifference(box, updated->textRemoved(), updated->textInserted());
        }
        case QAccessible::ValueChanged:
            static_cast<QAccessibleValueChangeEvent*>(event)->setValue(box->text(QAccessible::Value));
            return send(event);
        default: return send(event);
    }
}

}  // namespace

void installScreenReaderRules() {
    QAccessible::installFactory(factory);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(sendSafely);
    if (previous != sendSafely) nextHandler = previous;
}

}  // namespace tickmark
