// What must be true of every question, whatever is drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "sheet/sheet.h"

namespace tickmark::inspect {

using Faults = std::vector<std::string>;

// Over seeds 1 to `seeds`: the faults of the first seed that has any, each naming the question and the seed.
Faults sweep(const Question& question, int seeds);
// The same for any check of a sheet.
Faults firstFaults(const Question& question, int seeds, const std::function<Faults(const Sheet&)>& check);

}  // namespace tickmark::inspect
