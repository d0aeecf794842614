#include "ui/screen_reader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <utility>

#include "ui/accessible_text_box.h"

namespace tickmark {
namespace {

// An item as a reader is given it; the control that a screen's keyboard arrives at says the screen's title.
class PageItem : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QString text(QAccessible::Text kind) const override {
        const QString own = QAccessibleQuickItem::text(kind);
        return kind == QAccessible::Description ? describedOnArrival(object(), own) : own;
    }
};

class VeiledPage : public PageItem {
public:
    explicit VeiledPage(QQuickItem* page) : PageItem(page) {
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
        QAccessible::State state = PageItem::state();
        state.focused = false;
        return state;
    }
    int childCount() const override { return item()->isEnabled() ? PageItem::childCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return item()->isEnabled() ? PageItem::child(index) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return item()->isEnabled() ? PageItem::childAt(x, y) : nullptr;
    }
};

// A panel that holds the keyboard, as a dialog holds its notes, is not where it is: Qt counts every scope
// that holds the keyboard as having it, and a reader would be told of two things at once. Only the item that
// has it is focused.
class KeyboardHolder : public PageItem {
public:
    using PageItem::PageItem;

    QAccessible::State state() const override {
        QAccessible::State state = PageItem::state();
        state.focused = item()->window() && item()->window()->activeFocusItem() == item();
        return state;
    }
};

bool holdsKeyboard(QQuickItem* item) {
    return item->flags().testFlag(QQuickItem::ItemIsFocusScope) && QQuickItemPrivate::get(item)->isAccessible;
}

// Where events go once they are safe to send: a handler installed before ours, or else the platform's bridge.
QAccessible::UpdateHandler nextHandler = nullptr;

bool isHeardBy(const QAccessibleEvent* event);

void forward(QAccessibleEvent* event) {
    if (nextHandler) return nextHandler(event);
    if (const QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* bridge = platform->accessibility())
            bridge->notifyAccessibilityUpdate(event);
    }
}

void send(QAccessibleEvent* event) {
    const bool heard = isHeardBy(event);
    forward(event);
    // A reader that keeps a copy of what the control is described as is told that the title has left it.
    if (heard && event->type() != QAccessible::DescriptionChanged) {
        QAccessibleEvent withoutTitle(event->object(), QAccessible::DescriptionChanged);
        forward(&withoutTitle);
    }
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) return nullptr;
    if (item->objectName() == veiledPageName) return new VeiledPage(item);
    if (AccessibleTextBox::isTextBox(item)) return new AccessibleTextBox(item, send);
    if (holdsKeyboard(item)) return new KeyboardHolder(item);
    // As Qt Quick would give it, but for what it says on arrival.
    if (QQuickItemPrivate::get(item)->isAccessible) return new PageItem(item);
    return nullptr;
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

// The title of the screen in sight, which may come a little after the screen itself; whether its page's
// control that the keyboard arrives at is still to be told, and then that control, which says the title
// until the keyboard leaves it or it changes.
QString screenTitle;
bool arriving = false;
QPointer<QObject> arrival;
// A dialog that has come, and what it says on arrival in place of the screen's title; none while a screen
// comes.
QPointer<QQuickItem> dialogArriving;
QString dialogWords;

// Within the dialog that has come, or else within the page.
bool isWhereArriving(const QObject* focus) {
    for (const auto* item = qobject_cast<const QQuickItem*>(focus); item; item = item->parentItem()) {
        if (dialogArriving ? item == dialogArriving : item->objectName() == veiledPageName) return true;
    }
    return false;
}

// A wait, or a panel over the page, may have the keyboard first: the title waits for the page's own control,
// and a dialog's words for the dialog's.
void arriveAt(QObject* focus) {
    if (arrival && arrival != focus) {
        QObject* left = std::exchange(arrival, nullptr);
        QAccessibleEvent withoutTitle(left, QAccessible::DescriptionChanged);
        send(&withoutTitle);
    }
    if (!arriving || !isWhereArriving(focus)) return;
    arrival = focus;
    arriving = false;
    // A reader may keep a copy of what a control that it has met before is described as, as the shared
    // buttons are met on every screen: it reads the words of the arrival only if told that they changed.
    QAccessibleEvent withTitle(focus, QAccessible::DescriptionChanged);
    forward(&withTitle);
}

// What a press, a key or the window's own writing changes in what the control says.
bool changesWhatItSays(const QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::DescriptionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated: return true;
        case QAccessible::StateChanged: {
            const auto changed = static_cast<const QAccessibleStateChangeEvent*>(event)->changedStates();
            return changed.checked || changed.pressed;
        }
        default: return false;
    }
}

// Once the arrival itself changes, as a press or a key changes it, its title has been heard, and it says only
// its own description from then on.
bool isHeardBy(const QAccessibleEvent* event) {
    if (!event->object() || event->object() != arrival || !changesWhatItSays(event)) return false;
    arrival.clear();
    return true;
}

// Whether a reader has been told of the keyboard at all: until then, accessibility has slept.
bool focusTold = false;

void tellFocusOnceAtRest(QObject* object) {
    focusTold = true;
    focusToTell = object;
    if (std::exchange(focusAwaited, true)) return;
    QTimer::singleShot(0, [] {
        focusAwaited = false;
        if (QObject* object = focusToTell.data(); object && hasKeyboard(object)) {
            arriveAt(object);
            QAccessibleEvent focus(object, QAccessible::Focus);
            send(&focus);
        }
    });
}

// Every event passes here, but those of what has left the window and of the frame's focus, and a focus waits
// until it is at rest. A text box's events go by the box, which tells its changes itself.
void sendSafely(QAccessibleEvent* event) {
    if (isTakenOut(event) || isFocusOnFrame(event)) return;
    if (event->type() == QAccessible::Focus) return tellFocusOnceAtRest(event->object());
    if (auto* box = dynamic_cast<AccessibleTextBox*>(event->accessibleInterface())) return box->hear(event);
    send(event);
}

// A reader takes a window that comes to the front for where the keyboard is, until told of a control in it:
// one that had the keyboard before, as the first screen's box has as the window opens, is told again.
void tellFocusOfWindow(QWindow* window) {
    const auto* quick = qobject_cast<const QQuickWindow*>(window);
    if (QQuickItem* focus = quick ? quick->activeFocusItem() : nullptr; focus && QAccessible::isActive())
        tellFocusOnceAtRest(focus);
}

}  // namespace

void ScreenTitles::arrive() {
    arriving = true;
    dialogArriving = nullptr;
}

void ScreenTitles::arriveIn(QQuickItem* dialog, const QString& words) {
    arriving = !words.isEmpty();
    dialogArriving = dialog;
    dialogWords = words;
}

QString ScreenTitles::title() const {
    return screenTitle;
}

void ScreenTitles::setTitle(const QString& words) {
    screenTitle = words;
}

QString describedOnArrival(const QObject* object, const QString& own) {
    // A reader that starts with the window asks of the control that has the keyboard on its first screen
    // before it is told of any: accessibility slept until then, and told no one of the keyboard's arrival.
    const auto* item = qobject_cast<const QQuickItem*>(object);
    const bool isFocus = item && item->window() && item->window()->activeFocusItem() == item;
    if (!focusTold && arriving && !dialogArriving && !arrival && isFocus && isWhereArriving(object)) {
        arrival = const_cast<QObject*>(object);
        arriving = false;
    }
    const QString& title = dialogArriving ? dialogWords : screenTitle;
    if (!object || object != arrival || title.isEmpty()) return own;
    if (own.isEmpty()) return title;
    return title + (title.endsWith('.') || title.endsWith('?') ? " " : ". ") + own;
}

void installScreenReaderRules() {
    static const bool windowsHeard = [] {
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, tellFocusOfWindow);
        return true;
    }();
    (void)windowsHeard;
    QAccessible::installFactory(factory);
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(sendSafely);
    if (previous != sendSafely) nextHandler = previous;
}

}  // namespace tickmark
