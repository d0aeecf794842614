#pragma once

#include <QVariantList>
#include <set>

#include "menu/session.h"
#include "shell/dialog.h"

namespace tickmark {

// The list of a tier's questions to tick, for a designed test or a revision list.
class SelectionPanel : public Dialog {
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY opened)
    Q_PROPERTY(bool revision READ revision NOTIFY opened)
    Q_PROPERTY(QVariantList units READ units NOTIFY opened)
    Q_PROPERTY(QList<int> ticked READ ticked NOTIFY tickedChanged)
    Q_PROPERTY(int length READ length NOTIFY tickedChanged)

public:
    using Dialog::Dialog;

    void openFor(Tier tier, TestMode mode);
    Q_INVOKABLE void toggle(int id);
    Q_INVOKABLE void begin();

signals:
    void opened();
    void tickedChanged();
    // The list is empty if nothing was ticked; the panel then stays open.
    void begun(TestMode mode, const std::vector<int>& ids);

private:
    QString name() const;
    bool revision() const { return mode_ == TestMode::RevisionList; }
    QVariantList units() const;
    QList<int> ticked() const { return {ticked_.begin(), ticked_.end()}; }
    int length() const;

    Tier tier_ = Tier::Higher;
    TestMode mode_ = TestMode::DesignedTest;
    std::set<int> ticked_;
};

}  // namespace tickmark
