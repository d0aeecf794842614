// What the service accepts as text, and when two names are the same.
#pragma once

#include <string>
#include <string_view>

namespace tickmark::service {

// A password, or a name as it may already be stored: UTF-8 of at most 200 characters, none of them a control
// character.
bool isLine(std::string_view text);
// A new school name, user id or class name: a line with no invisible formatting characters either (a
// zero-width space, a change of writing direction), which would let one name pass for another.
bool isName(std::string_view text);
// A suggestion: up to 5,000 characters, which may include tabs and line breaks.
bool isProse(std::string_view text);

// Equal for names that differ only in case, in compatibility forms (a no-break space, a ligature, full-width
// letters), in how accents are composed, or in spaces at their ends.
std::string comparisonKey(std::string_view line);
// The key of the same name before compatibility forms were compared. An account that only it tells apart from
// an older one keeps it.
std::string formerComparisonKey(std::string_view line);

}  // namespace tickmark::service
