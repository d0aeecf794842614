// What overlaps on a page, what no font can show, and what a screen reader cannot tell apart.
#pragma once

#include <QStringList>

#include "ui/typeset/drawing.h"

namespace tickmark::typeset {

// What overlaps on a page already laid out.
QStringList faultsOn(const Drawing& page);

}  // namespace tickmark::typeset
