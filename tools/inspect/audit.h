// Whether anything on a page is clipped, overlapping or outside the stage. These need a QGuiApplication.
#pragma once

#include "inspect/sweep.h"

namespace tickmark::inspect {

Faults auditLayout(const Question& question, Seeds seeds);
Faults auditNotesOf(const Question& question);

}  // namespace tickmark::inspect
