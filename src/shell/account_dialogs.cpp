#include "shell/account_dialogs.h"

#include <algorithm>
#include <utility>

namespace tickmark {

ProfileDialog::ProfileDialog(Screen& screen) : Dialog(screen) {
    connect(this, &ProfileDialog::changed, &check, &FormCheck::changed);
    // An account that the school made may have no exam year until the student gives one here.
    check.require({FormCheck::filled("school", school_), FormCheck::filled("className", className_),
                   FormCheck::filled("examYear", examYear_), FormCheck::filled("userId", userId_),
                   FormCheck::filled("password", password_)});
}

void ProfileDialog::fetch() {
    if (panel.moving()) return;  // as open() does
    screen_.stage.beginChange();
    screen_.stage.raiseVeil(quick);
    screen_.stage.awaitReply("Fetching your profile");
    screen_.request("editprofile1c.php", {}, [this](const Reply& reply) {
        const auto items = reply.items(5);
        if (!items) {
            return screen_.fail(reply, {.advice = "Your profile has not come. Please open it again."});
        }
        screen_.stage.loadingBar2.fadeOut(quick);
        fill(*items);
        // A service of an earlier release sends none, and takes changes without one.
        revision_ = reply.variables.value("revision");
        open();
    });
}

void ProfileDialog::fill(QStringList items) {
    // The service escapes each item's own commas and per cent signs.
    for (QString& item : items) item.replace("%2C", ",").replace("%25", "%");
    school_ = items[0];
    className_ = items[1];
    userId_ = items[2];
    examYear_ = items[3];
    storedPassword_ = items[4];
    check.clear();
    keepPassword();
}

void ProfileDialog::keepPassword() {
    oldPassword_ = storedPassword_;
    showsStandIn_ = true;
    password_.fill('*', oldPassword_.isEmpty() ? 1 : std::max<qsizetype>(oldPassword_.size(), 3));
    emit changed();
}

void ProfileDialog::clearPassword() {
    if (!std::exchange(showsStandIn_, false)) return;
    password_.clear();
    oldPassword_.clear();
    emit changed();
}

void ProfileDialog::leavePassword() {
    if (password_.isEmpty()) keepPassword();
}

void ProfileDialog::update() {
    if (!check.passes()) return;
    Form fields{{"schoolname", school_},
                {"classname", className_},
                {"userid", userId_},
                {"yearnow", examYear_},
                {"passwordid", passwordKept() ? oldPassword_ : password_}};
    // Then the service refuses the change if it arrives after a newer one.
    if (!revision_.isEmpty()) fields["revision"] = revision_;
    // Without an answer nobody can tell whether the change was made. It may still arrive later, but never
    // over a newer one, so making it again is safe. A new password cannot be seen in the profile.
    const QString mayNotBeSaved =
        "Your changes may not have been saved. Open your profile to see what it holds, and make again any "
        "change that is missing";
    send("editprofileupdate2b.php", write_.keyed(fields),
         {.confirmation = "Your profile is saved",
          .failure = {.advice = passwordKept() ? mayNotBeSaved + "."
                                               : mayNotBeSaved + ". Type your new password again too, since "
                                                                 "the profile never shows it."},
          .refusal = Problem{"Profile not changed", userIdTaken},
          .superseded =
              Problem{"Profile not changed",
                      "Your profile was changed after you opened it, perhaps by an earlier save that "
                      "got through late. Open your profile to see what it holds now, then make your "
                      "change again if you still need it."}});
}

void SuggestionDialog::submit() {
    // Spaces alone say nothing, so they are sent no more than an empty box is.
    if (suggestion_.trimmed().isEmpty()) return close();
    send(
        "logsuggestion.php", write_.keyed({{"suggestion", suggestion_}}),
        {.confirmation = "Thank you: your suggestion is sent",
         .failure = {.advice = "Your suggestion may not have been sent, but it is kept. Press Suggestion and "
                               "send it again: it is stored only once."},
         // Sent, it is not offered to be sent again, and the same words typed again are a new suggestion.
         .sent = [this] {
             suggestion_.clear();
             write_.forget();
         }});
}

void LogoutDialog::confirm() {
    screen_.stage.fadedBackground.hide();
    screen_.shell.goTo(screens::login);
}

}  // namespace tickmark
