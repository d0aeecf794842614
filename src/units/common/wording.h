// Turns of phrase that several questions share.
#pragma once

#include <string>
#include <vector>

namespace tickmark {

// Numbers with commas and generous gaps between them.
inline std::string listOf(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers) list += (list.empty() ? "" : ",\u2002 ") + std::to_string(number);
    return list;
}

}  // namespace tickmark
