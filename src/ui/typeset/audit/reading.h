// The order in which a page is read, and where its answers stand.
#pragma once

#include <QStringList>

#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// How a laid-out question reads: part by part, each question before its answers, down and then across,
// opening on its first part, with a figure beside them read first; and whether the answers beside their
// questions share a column where they can.
QStringList auditReading(const Drawing& page);

}  // namespace tickmark::typeset
