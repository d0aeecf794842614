#include "shell/login_screen.h"

#include "shell/text.h"

namespace tickmark {

LoginScreen::LoginScreen(Shell& owner)
    : AccountScreen(owner, "LoginScreen"), remembered_(owner.environment.dataDirectory) {
    shell.student.reset();
    shell.environment.web.forgetLogin();
    if (const auto names = remembered_.read()) {
        school_ = names->school;
        userId_ = names->userId;
    }
}

void LoginScreen::logIn() {
    if (userId_.isEmpty() || password_.isEmpty()) return refuse(incomplete);
    submit("checkclassuser3.php", {}, [this](const Reply& reply) { readReply(reply); });
}

void LoginScreen::openTeacherSupport() {
    shell.environment.openInBrowser(shell.environment.web.addressOf("Teacher Support.html"));
}

void LoginScreen::readReply(const Reply& reply) {
    constexpr int refusedFlag = 1;

    const auto items = reply.items(3);
    const auto flag = items ? leadingInteger(items->at(0)) : std::nullopt;
    if (!flag) return refuse(unreachable);
    if (flag == refusedFlag) {
        password_.clear();
        return refuse(notRecognised);
    }

    const auto school = leadingInteger(items->at(1));
    const auto id = readStudentId(items->at(2));
    if (!school || !id) return refuse(unreachable);
    remembered_.replace({school_, userId_});
    admit({*id, *school}, "Details confirmed. Logging in.");
}

}  // namespace tickmark
