#include "shell/registration_screen.h"

namespace tickmark {
namespace {

constexpr auto badExamYear = "Please check your exam year format";

QString examYearNeed(const QString& year) {
    if (year.isEmpty()) return needsFilling;
    return year.size() == 4 ? QString() : "Use four digits";
}

}  // namespace

RegistrationScreen::RegistrationScreen(Shell& owner) : AccountScreen(owner, "RegistrationScreen") {
    connect(this, &RegistrationScreen::formChanged, &check, &FormCheck::changed);
    // In the order of the boxes, which come once a form is chosen; only a new account has an exam year.
    check.require(
        {{"choice",
          [this] { return chosen() ? QString() : "There is no form to send until you choose Yes or No"; }},
         FormCheck::filled("school", school_),
         FormCheck::filled("userId", userId_),
         FormCheck::filled("password", password_),
         FormCheck::filled("className", className_),
         {"examYear", [this] { return needNew.enabled() ? examYearNeed(examYear_) : QString(); }}});
}

void RegistrationScreen::choose(SceneObject& form, SceneObject& other) {
    for (QString* box : {&school_, &userId_, &password_, &className_, &examYear_}) box->clear();
    setHint({});
    say({});
    check.clear();
    if (form.enabled()) return;
    other.vanish(quick);
    form.appear();
}

void RegistrationScreen::create() {
    setHint({});
    if (!check.passes()) {
        if (!chosen()) return;  // the choice says why itself
        return refuse(check.wanting().values().contains(QString(needsFilling)) ? incomplete : badExamYear);
    }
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
