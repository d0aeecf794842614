#include "shell/login_screen.h"

namespace tickmark {

LoginScreen::LoginScreen(Shell& owner)
    : AccountScreen(owner, "LoginScreen"),
      remembered_(owner.environment.dataDirectory),
      // The screen in sight until now: the one she leaves for this.
      fromRegistration_(owner.screenNumber() == screens::registration) {
    // The school name may be left empty.
    check.require({FormCheck::filled("userId", userId_), FormCheck::filled("password", password_)});
    shell.student.reset();
    shell.environment.web.forgetLogin();
    if (const auto names = remembered_.read()) {
        school_ = names->school;
        userId_ = names->userId;
    }
}

void LoginScreen::logIn() {
    if (!check.passes()) return refuse(incomplete);
    submit("checkclassuser3.php", {}, [this](const Reply& reply) { readReply(reply); });
}

void LoginScreen::openTeacherSupport() {
    shell.environment.openInBrowser(shell.environment.web.addressOf("Teacher Support.html"));
}

void LoginScreen::readReply(const Reply& reply) {
    const LoginAnswer answer = readLogin(reply);
    if (answer.refused) {
        password_.clear();
        return refuse(notRecognised);
    }
    if (!answer.student) return refuseUnanswered(reply);
    remembered_.replace({school_, userId_});
    admit(*answer.student, "Details confirmed. Logging in.");
}

}  // namespace tickmark
