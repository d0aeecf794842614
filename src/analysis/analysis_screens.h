#pragma once

#include "menu/session.h"
#include "shell/shell.h"

namespace tickmark {

// The analysis screen and both tiers' skill pages.
void addAnalysisScreens(Shell& shell, Session& session);

}  // namespace tickmark
