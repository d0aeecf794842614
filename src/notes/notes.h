// The revision notes. Their text is in the notes folder, whose README gives the format.
#pragma once

#include <string>
#include <string_view>

#include "sheet/sheet.h"

namespace tickmark {

struct Notes {
    std::string title;
    Sheet page;
};

// Throws std::invalid_argument if the panel, or a file or figure that it names, does not exist.
Notes readNotes(std::string_view panel);

}  // namespace tickmark
