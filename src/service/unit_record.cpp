#include "service/unit_record.h"

#include <algorithm>
#include <bit>

namespace tickmark::service {

void UnitRecord::save(const Question& question, std::span<const int> marks) {
    int skill = question.firstSkill;
    for (const int mark : marks) {
        std::uint8_t& best = bestMarks.at(skill++ - 1);
        best = std::max(best, static_cast<std::uint8_t>(mark));
    }
    savedQuestions |= 1U << (question.number - 1);
    // A stray question from a test leaves practice where it was.
    if (question.number == cursor) cursor = questionNumbered(*question.unit, cursor + 1) ? cursor + 1 : 1;
}

int UnitRecord::savedCount() const {
    return std::popcount(savedQuestions);
}

}  // namespace tickmark::service
