// The 98 questions, by their place in the catalogue.
#pragma once

#include "catalogue/catalogue.h"
#include "maths/draw.h"
#include "sheet/sheet.h"
#include "units/common/handover.h"

namespace tickmark {

// Draws a question afresh. The first part of a two-part question writes the handover, and the second reads
// it.
Sheet setQuestion(const Question& question, Draw& draw, Handover& handover);

// The same, outside any run of questions: a second part's first part is drawn first, and thrown away.
Sheet setQuestionAlone(const Question& question, Draw& draw);

}  // namespace tickmark
