/*
 * Carries a press on the menu to the screen it leads to. A tier press writes the session's tier,
 * which the later choices read back through tier(). The roads to questions also set the mode, and
 * those with a list of questions a new TestRun, before they leave through leaveMenu.
 */
#include "menu/menu_screen.h"

namespace tickmark {

// The distribution includes both its ends, so count - 1 keeps a pick below count, and count must
// be at least 1.
MenuScreen::MenuScreen(Shell& owner, Session& session)
    : Screen(owner, {"MenuScreen", "MenuDialogs"}),
      session_(session),
      pick_([this](int count) { return std::uniform_int_distribution(0, count - 1)(shell.random); }) {
    // An empty list only puts the highlights out, since a run of no questions has no first screen
    // for startTest to go to.
    connect(&selection, &SelectionPanel::begun, this, [this](TestMode mode, const std::vector<int>& ids) {
        ids.empty() ? setHighlights(0, 0) : startTest(mode, ids, slow);
    });
    // The screen in sight until now: the one she leaves for the menu. Every way off the menu but a dialog and
    // Start again passes a tier press, so that tier is the one she left with.
    const int from = owner.screenNumber();
    if (from != 0 && from != screens::login && from != screens::registration && from != screens::mainMenu)
        tierLeft_ = static_cast<int>(session_.tierSelected);
    stage.clear();
    arrive();
}

// Both sub-panels close, so the next choice is made afresh for the new tier. The tier's own value
// serves as its highlight number.
void MenuScreen::chooseTier(Tier tier) {
    session_.tierSelected = tier;
    if (!choices.enabled()) choices.appear();
    specificTopics.vanish();
    tester.vanish();
    setHighlights(static_cast<int>(tier), 0);
}

void MenuScreen::choose(SceneObject& subPanel, SceneObject& other, int highlight) {
    if (!subPanel.enabled()) subPanel.appear();
    other.vanish(quick);
    setHighlights(tierHighlight_, highlight);
}

// Both values are set before the one signal that the two properties share, so a reader never sees
// a new tier beside an old choice.
void MenuScreen::setHighlights(int tier, int choice) {
    tierHighlight_ = tier;
    choiceHighlight_ = choice;
    emit highlightsChanged();
}

// The marks are fetched anew, not taken from the session's storedMarks. The mode is set in askOne,
// so only once they have come.
void MenuScreen::askQuestionOfTheDay() {
    stage.beginChange();
    stage.awaitReply(fetchingMarks);
    stage.raiseVeil();
    const auto asked = [this](const StoredMarks& marks) {
        stage.loadingBar2.fadeOut(quick);
        askOne(questionOfTheDay(tier(), marks, pick_));
    };
    const auto failed = [this](const Reply& reply) {
        fail(reply, {.advice = "Your marks have not come, so no question of the day could be chosen. Please "
                               "try again."});
    };
    fetchStoredMarks(*this, tier(), asked, failed);
}

void MenuScreen::practiseUnit(int number) {
    session_.testChoice = TestMode::Practice;
    leaveToFetch(unitOf(tier(), number).introScreen);
}

void MenuScreen::takeFiveQuestions() {
    startTest(TestMode::FiveQuestions, fiveQuestions(tier(), pick_), quick);
}

void MenuScreen::askOne(int id) {
    session_.testChoice = TestMode::SingleQuestion;
    leaveMenu(startScreen(tier(), id).value(), quick);
}

// A new TestRun starts at its first question with no marks. The ids must not be empty, as
// current() would then be null.
void MenuScreen::startTest(TestMode mode, const std::vector<int>& ids, Duration fade) {
    session_.testChoice = mode;
    session_.test = TestRun(tier(), ids);
    leaveMenu(session_.test.current()->screen, fade);
}

void MenuScreen::leaveToFetch(int target) {
    stage.awaitReply();
    leaveMenu(target, quick);
}

void MenuScreen::leaveMenu(int target, Duration fade) {
    setHighlights(0, 0);
    leave(target, fade);
}

}  // namespace tickmark
