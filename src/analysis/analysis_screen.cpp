/*
 * Fetches the chosen tier's stored marks as the screen is made and turns them into rows for the
 * scene: one for each unit, with a sliding marker, and one for each strand. The marks are also
 * kept in the session, where the skill pages read them. Until they come only the way back to the
 * menu is set up, and a failed fetch offers another try, which goes to this same screen again.
 */
#include "analysis/analysis_screen.h"

#include "analysis/shares.h"
#include "shell/text.h"

namespace tickmark {
namespace {

constexpr double scaleStart = 42;
constexpr double scaleLength = 445;
constexpr Duration markerSlide{3000};

QVariantMap describe(const QString& title, Share share) {
    return {{"title", title}, {"marks", share.marks}, {"total", share.total}, {"percent", share.percent()}};
}

}  // namespace

AnalysisScreen::AnalysisScreen(Shell& owner, Session& session)
    : Screen(owner, {"AnalysisScreen"}), tier_(session.tierSelected) {
    stage.awaitFetch();
    bind(stage.backToMenu, [this] { leaveWithControls(screens::mainMenu); });
    const auto fetched = [this, &session](const StoredMarks& marks) {
        session.storedMarks = marks;
        analyse(marks);
    };
    const auto failed = [this](const Reply& reply) {
        const Problem problem{.advice =
                                  "Your marks for the analysis have not come. Try again fetches them "
                                  "again; Main menu goes back to the main menu. Your saved marks are safe.",
                              .dismissal = "Try again"};
        fail(reply, problem, [this] { shell.goTo(screens::analysis); });
    };
    fetchStoredMarks(*this, tier_, fetched, failed);
}

// Runs once the marks have come. Both lists must be full before `analysed` is emitted, since it is
// the one signal that tells the scene to read either of them.
void AnalysisScreen::analyse(const StoredMarks& marks) {
    for (const Unit& unit : unitsOf(tier_)) {
        const Share share = unitShare(unit, marks);
        QVariantMap row = describe(toQt(unitTitle(unit)), share);
        row["marker"] = QVariant::fromValue<QObject*>(slideMarker(share.percent()));
        units_ << row;
    }
    using enum Strand;
    for (const auto& [strand, title] :
         {std::pair{Number, "Number"}, {Algebra, "Algebra"}, {Shape, "Shape"}, {Data, "Data"}})
        strands_ << describe(title, strandShare(tier_, strand, marks));
    emit analysed();

    stage.showTitle("Summary - " + toQt(tierName(tier_)) + " Analysis");
    stage.backToMenu.appear();
    stage.loadingBar2.fadeOut(quick);
    arrive();
}

// The marker is a child of the screen, which therefore deletes it. It starts at 0 % and slides in
// proportion: 50 % ends at 42 + 222.5 = 264.5. At 0 % only a Foundation marker is given a slide,
// which ends where it starts.
SceneObject* AnalysisScreen::slideMarker(long long percent) {
    auto* marker = new SceneObject(timeline(), this);
    marker->place(scaleStart);
    if (percent != 0 || tier_ == Tier::Foundation)
        marker->slide(scaleStart, scaleStart + scaleLength * static_cast<double>(percent) / 100, markerSlide);
    return marker;
}

}  // namespace tickmark
