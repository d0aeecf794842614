#include "shell/account_dialogs.h"

#include <algorithm>

namespace tickmark {

void ProfileDialog::fetch() {
    if (panel.moving()) return;  // as open() does
    screen_.stage.raiseVeil(quick);
    screen_.stage.awaitReply("Fetching your profile");
    screen_.request("editprofile1c.php", {}, [this](const Reply& reply) {
        const auto items = reply.items(5);
        if (!items) {
            return screen_.fail(reply, {connectionProblem,
                                        "Your profile could not be fetched. Check your internet connection, "
                                        "then open it again."});
        }
        screen_.stage.loadingBar2.fadeOut(quick);
        fill(*items);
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
    keepPassword();
}

void ProfileDialog::keepPassword() {
    oldPassword_ = storedPassword_;
    password_.fill('*', oldPassword_.isEmpty() ? 1 : std::max<qsizetype>(oldPassword_.size(), 3));
    emit changed();
}

void ProfileDialog::clearPassword() {
    password_.clear();
    oldPassword_.clear();
    emit changed();
}

void ProfileDialog::leavePassword() {
    if (password_.isEmpty()) keepPassword();
}

void ProfileDialog::update() {
    if (QStringList{school_, className_, userId_, examYear_, password_}.contains(QString())) return;
    const Form fields{{"schoolname", school_},
                      {"classname", className_},
                      {"userid", userId_},
                      {"yearnow", examYear_},
                      {"passwordid", passwordKept() ? oldPassword_ : password_}};
    send("editprofileupdate2b.php", fields,
         {.confirmation = "Your profile is saved",
          .failure =
              {connectionProblem,
               "Your changes were not saved. Check your internet connection, then open your profile and "
               "make them again."},
          .refusal = Problem{"Profile not changed", userIdTaken}});
}

void SuggestionDialog::submit() {
    if (suggestion_.isEmpty()) return close();
    send("logsuggestion.php", {{"suggestion", suggestion_}},
         {.confirmation = "Thank you: your suggestion is sent",
          .failure =
              {connectionProblem,
               "Your suggestion was not sent, but it is kept. Check your internet connection, then press "
               "Suggestion and send it again."},
          // Sent, it is not offered to be sent again.
          .sent = [this] { suggestion_.clear(); }});
}

void LogoutDialog::confirm() {
    screen_.stage.fadedBackground.hide();
    screen_.shell.goTo(screens::login);
}

}  // namespace tickmark
