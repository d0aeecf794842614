/*
 * Gives the intro and question screens their shared Summary button and their way of fetching
 * marks. A fetch replaces the shared skill counters and then runs the caller's action, while a
 * failed one leaves them alone and opens the problem panel.
 */
#include "units/cycle/unit_screen.h"

#include "shell/text.h"

namespace tickmark {

QString analysisTitle(const Unit& unit) {
    return toQt(unitTitle(unit)) + " - " + toQt(tierName(unit.tier)) + " Analysis";
}

UnitScreen::UnitScreen(Shell& owner, Look look, const Unit& unit, SkillMarks& outcomes)
    : Screen(owner, {look.view, look.overlay, unit.number}), unit_(unit), outcomes_(outcomes) {
    stage.summary.hide();
    bind(stage.summary, [this] { openSummary(); });
}

// The counters are replaced before the action runs, so a screen that it opens already sees the
// stored marks.
void UnitScreen::fetchOutcomes(Action fetched) {
    const auto store = [this, fetched](const SkillMarks& marks) {
        outcomes_ = marks;
        fetched();
    };
    fetchSkillMarks(*this, unit_, unit_.introSkillListEndpoint, store,
                    [this](const Reply& reply) { failFetch(reply); });
}

void UnitScreen::failFetch(const Reply& reply) {
    const Problem problem{.advice =
                              "Your marks for this unit have not come. Try again opens the unit again; "
                              "Main menu goes back to the main menu, where you chose it. Your saved "
                              "marks are safe.",
                          .dismissal = "Try again"};
    // Going through the screen before the intro makes the intro start afresh.
    fail(reply, problem, [this] { shell.goTo(unit_.introScreen - 1); });
}

void UnitScreen::openSummary() {
    stage.beginChange();
    stage.raiseVeil(quick);
    stage.awaitReply(fetchingMarks);
    // The page goes as the wait comes, so that the wait's words stand over none of its own.
    panel.fadeOut(quick);
    // The buttons go and the screen is left only once the marks are in.
    fetchOutcomes([this] {
        stage.summary.vanish(quick);
        stage.usefulNotes.vanish(quick);
        stage.begin.withdraw(quick);
        leave(unit_.firstSummaryScreen, quick);
    });
}

}  // namespace tickmark
