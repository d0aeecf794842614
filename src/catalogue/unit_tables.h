// The question table of each unit, one to a source file.
#pragma once

#include "catalogue/catalogue.h"

namespace tickmark::tables {

Unit unit1Higher();
Unit unit2Higher();
Unit unit3Higher();
Unit unit1Foundation();
Unit unit2Foundation();
Unit unit3Foundation();

}  // namespace tickmark::tables
