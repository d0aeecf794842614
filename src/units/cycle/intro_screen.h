#pragma once

#include "units/cycle/unit_screen.h"

namespace tickmark {

// What a unit holds and how far the student has got, with the way in.
class IntroScreen : public UnitScreen {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString tier READ tier CONSTANT)
    Q_PROPERTY(QStringList topics READ topics CONSTANT)
    Q_PROPERTY(int skills READ skills CONSTANT)
    Q_PROPERTY(int marks READ marks CONSTANT)
    Q_PROPERTY(int answered MEMBER answered_ NOTIFY progressFetched)
    // The number of the question that the begin button opens.
    Q_PROPERTY(int next READ next NOTIFY progressFetched)

public:
    IntroScreen(Shell& owner, const Unit& unit, SkillMarks& outcomes);

signals:
    void progressFetched();

private:
    QString title() const;
    QString tier() const;
    QStringList topics() const;
    int skills() const { return static_cast<int>(unit_.skills.size()); }
    int marks() const { return unitMarkTotal(unit_); }
    int next() const { return startingScreen() - unit_.introScreen; }

    int startingScreen() const;
    void showProgress(const Reply& reply);
    void begin();

    int savedQuestion_ = 0;
    int answered_ = 0;
};

}  // namespace tickmark
