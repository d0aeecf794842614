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
    submit(
        "addclassuser3.php", {{"classname", className_}},
        [this](const Reply& reply) {
            if (reply.refused()) return refuse(notRecognised);
            if (reply.succeeded()) return refuse("Account has already been updated.");
            admitById(reply, updated);
        },
        &write_);
}

void RegistrationScreen::createAccount() {
    constexpr auto created = "Account created. Logging in.";
    if (examYear_.isEmpty()) return refuse(incomplete);
    if (examYear_.size() != 4) return refuse("Please check your exam year format");
    submit(
        "addclassuser2.php", {{"classname", className_}, {"examyear", examYear_}},
        [this](const Reply& reply) {
            if (!reply.refused()) return admitById(reply, created);
            setHint(userIdTaken);
            refuse("Account error. Please change your password.");
        },
        &write_);
}

void RegistrationScreen::admitById(const Reply& reply, const QString& message) {
    if (const auto id = readStudentId(reply.success())) return admit({*id, schoolCode(school_)}, message);
    refuseUnanswered(reply);
}

void RegistrationScreen::setHint(const QString& hint) {
    hint_ = hint;
    emit formChanged();
}

}  // namespace tickmark
