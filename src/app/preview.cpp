/*
 * Runs the whole application against a canned web client and a timeline moved by hand, so that a
 * screen can be brought to rest and its picture taken. A show call prepares the session, opens the
 * screen by way of the menu and settles it, and an `of` call then grabs the window. Settling
 * repeats events, time and replies until no reply is waiting and the timeline is idle.
 */
#include "app/preview.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <utility>

#include "app/application.h"
#include "sheet/attempt.h"
#include "shell/text.h"
#include "units/questions.h"

namespace tickmark {
namespace {

// The list's length before each append is the skill's index, and its remainder by the unit number
// plus 2 sets the loss. In unit 1 the remainders run 0, 1, 2 and halve to 0, 0, 1, so every third
// skill loses a mark: maxima of 8, 1, 1 give 8, 1, 0.
SkillMarks middlingMarks(const Unit& unit) {
    SkillMarks marks;
    for (const Skill& skill : unit.skills) {
        const auto lost = static_cast<int>(marks.size() % (unit.number + 2));
        marks << QString::number(std::max(0, skill.maximumMarks - lost / 2));
    }
    return marks;
}

// Takes every save, and answers every fetch as if for a middling student.
class CannedClient : public WebClient {
public:
    void post(const QString& endpoint, const Form&, ReplyHandler handler) override {
        Reply reply{{{"success", "true"}}};
        for (const Unit& unit : allUnits()) {
            if (endpoint == toQt(unit.progressEndpoint)) reply.variables["var1"] = "6,5";
            if (endpoint == toQt(unit.skillListEndpoint))
                reply.variables["var1"] = middlingMarks(unit).join(',');
        }
        waiting_.emplace_back([handler, reply] { handler(reply); });
    }
    // False if there were none.
    bool deliverReplies() {
        // The list is emptied before any handler runs, because a handler may post again. Such a
        // reply waits for the next round instead of changing the list being walked.
        const std::vector<Action> due = std::exchange(waiting_, {});
        for (const Action& deliver : due) deliver();
        return !due.empty();
    }
    void forgetLogin() override {}
    QUrl addressOf(const QString&) const override { return {}; }

private:
    std::vector<Action> waiting_;
};

}  // namespace

struct Preview::Parts {
    void settle() {
        // A delivered reply may set off new events or movement, so a delivery forces another round
        // even if the timeline is idle.
        do {
            QCoreApplication::processEvents();
            timeline.advance(slow);
        } while (web.deliverReplies() || !timeline.idle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEvent mouseLeaves(QEvent::Leave);  // or whatever lies under the pointer would light up
        QCoreApplication::sendEvent(&application.window(), &mouseLeaves);
    }

    // By way of the menu, so that nothing is left of the screen before.
    void open(int screen, std::shared_ptr<Attempt> attempt) {
        application.questions = [attempt](const Question&) { return attempt; };
        application.session.testChoice = TestMode::Practice;
        application.shell.goTo(screens::mainMenu);
        application.shell.goTo(screen);
        settle();
    }

    void press(SceneObject& button) {
        button.press();
        settle();
    }

    QTemporaryDir data;
    Timeline timeline;
    CannedClient web;
    // Declared last and so destroyed first, while the timeline and the client it refers to still
    // exist.
    Application application{{timeline, web, data.path()}};
};

Preview::Preview(double scale) {
    // Parts builds the application, which needs a QGuiApplication to exist already.
    startOffScreen();
    parts_ = std::make_unique<Parts>();
    QQuickWindow& window = parts_->application.window();
    window.resize(window.size() * scale);
    window.show();
    window.requestActivate();
}

Preview::~Preview() = default;

QQuickWindow& Preview::window() const {
    return parts_->application.window();
}

void Preview::showAttempt(const Question& question, std::shared_ptr<Attempt> attempt) {
    // Read first, because the attempt is moved away on the next line.
    const bool marked = attempt->marking() != nullptr;
    parts_->open(question.screen, std::move(attempt));
    if (marked) parts_->press(parts_->application.shell.stage.checkNSave);
}

void Preview::showNotes(const Question& question) {
    showScreen(question.screen);
    parts_->press(parts_->application.shell.stage.usefulNotes);
}

void Preview::showScreen(int number) {
    Session& session = parts_->application.session;
    session.test = TestRun(Tier::Higher, {1, 2, 3, 4, 5});
    session.test.record({14, 18});
    for (const Unit& unit : allUnits()) {
        // Higher unit 1 has 31 skills on 4 pages, so its summary screens are 38 to 41 and its
        // skill pages 227 to 230.
        const auto isAmong = [&](int first) { return number >= first && number < first + pageCount(unit); };
        if (isAmong(unit.firstSummaryScreen) || isAmong(unit.firstSkillPageScreen))
            session.outcomes = session.storedMarks.at(unit.number - 1) = middlingMarks(unit);
    }

    const Question* question = questionOnScreen(number);
    Draw draw(1);
    Sheet sheet = question ? setQuestionAlone(*question, draw) : Sheet();
    parts_->open(number, std::make_shared<Attempt>(std::move(sheet)));
}

QImage Preview::ofAttempt(const Question& question, std::shared_ptr<Attempt> attempt) {
    showAttempt(question, std::move(attempt));
    return window().grabWindow();
}

QImage Preview::ofNotes(const Question& question) {
    showNotes(question);
    return window().grabWindow();
}

QImage Preview::ofScreen(int number) {
    showScreen(number);
    return window().grabWindow();
}

}  // namespace tickmark
