// What the service accepts as text, and when two names are the same.
#pragma once

#include <string>
#include <string_view>

namespace tickmark::service {

// A name or password: UTF-8 of at most 200 characters, none of them a control character.
bool isLine(std::string_view text);
// A suggestion: up to 5,000 characters, which may include tabs and line breaks.
bool isProse(std::string_view text);

// Equal for names that differ only in case, in how accents are composed, or in spaces at their ends.
std::string comparisonKey(std::string_view line);

}  // namespace tickmark::service
