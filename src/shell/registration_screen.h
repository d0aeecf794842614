#pragma once

#include "shell/account_screen.h"

namespace tickmark {

// Makes a new account, or completes one that the school made.
class RegistrationScreen : public AccountScreen {
    Q_OBJECT
    Q_PROPERTY(QString className MEMBER className_ NOTIFY formChanged)
    Q_PROPERTY(QString examYear MEMBER examYear_ NOTIFY formChanged)
    Q_PROPERTY(QString hint MEMBER hint_ NOTIFY formChanged)

public:
    explicit RegistrationScreen(Shell& owner);

    // The two forms; the chosen one is enabled.
    SCENE_OBJECT(doneBefore);
    SCENE_OBJECT(needNew);

    Q_INVOKABLE void chooseExisting() { choose(doneBefore, needNew); }
    Q_INVOKABLE void chooseNew() { choose(needNew, doneBefore); }
    Q_INVOKABLE void create();
    Q_INVOKABLE void back() { leave(screens::login); }

signals:
    void formChanged();

private:
    bool chosen() const { return doneBefore.enabled() || needNew.enabled(); }
    void choose(SceneObject& form, SceneObject& other);
    void updateAccount();
    void createAccount();
    // Whether a try that had no answer may have left the student an account that this registration would not
    // reach.
    bool mayHaveMadeAnother() const;
    // Finds out, as a login with what that try gave, whether it made the account. If it did, the student is
    // offered to log in to it; if not, the form goes on as if there had been no such try.
    void askAboutLastTry(const Action& ifNotMade);
    // Where the form names another account, the student chooses between that try's account, the first
    // choice, and the one that the form names; where it names the same one, only logging in leads on.
    void offerLastTry(const UnansweredTry& last, Student student);
    // Logs in, first saying what stands where the account holds other details than the form gave.
    void admitById(const Reply& reply, const QString& message);
    QString standingDetails(const Reply& reply) const;
    void setHint(const QString& hint);

    QString className_;
    QString examYear_;
    QString hint_;
    // A try that had no answer may have gone through all the same. Sent again, the service answers it as it
    // did then, so a press after Escape, or a repeat by the network, reaches the account that it made.
    WriteKey write_;
    // The last try that had no answer, but may have reached the service: the account that it gave.
    std::optional<UnansweredTry>& unanswered_;
};

}  // namespace tickmark
