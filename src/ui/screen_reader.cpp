#include "ui/screen_reader.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace tickmark {
namespace {

class VeiledPage : public QAccessibleQuickItem {
public:
    explicit VeiledPage(QQuickItem* page) : QAccessibleQuickItem(page) {
        // Those that keep a copy of the tree are told to read it again.
        QObject::connect(page, &QQuickItem::enabledChanged, page, [page] {
            QAccessibleEvent reordered(page, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&reordered);
        });
    }

    int childCount() const override { return item()->isEnabled() ? QAccessibleQuickItem::childCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return item()->isEnabled() ? QAccessibleQuickItem::child(index) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return item()->isEnabled() ? QAccessibleQuickItem::childAt(x, y) : nullptr;
    }
};

// A text box that hides what is typed hands out only what it shows: the mask.
class TextBox : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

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
    // Any mode but the normal one hides the text.
    bool isMasked() const { return item()->property("echoMode").toInt() != 0; }
    QString shown() const { return item()->property("displayText").toString(); }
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

}  // namespace

void installScreenReaderRules() {
    QAccessible::installFactory(factory);
}

}  // namespace tickmark
