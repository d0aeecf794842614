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
    explicit RegistrationScreen(Shell& owner) : AccountScreen(owner, "RegistrationScreen") {}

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
    void choose(SceneObject& form, SceneObject& other);
    void updateAccount();
    void createAccount();
    void admitById(const Reply& reply, const QString& message, const QStringList& tried);
    // A try that had no answer may have gone through all the same, and its own account is then what refuses
    // the same details again: they log in, and only if they do not does the refusal stand.
    void logInIfMadeBefore(const QStringList& tried, const QString& message, const Action& refusal);
    QStringList details() const;
    void setHint(const QString& hint);

    QString className_;
    QString examYear_;
    QString hint_;
    QStringList unanswered_;  // the details of the last try that had no answer
};

}  // namespace tickmark
