#include "shell/registration_screen.h"

namespace tickmark {
namespace {

constexpr auto badExamYear = "Please check your exam year format";

QString examYearNeed(const QString& year) {
    if (year.isEmpty()) return needsFilling;
    return year.size() == 4 ? QString() : "Use four digits";
}

// As the service tells school names and user ids apart, or more finely, so that two that it takes for one
// account are never taken here for two.
bool sameName(const QString& one, const QString& other) {
    return one.trimmed().toCaseFolded() == other.trimmed().toCaseFolded();
}

}  // namespace

bool RegistrationScreen::LastTry::unansweredAs(const QString& school, const QString& userId) const {
    return unanswered_ && sameName(unanswered_->first, school) && sameName(unanswered_->second, userId);
}

void RegistrationScreen::LastTry::keepOnlyFor(const QString& school, const QString& userId) {
    if (unanswered_ && !unansweredAs(school, userId)) forget();
}

void RegistrationScreen::LastTry::forget() {
    unanswered_.reset();
    write.forget();
}

RegistrationScreen::RegistrationScreen(Shell& owner) : AccountScreen(owner, "RegistrationScreen") {
    connect(this, &RegistrationScreen::formChanged, &check, &FormCheck::changed);
    // Another school or user ID is another student's try, or another account of hers.
    connect(this, &AccountScreen::changed, this, [this] { last_.keepOnlyFor(school_, userId_); });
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
    // The answer already chosen: nothing changes, and every box keeps what was typed.
    if (form.enabled()) return;
    for (QString* box : {&school_, &userId_, &password_, &className_, &examYear_}) box->clear();
    last_.forget();
    setHint({});
    say({});
    check.clear();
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
    submit(
        "addclassuser3.php", {{"classname", className_}},
        [this](const Reply& reply) {
            if (reply.refused()) return refuse(notRecognised);
            // A service of an earlier release says only that it was done before, and logs nobody in.
            if (reply.succeeded())
                return refuse("This account is already up to date. Press Back and log in to it.");
            admitById(reply);
        },
        &last_.write);
}

void RegistrationScreen::createAccount() {
    submit(
        "addclassuser2.php", {{"classname", className_}, {"examyear", examYear_}},
        [this](const Reply& reply) {
            if (!reply.refused()) return admitById(reply);
            // The account's own password would have logged in to it.
            const TakenWords words = takenWords(last_.unansweredAs(school_, userId_) ? EarlierTry::Unanswered
                                                                                     : EarlierTry::Unknown);
            setHint(words.hint);
            refuse(words.line);
        },
        &last_.write);
}

void RegistrationScreen::admitById(const Reply& reply) {
    const auto id = readStudentId(reply.success());
    if (!id) {
        // Then it may have made the account, or completed it, all the same.
        if (reply.trouble != Trouble::Unreachable && reply.trouble != Trouble::Failed)
            last_.unanswered(school_, userId_);
        return refuseUnanswered(reply);
    }
    const Student student{*id, schoolCode(school_)};
    const bool completing = doneBefore.enabled();
    // The service says what an account holds only where it was there before this press: made by an earlier
    // try, or by the school. Then this press made nothing, and logs in to it.
    const bool madeBefore = !completing && reply.variables.contains("classname");
    const QString standing = standingDetails(reply);
    const QString confirmed = "Details confirmed. Logging in.";
    if (standing.isEmpty())
        return admit(student, madeBefore   ? confirmed
                              : completing ? "Account updated. Logging in."
                                           : "Account created. Logging in.");
    // An earlier try reached the account first, from this window or another, and what it gave stands.
    shell.student = student;
    say(confirmed);
    stage.showError(
        {.heading = QString("Your account was %1 earlier").arg(completing ? "completed" : "made"),
         .advice = QString("You are logged in to it. It keeps %1 that it was given then. You can change %2 "
                           "in your profile, from the main menu.")
                       .arg(standing, standing.contains(" and ") ? "them" : "it"),
         .dismissal = "Continue",
         .news = true},
        [this, student, confirmed] { admit(student, confirmed); });
}

QString RegistrationScreen::standingDetails(const Reply& reply) const {
    const std::pair<const char*, const QString&> given[]{{"classname", className_}, {"examyear", examYear_}};
    const char* const named[]{"the class", "the exam year"};
    QStringList standing;
    for (int index = 0; index < 2; ++index) {
        const auto& [variable, typed] = given[index];
        const QString stored = reply.variables.value(variable);
        // A service of an earlier release sends neither, and the form for completing gives no exam year.
        if (!stored.isEmpty() && !typed.isEmpty() && stored.trimmed() != typed.trimmed())
            standing << QString("%1 %2").arg(named[index], stored);
    }
    return standing.join(" and ");
}

void RegistrationScreen::setHint(const QString& hint) {
    hint_ = hint;
    emit formChanged();
}

}  // namespace tickmark
