#pragma once

#include "units/common/grouped_data.h"

namespace tickmark {

// What the first part of a two-part question leaves for the second.
struct Handover {
    GroupedData table;
};

}  // namespace tickmark
