// Finding what is clipped, overlapping or missing on a page, for the tests and the inspector. Each family of
// rules has a file of its own in audit/.
#pragma once

#include <QStringList>

#include "sheet/sheet.h"
#include "ui/typeset/audit/angles.h"
#include "ui/typeset/audit/answers.h"
#include "ui/typeset/audit/labels.h"
#include "ui/typeset/audit/lines.h"
#include "ui/typeset/audit/marks.h"
#include "ui/typeset/audit/numbers.h"
#include "ui/typeset/audit/page.h"
#include "ui/typeset/audit/reading.h"

namespace tickmark::typeset {

// Each gives one line for each fault. A question is looked at with every part marked wrong, its fullest
// state.
QStringList auditQuestion(const Sheet& sheet);
QStringList auditNotes(const Sheet& notes, qreal width);

}  // namespace tickmark::typeset
