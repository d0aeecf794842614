#include "shell/registration_screen.h"

namespace tickmark {

void RegistrationScreen::choose(SceneObject& form, SceneObject& other) {
    for (QString* box : {&school_, &userId_, &password_, &className_, &examYear_}) box->clear();
    setHint({});
    say({});
    if (form.enabled()) return;
    other.vanish(quick);
    form.appear();
}

void RegistrationScreen::create() {
    if (!doneBefore.enabled() && !needNew.enabled()) return;
    setHint({});
    if (QStringList{school_, userId_, className_, password_}.contains(QString())) return refuse(incomplete);
    doneBefore.enabled() ? updateAccount() : createAccount();
}

void RegistrationScreen::updateAccount() {
    constexpr auto updated = "Account updated. Logging in.";
    submit("addclassuser3.php", {{"classname", className_}}, [this, tried = details()](const Reply& reply) {
        if (reply.refused()) return refuse(notRecognised);
        if (reply.succeeded())
            return logInIfMadeBefore(tried, updated, [this] { refuse("Account has already been updated."); });
        admitById(reply, updated, tried);
    });
}

void RegistrationScreen::createAccount() {
    constexpr auto created = "Account created. Logging in.";
    if (examYear_.isEmpty()) return refuse(incomplete);
    if (examYear_.size() != 4) return refuse("Please check your exam year format");
    submit("addclassuser2.php", {{"classname", className_}, {"examyear", examYear_}},
           [this, tried = details()](const Reply& reply) {
               if (!reply.refused()) return admitById(reply, created, tried);
               logInIfMadeBefore(tried, created, [this] {
                   setHint(userIdTaken);
                   refuse("Account error. Please change your password.");
               });
           });
}

void RegistrationScreen::admitById(const Reply& reply, const QString& message, const QStringList& tried) {
    if (const auto id = readStudentId(reply.success())) return admit({*id, schoolCode(school_)}, message);
    unanswered_ = tried;
    refuse(unreachable);
}

void RegistrationScreen::logInIfMadeBefore(const QStringList& tried, const QString& message,
                                           const Action& refusal) {
    if (tried != unanswered_) return refusal();
    submit("checkclassuser3.php", {}, [this, tried, message, refusal](const Reply& reply) {
        const LoginAnswer answer = readLogin(reply);
        if (answer.student) return admit(*answer.student, message);
        if (!answer.refused) return refuse(unreachable);  // still unknown, so the earlier try may yet count
        unanswered_.clear();
        refusal();
    });
}

QStringList RegistrationScreen::details() const {
    return {doneBefore.enabled() ? "existing" : "new", school_, userId_, password_, className_, examYear_};
}

void RegistrationScreen::setHint(const QString& hint) {
    hint_ = hint;
    emit formChanged();
}

}  // namespace tickmark
