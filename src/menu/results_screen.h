/*
 * Gives QML the result of a run as finished text and plain numbers. All of it is worked out from
 * the length and score that the constructor copies, which is why the properties can be constant: a
 * run started later doesn't change a screen already made.
 */
#pragma once

#include "menu/test_run.h"
#include "shell/screen.h"

namespace tickmark {

class ResultsScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString sentence READ sentence CONSTANT)
    Q_PROPERTY(QString percentage READ percentage CONSTANT)
    Q_PROPERTY(QString feedback READ feedback CONSTANT)
    Q_PROPERTY(int marks READ marks CONSTANT)
    Q_PROPERTY(int total READ total CONSTANT)

public:
    ResultsScreen(Shell& owner, const TestRun& test);

private:
    QString sentence() const { return QString::fromStdString(resultsSentence(questions_)); }
    QString percentage() const { return QString::fromStdString(percentageText(score_)); }
    QString feedback() const { return QString::fromStdString(feedbackFor(score_)); }
    int marks() const { return score_.marks; }
    int total() const { return score_.total; }

    int questions_;
    Score score_;
};

}  // namespace tickmark
