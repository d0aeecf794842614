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

RegistrationScreen::RegistrationScreen(Shell& owner)
    : AccountScreen(owner, "RegistrationScreen"), unanswered_(owner.unansweredTry) {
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
    const auto send = [this] { doneBefore.enabled() ? updateAccount() : createAccount(); };
    mayHaveMadeAnother() ? askAboutLastTry(send) : send();
}

bool RegistrationScreen::mayHaveMadeAnother() const {
    // The same school and user id reach the account that the try made, with its password, or are refused.
    // A try that completed an account that the school made counts too: that account is the student's.
    return unanswered_ && !(sameName(unanswered_->school, school_) && sameName(unanswered_->userId, userId_));
}

void RegistrationScreen::askAboutLastTry(const Action& ifNotMade) {
    const UnansweredTry last = *unanswered_;
    say("Checking database...", Saying::Wait);
    const Form login = accountFields(last.school, last.userId, last.password);
    request("checkclassuser3.php", login, [this, last, ifNotMade](const Reply& reply) {
        const LoginAnswer answer = readLogin(reply);
        if (answer.refused) {
            // It made no account, so nothing is said of it.
            unanswered_.reset();
            return ifNotMade();
        }
        if (!answer.student) return refuseUnanswered(reply);
        say({});
        offerLastTry(last, *answer.student);
    });
}

void RegistrationScreen::offerLastTry(const UnansweredTry& last, Student student) {
    const bool sameSchool = sameName(last.school, school_);
    const bool sameAccount = sameSchool && sameName(last.userId, userId_);
    const auto account = [sameSchool](const QString& userId, const QString& school) {
        return sameSchool ? userId : QString("%1 at %2").arg(userId, school);
    };
    const QString named = account(last.userId, last.school);
    const bool completingNow = doneBefore.enabled();
    // The form names that account with another password, which the service refused: the only way on is to
    // log in to it as the try gave it.
    const QString onlyWay = "Log in to it. You can change its password in your profile, from the main menu.";
    const QString otherWay = QString(completingNow ? "Log in to it, or complete the account %1."
                                                   : "Log in to it, or make a new account as %1.")
                                 .arg(account(userId_, school_));
    const QString why =
        last.completing
            ? QString("Your school made the account %1, and your last try was to complete it.").arg(named)
            : QString(
                  "The account %1 is there, with the password you gave then, though its "
                  "answer did not reach you.")
                  .arg(named);
    const Action logIn = [this, last, student] {
        if (!last.completing) return admit(student, "Details confirmed. Logging in.");
        // That try may not have arrived, so it is made again, in its own form, as it was given.
        chooseExisting();
        school_ = last.school;
        userId_ = last.userId;
        password_ = last.password;
        className_ = last.className;
        emit changed();
        emit formChanged();
        updateAccount();
    };
    Problem offer{
        .heading = last.completing ? "You have an account already" : "Your last try made an account",
        .advice = why + " " + (sameAccount ? onlyWay : otherWay),
        .dismissal = "Log in to it",
        .news = true};
    if (sameAccount) return stage.showError(offer, logIn);
    offer.otherWay = completingNow ? "Complete the other" : "Make a new one";
    stage.showError(offer, logIn, [this, completingNow] {
        unanswered_.reset();
        completingNow ? updateAccount() : createAccount();
    });
}

void RegistrationScreen::updateAccount() {
    constexpr auto updated = "Account updated. Logging in.";
    submit(
        "addclassuser3.php", {{"classname", className_}},
        [this](const Reply& reply) {
            if (reply.refused()) {
                // The account that a try with another password made is not recognised by this one.
                if (unanswered_ && unanswered_->password != password_)
                    return askAboutLastTry([this] { refuse(notRecognised); });
                unanswered_.reset();
                return refuse(notRecognised);
            }
            // A service of an earlier release says only that it was done before, and logs nobody in.
            if (reply.succeeded())
                return refuse("This account is already up to date. Press Back and log in to it.");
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
            // The account's own password would have logged in to it. So the user id is someone else's, or the
            // student's own from a try that had no answer, and that gave another password than this one.
            const auto taken = [this] {
                setHint("If it is yours, press Back and log in to it. If not, choose another.");
                refuse("This user ID is taken.");
            };
            if (unanswered_ && unanswered_->password != password_) return askAboutLastTry(taken);
            // A try with this very password would have been let in, so it made nothing.
            unanswered_.reset();
            taken();
        },
        &write_);
}

void RegistrationScreen::admitById(const Reply& reply, const QString& message) {
    const auto id = readStudentId(reply.success());
    if (!id) {
        // Then it may have made the account, or completed it, all the same.
        if (reply.trouble != Trouble::Unreachable && reply.trouble != Trouble::Failed)
            unanswered_ = UnansweredTry{school_, userId_, password_, className_, doneBefore.enabled()};
        return refuseUnanswered(reply);
    }
    const Student student{*id, schoolCode(school_)};
    const QString standing = standingDetails(reply);
    if (standing.isEmpty()) return admit(student, message);
    // An earlier try reached the account first, from this window or another, and what it gave stands.
    shell.student = student;
    say(message);
    const bool completing = doneBefore.enabled();
    stage.showError(
        {.heading = QString("Your account was %1 earlier").arg(completing ? "completed" : "made"),
         .advice = QString("You are logged in to it. It keeps %1 that it was given then. You can change %2 "
                           "in your profile, from the main menu.")
                       .arg(standing, standing.contains(" and ") ? "them" : "it"),
         .dismissal = "Continue",
         .news = true},
        [this, student, message] { admit(student, message); });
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
