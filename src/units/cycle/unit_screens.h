#pragma once

#include "menu/session.h"
#include "shell/shell.h"

namespace tickmark {

// Every unit's intro, questions and summary pages.
void addUnitScreens(Shell& shell, Session& session);

}  // namespace tickmark
