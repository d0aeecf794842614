#pragma once

#include <QVariantList>

#include "menu/session.h"
#include "shell/screen.h"

namespace tickmark {

// The chosen tier's stored marks at a glance, fetched afresh on every arrival.
class AnalysisScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList units MEMBER units_ NOTIFY analysed)
    Q_PROPERTY(QVariantList strands MEMBER strands_ NOTIFY analysed)

public:
    AnalysisScreen(Shell& owner, Session& session);

    Q_INVOKABLE void openSkillPages() { leaveWithControls(unitOf(tier_, 1).firstSkillPageScreen); }

signals:
    void analysed();

private:
    void analyse(const StoredMarks& marks);
    SceneObject* slideMarker(long long percent);

    Tier tier_;
    QVariantList units_;
    QVariantList strands_;
};

}  // namespace tickmark
