/*
 * Keeps the table of numbered screens and swaps the one showing. An entry either builds a screen
 * or jumps to another number, and goTo() follows jumps until it reaches a builder. It then
 * releases the old screen, builds the new one and hands the old to Qt for later deletion. escape()
 * passes the key to whatever is in front.
 */
#include "shell/shell.h"

#include <algorithm>
#include <utility>

#include "shell/dialog.h"
#include "shell/login_screen.h"
#include "shell/registration_screen.h"
#include "shell/text.h"

namespace tickmark {

Shell::Shell(Environment outside) : environment(std::move(outside)) {
    addScreen(screens::login, [this] { return std::make_unique<LoginScreen>(*this); });
    addScreen(screens::registration, [this] { return std::make_unique<RegistrationScreen>(*this); });
    addJump(screens::resetMenu, screens::mainMenu);
    addJump(screens::resetLogin, screens::login);
}

Shell::~Shell() {
    // Screens that were left but not yet deleted still refer to the stage.
    qDeleteAll(findChildren<Screen*>(Qt::FindDirectChildrenOnly));
}

void Shell::addScreen(int number, Entry entry) {
    table_[number] = std::move(entry);
}

void Shell::addJump(int number, int target) {
    table_[number] = target;
}

void Shell::goTo(int number) {
    // With no screen at 4, goTo(4) finds the jump at 5 and lands on 3, the main menu.
    const auto found = table_.lower_bound(number);
    if (found == table_.end()) return goTo(screens::mainMenu);
    if (const int* target = std::get_if<int>(&found->second)) return goTo(*target);

    // Both steps come before the new controller is built, as its constructor may already send a
    // request or arrive: a later release() would end the new wait, and a later beginChange() would
    // open a change already ended.
    if (screen_) screen_->release();
    stage.beginChange();
    std::unique_ptr<Screen> next = std::get<Entry>(found->second)();
    Screen* const left = std::exchange(screen_, std::move(next)).release();
    // The number found, not the one asked for. While the constructor ran, screenNumber() still
    // gave the previous one.
    screenNumber_ = found->first;
    qCDebug(trace, "screen %d", screenNumber_);
    emit screenChanged();

    // One of its handlers is usually still running, and its view must go first.
    if (left) {
        left->setParent(this);
        left->deleteLater();
    }
}

void Shell::escape() {
    if (stage.errorMessage.enabled()) return stage.escapeError();
    const QList<Dialog*> dialogs = screen_ ? screen_->findChildren<Dialog*>() : QList<Dialog*>();
    // A dialog on its way out is already disabled, so it does not count as open.
    const auto open =
        std::ranges::find_if(dialogs, [](const Dialog* dialog) { return dialog->panel.enabled(); });
    if (open != dialogs.end() && !(*open)->sending()) return (*open)->close();
    stage.stopWaiting();
}

QObject* Shell::screenObject() const {
    return screen_.get();
}

}  // namespace tickmark
