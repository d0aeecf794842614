#pragma once

#include <QVariant>

#include "menu/session.h"
#include "shell/dialog.h"
#include "units/cycle/question_source.h"
#include "units/cycle/unit_screen.h"

namespace tickmark {

// The cycle that every question follows: answer, check and save, then on as the test mode says.
class QuestionScreen : public UnitScreen {
    Q_OBJECT
    Q_PROPERTY(QVariant attempt READ attemptVariant CONSTANT)
    Q_PROPERTY(QString topic READ topic CONSTANT)
    Q_PROPERTY(QString notesPanel READ notesPanel CONSTANT)
    Q_PROPERTY(bool hasNotes READ hasNotes CONSTANT)
    // Its place in the test or the unit, and that one's length; 0 for a question asked on its own.
    Q_PROPERTY(int number READ number CONSTANT)
    Q_PROPERTY(int outOf READ outOf CONSTANT)
    Q_PROPERTY(bool checked MEMBER checked_ NOTIFY marked)
    Q_PROPERTY(int marks READ marks NOTIFY marked)
    Q_PROPERTY(int marksAvailable READ marksAvailable CONSTANT)

public:
    QuestionScreen(Shell& owner, Session& session, const Question& question,
                   std::shared_ptr<Attempt> attempt);

    QML_MEMBER(Dialog, notes, *this);

    Attempt& attempt() const { return *attempt_; }

signals:
    void marked();

private:
    QVariant attemptVariant() const;
    QString topic() const;
    QString notesPanel() const;
    bool hasNotes() const { return offersNotes(mode()); }
    int number() const;
    int outOf() const;
    int marks() const { return marks_; }
    int marksAvailable() const;

    TestMode mode() const { return session_.testChoice; }
    void checkAndSave();
    // Sends the marks; once they are kept, `saved`. If they are not, the panel says so.
    void save(Action saved);
    void offerWayOn();
    void goOn();
    void goBack();
    void leaveBack();

    Session& session_;
    const Question& question_;
    std::shared_ptr<Attempt> attempt_;
    Form markFields_;  // by skill, as the service keeps them
    WriteKey write_;
    bool checked_ = false;
    bool saved_ = false;
    int marks_ = 0;
};

}  // namespace tickmark
