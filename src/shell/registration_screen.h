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
    // What this form keeps of its student's last try: the key of its write, and, if no answer came, the
    // school and user ID that it gave, so that she can be told truly that it may have made the account. It
    // never holds a password, and it is hers alone: it goes with the form, as she turns to the other one or
    // changes the school or user ID, and so at every login and logout.
    class LastTry {
    public:
        WriteKey write;

        void unanswered(const QString& school, const QString& userId) { unanswered_ = {school, userId}; }
        bool unansweredAs(const QString& school, const QString& userId) const;
        // Forgets all of it unless it was made with this school and user ID.
        void keepOnlyFor(const QString& school, const QString& userId);
        void forget();

    private:
        std::optional<std::pair<QString, QString>> unanswered_;
    };

    bool chosen() const { return doneBefore.enabled() || needNew.enabled(); }
    void choose(SceneObject& form, SceneObject& other);
    void updateAccount();
    void createAccount();
    // Logs in, first saying what stands where the account holds other details than the form gave.
    void admitById(const Reply& reply);
    QString standingDetails(const Reply& reply) const;
    void setHint(const QString& hint);

    QString className_;
    QString examYear_;
    QString hint_;
    LastTry last_;
};

}  // namespace tickmark
