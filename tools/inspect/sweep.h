// What must be true of every question, whatever is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "sheet/sheet.h"

namespace tickmark::inspect {

using Faults = std::vector<std::string>;

// So many seeds in a row, from the first: a check that counts from 1 may be run again where none looked.
// The first is a seed as a draw takes it, so a sweep can start at any seed that a picture can show.
struct Seeds {
    std::uint64_t first = 1;
    int count = 100;
};

// Over the seeds: the faults of the first seed that has any, each naming the question and the seed.
Faults sweep(const Question& question, Seeds seeds);
// The same for any check of a sheet.
Faults firstFaults(const Question& question, Seeds seeds, const std::function<Faults(const Sheet&)>& check);

}  // namespace tickmark::inspect
