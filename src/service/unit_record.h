#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "catalogue/catalogue.h"

namespace tickmark::service {

// What one student has achieved in one unit.
struct UnitRecord {
    explicit UnitRecord(const Unit& unit) : bestMarks(unit.skills.size()) {}

    // Takes one mark for each of the question's skills. Saving again, or late, loses nothing.
    void save(const Question& question, std::span<const int> marks);

    // The question to resume at, or 0 at the start of the unit.
    int resumeNumber() const { return cursor == 1 ? 0 : cursor; }
    int savedCount() const;

    std::vector<std::uint8_t> bestMarks;  // in skill order
    int cursor = 1;                       // the question that practice has reached
    std::uint32_t savedQuestions = 0;     // question 1 is the lowest bit
};

}  // namespace tickmark::service
