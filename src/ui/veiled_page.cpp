/*
 * Installs an accessibility factory that picks out the item whose object name is veiledPageName
 * and gives it an interface that reports no children while the item is disabled.
 */
#include "ui/veiled_page.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>

namespace tickmark {
namespace {

class VeiledPage : public QAccessibleQuickItem {
public:
    // The item is also the connection's context, so the connection ends with it, and the lambda
    // captures the item rather than this interface, which it can therefore outlive.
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

QAccessibleInterface* veiledPageFactory(const QString&, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // A null result lets Qt go on to its other factories, so all other items keep their usual
    // interface.
    return item && item->objectName() == veiledPageName ? new VeiledPage(item) : nullptr;
}

}  // namespace

void hideVeiledPageFromScreenReaders() {
    QAccessible::installFactory(veiledPageFactory);
}

}  // namespace tickmark
