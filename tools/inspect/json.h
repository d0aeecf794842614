// The commands that other programs read and write.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"

namespace tickmark::inspect {

std::string show(const Question& question, std::uint64_t seed, bool withAnswers);

// One line of answers in, and one line out: the marks, or an error.
std::string mark(const std::string& line);

}  // namespace tickmark::inspect
