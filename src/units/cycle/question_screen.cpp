#include "units/cycle/question_screen.h"

#include "sheet/attempt.h"
#include "shell/text.h"

namespace tickmark {
namespace {

// A test roams across the units, so its title names none.
QString titleFor(TestMode mode, const Unit& unit) {
    switch (mode) {
        case TestMode::SingleQuestion: return "Single question";
        case TestMode::FiveQuestions: return "Five-question test";
        case TestMode::DesignedTest: return "Designed test";
        case TestMode::RevisionList: return "Revision list";
        default: return analysisTitle(unit);
    }
}

}  // namespace

QuestionScreen::QuestionScreen(Shell& owner, Session& session, const Question& question,
                               std::shared_ptr<Attempt> attempt)
    : UnitScreen(owner, {"QuestionScreen", "QuestionNotes"}, *question.unit, session.outcomes),
      session_(session),
      question_(question),
      attempt_(std::move(attempt)) {
    outcomes_.resize(std::ssize(unit_.skills));
    stage.hideLoadingBars();
    stage.keepFrame(titleFor(mode(), unit_));
    hasNotes() ? stage.usefulNotes.appear() : stage.usefulNotes.hide();
    stage.begin.park();
    stage.checkNSave.offer();

    bind(stage.checkNSave, [this] { checkAndSave(); });
    bind(stage.begin, [this] { goOn(); });
    bind(stage.backToMenu, [this] { goBack(); });
    bind(stage.usefulNotes, [this] { notes.open(); });
    arrive();
}

QVariant QuestionScreen::attemptVariant() const {
    return QVariant::fromValue(attempt_);
}

QString QuestionScreen::topic() const {
    return toQt(question_.topic);
}

QString QuestionScreen::notesPanel() const {
    return toQt(question_.notesPanel);
}

int QuestionScreen::number() const {
    return isScored(mode()) ? session_.test.position() : question_.number;
}

int QuestionScreen::outOf() const {
    if (mode() == TestMode::SingleQuestion) return 0;
    return isScored(mode()) ? session_.test.length() : static_cast<int>(unit_.questions.size());
}

int QuestionScreen::marksAvailable() const {
    return attempt_->sheet().marksAvailable();
}

void QuestionScreen::checkAndSave() {
    marks_ = 0;
    for (int skill = question_.firstSkill; const int mark : attempt_->check().marks) {
        outcomes_[skill - 1] = markFields_["skill" + QString::number(skill)] = QString::number(mark);
        marks_ += mark;
        ++skill;
    }
    if (isScored(mode())) session_.test.record({marks_, marksAvailable()});
    checked_ = true;
    emit marked();
    save([this] { offerWayOn(); });
}

void QuestionScreen::save(Action saved) {
    stage.checkNSave.withdraw();
    stage.loadingBar.fadeIn(quick);
    stage.fadedBackground.fadeIn(slow);
    // Leaving now would lose the marks without a word; Escape ends the wait with the panel that says so.
    // The wait holds the keyboard, so Notes waits too, and both look closed until the reply.
    const bool notesOffered = stage.usefulNotes.enabled();
    stage.backToMenu.setEnabled(false);
    stage.usefulNotes.setEnabled(false);
    const QString endpoint = QString::fromStdString(saveEndpoint(question_));
    request(endpoint, write_.keyed(markFields_), [this, saved, notesOffered](const Reply& reply) {
        stage.backToMenu.setEnabled(true);
        stage.usefulNotes.setEnabled(notesOffered);
        if (reply.succeeded()) {
            saved_ = true;
            return saved();
        }
        // Without an answer nobody can tell whether the marks arrived. Saving them again does no harm: the
        // service answers a repeat of the save as it answered the save.
        const Problem problem{.heading = "Your answers may not be saved",
                              .advice =
                                  "Back to question lets you press Check and save again, which does no "
                                  "harm if they did get through; Main menu may leave this question "
                                  "unsaved.",
                              .dismissal = "Back to question",
                              .menuLosesWork = true};
        fail(reply, problem, [this] { stage.checkNSave.offer(); });
    });
}

void QuestionScreen::offerWayOn() {
    qCDebug(trace, "data added");
    stage.loadingBar.fadeOut(quick);
    stage.begin.setText(mode() == TestMode::SingleQuestion ? "Main Menu"
                        : number() == outOf()              ? "View Summary"
                                                           : "Next Question");
    stage.begin.offer();
    if (mode() == TestMode::Practice) stage.summary.appear();
    stage.liftVeil();
}

void QuestionScreen::goOn() {
    if (mode() == TestMode::SingleQuestion) return leaveWithControls(screens::mainMenu);
    stage.begin.withdraw();
    stage.summary.vanish();
    stage.usefulNotes.vanish();
    if (mode() == TestMode::Practice) return leave(practiceNext(question_));

    session_.test.advance();
    const Question* next = session_.test.current();
    leave(next ? next->screen : screens::results);
}

void QuestionScreen::goBack() {
    // Marks that the student has seen are kept before the question is left, or the panel says they are not.
    if (checked_ && !saved_) return save([this] { leaveBack(); });
    leaveBack();
}

void QuestionScreen::leaveBack() {
    stage.loadingBar.hide();
    if (mode() != TestMode::Practice) return leaveWithControls(screens::mainMenu);
    stage.awaitReply(fetchingProgress, slow);
    leaveWithControls(unit_.introScreen);
}

}  // namespace tickmark
