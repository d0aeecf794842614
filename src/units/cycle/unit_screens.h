#pragma once

#include "menu/session.h"
#include "shell/shell.h"
#include "units/cycle/question_source.h"

namespace tickmark {

// Every unit's intro, questions and summary pages.
void addUnitScreens(Shell& shell, Session& session, const QuestionSource& questions);

}  // namespace tickmark
