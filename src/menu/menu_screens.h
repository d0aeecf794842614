#pragma once

#include "menu/session.h"
#include "shell/shell.h"

namespace tickmark {

// The main menu and the results screen.
void addMenuScreens(Shell& shell, Session& session);

}  // namespace tickmark
