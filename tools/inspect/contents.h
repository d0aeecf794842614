#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "sheet/sheet.h"

namespace tickmark::inspect {

// The questions whose names start with the prefix. A whole name gives that question alone.
std::vector<const Question*> questionsMatching(std::string_view prefix);
// Throws std::invalid_argument if there is none.
const Question& questionCalled(std::string_view name);

// Every figure that the sheet shows: those embedded in it, its options' pictures, and the first and last
// frames of its films.
std::vector<Figure> figuresOf(const Sheet& sheet);

// Everything that can be read on the unmarked sheet, as plain text; a table gives a line for each row.
std::vector<std::string> textsOf(const Sheet& sheet);

}  // namespace tickmark::inspect
