#pragma once

#include "shell/account_screen.h"
#include "shell/remembered_login.h"

namespace tickmark {

class LoginScreen : public AccountScreen {
    Q_OBJECT
    // Whether the student comes back from registration, so that the keyboard returns to the button that led
    // there.
    Q_PROPERTY(bool fromRegistration MEMBER fromRegistration_ CONSTANT)

public:
    explicit LoginScreen(Shell& owner);

    Q_INVOKABLE void logIn();
    Q_INVOKABLE void createNew() { leave(screens::registration); }
    Q_INVOKABLE void reset() { shell.goTo(screens::resetLogin); }
    Q_INVOKABLE void openTeacherSupport();

private:
    void readReply(const Reply& reply);

    RememberedLogin remembered_;
    bool fromRegistration_;
};

}  // namespace tickmark
