#pragma once

#include "menu/choosing.h"
#include "menu/selection_panel.h"
#include "shell/account_dialogs.h"

namespace tickmark {

// The main menu: a tier, then a choice, then a unit or a kind of test.
class MenuScreen : public Screen {
    Q_OBJECT
    // Which of the four highlights show: 1 Foundation or 2 Higher, and 3 specific topics or 4 take a test.
    Q_PROPERTY(int tierHighlight MEMBER tierHighlight_ NOTIFY highlightsChanged)
    Q_PROPERTY(int choiceHighlight MEMBER choiceHighlight_ NOTIFY highlightsChanged)
    // The tier that the student left the menu with, 1 or 2, where she comes back from what it led to, and
    // so where the keyboard returns; 0 where the menu starts afresh, after a login or Start again.
    Q_PROPERTY(int tierLeft MEMBER tierLeft_ CONSTANT)

public:
    MenuScreen(Shell& owner, Session& session);

    SCENE_OBJECT(choices);
    SCENE_OBJECT(specificTopics);
    SCENE_OBJECT(tester);
    QML_MEMBER(ProfileDialog, information, *this);
    QML_MEMBER(SuggestionDialog, suggestImprove, *this);
    QML_MEMBER(LogoutDialog, logoutMessage, *this);
    QML_MEMBER(SelectionPanel, selection, *this);

    Q_INVOKABLE void reset() { shell.goTo(screens::resetMenu); }
    Q_INVOKABLE void chooseFoundation() { chooseTier(Tier::Foundation); }
    Q_INVOKABLE void chooseHigher() { chooseTier(Tier::Higher); }

    Q_INVOKABLE void chooseSpecificTopics() { choose(specificTopics, tester, 3); }
    Q_INVOKABLE void chooseTakeTest() { choose(tester, specificTopics, 4); }
    Q_INVOKABLE void askQuestionOfTheDay();
    Q_INVOKABLE void openAnalysis() { leaveToFetch(screens::analysis); }

    Q_INVOKABLE void practiseUnit(int number);
    Q_INVOKABLE void makeRevisionList() { selection.openFor(tier(), TestMode::RevisionList); }
    Q_INVOKABLE void askRandomQuestion() { askOne(randomQuestion(tier(), pick_)); }
    Q_INVOKABLE void takeFiveQuestions();
    Q_INVOKABLE void designTest() { selection.openFor(tier(), TestMode::DesignedTest); }

signals:
    void highlightsChanged();

private:
    Tier tier() const { return session_.tierSelected; }
    void chooseTier(Tier tier);
    void choose(SceneObject& subPanel, SceneObject& other, int highlight);
    void setHighlights(int tier, int choice);
    void askOne(int id);
    void startTest(TestMode mode, const std::vector<int>& ids, Duration fade);
    void leaveToFetch(int target);
    void leaveMenu(int target, Duration fade);

    Session& session_;
    Pick pick_;
    int tierHighlight_ = 0;
    int choiceHighlight_ = 0;
    int tierLeft_ = 0;
};

}  // namespace tickmark
