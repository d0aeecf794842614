#include "shell/account_screen.h"

#include "shell/text.h"

namespace tickmark {

AccountScreen::AccountScreen(Shell& owner, const QString& view) : Screen(owner, {view}) {
    connect(this, &AccountScreen::changed, &check, &FormCheck::changed);
    stage.clear();
    arrive();
}

void AccountScreen::submit(const QString& endpoint, Form fields, ReplyHandler handler, WriteKey* write) {
    // The form takes no input until the reply; the words of the wait say so, and hold the keyboard.
    say("Checking database...", Saying::Wait);
    fields.insert(accountFields(school_, userId_, password_));
    request(endpoint, write ? write->keyed(fields) : fields, std::move(handler));
}

Form AccountScreen::accountFields(const QString& school, const QString& userId, const QString& password) {
    return {{"schoolname", school},
            {"userid", userId},
            {"passwordid", password},
            {"school", QString::number(schoolCode(school))}};
}

void AccountScreen::refuse(const QString& message) {
    say(message, Saying::Refusal);
}

void AccountScreen::refuseUnanswered(const Reply& reply) {
    refuse(wordsFor(reply.trouble).line);
}

void AccountScreen::admit(Student student, const QString& message) {
    shell.student = student;
    say(message);
    leave(screens::mainMenu);
}

void AccountScreen::say(const QString& message, Saying saying) {
    message_ = message;
    refused_ = saying == Saying::Refusal;
    waiting_ = saying == Saying::Wait;
    emit changed();
    if (refused_) emit refusal(message);
}

AccountScreen::LoginAnswer AccountScreen::readLogin(const Reply& reply) {
    constexpr int refusedFlag = 1;

    const auto items = reply.items(3);
    const auto flag = items ? leadingInteger(items->at(0)) : std::nullopt;
    if (!flag) return {};
    if (flag == refusedFlag) return {.refused = true};
    const auto school = leadingInteger(items->at(1));
    const auto id = readStudentId(items->at(2));
    if (!school || !id) return {};
    return {Student{*id, *school}};
}

}  // namespace tickmark
