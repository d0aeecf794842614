/*
 * Opens a unit by asking the service how far the student has got, and offers the way in once the
 * reply has been read. The saved position picks the screen to open. The skill counters are shared
 * with the unit's other screens: they start at zero here, and a resumed unit fetches its stored
 * marks before it moves on.
 */
#include "units/cycle/intro_screen.h"

#include "shell/text.h"

namespace tickmark {

IntroScreen::IntroScreen(Shell& owner, const Unit& unit, SkillMarks& outcomes)
    : UnitScreen(owner, {"IntroScreen"}, unit, outcomes) {
    outcomes_.fill("0", skills());
    stage.awaitFetch();
    bind(stage.begin, [this] { begin(); });
    bind(stage.backToMenu, [this] { leaveWithControls(screens::mainMenu); });
    request(toQt(unit.progressEndpoint), {}, [this](const Reply& reply) { showProgress(reply); });
}

QString IntroScreen::title() const {
    return toQt(unitTitle(unit_));
}

QString IntroScreen::tier() const {
    return toQt(tierName(unit_.tier));
}

QStringList IntroScreen::topics() const {
    QStringList topics;
    for (const Question& question : unit_.questions) topics << toQt(question.topic);
    return topics;
}

// Without a screen to resume, the unit's first question opens, so a unit needs at least one
// question.
int IntroScreen::startingScreen() const {
    return resumeScreen(unit_, savedQuestion_).value_or(unit_.questions.front().screen);
}

void IntroScreen::showProgress(const Reply& reply) {
    // A reply without two items becomes two empty strings, so it fails the number check below like
    // any other unreadable reply.
    const QStringList items = reply.items(2).value_or(QStringList(2));
    const auto saved = leadingInteger(items[0]);
    const auto answered = leadingInteger(items[1]);
    if (!saved || !answered) return failFetch(reply);
    savedQuestion_ = *saved;
    answered_ = *answered;
    qCDebug(trace, "progress fetched");
    emit progressFetched();

    const bool started = savedQuestion_ > 0 || answered_ > 0;
    stage.begin.setText(started ? "Resume" : "Click To Begin");
    stage.begin.offer();
    if (started) stage.summary.appear();
    stage.loadingBar2.fadeOut(quick);
    stage.backToMenu.appear();
    stage.showTitle(analysisTitle(unit_));
    arrive();
}

void IntroScreen::begin() {
    stage.begin.withdraw();
    stage.summary.vanish();
    // With no saved question the zeros set by the constructor stand, and nothing is fetched.
    if (savedQuestion_ == 0) return leave(startingScreen());
    stage.beginChange();
    stage.raiseVeil();
    stage.awaitReply(fetchingMarks);
    panel.fadeOut(slow, [this] { fetchOutcomes([this] { shell.goTo(startingScreen()); }); });
}

}  // namespace tickmark
