// A student's stored marks as shares of all the marks available, by unit and by strand.
#pragma once

#include "menu/stored_marks.h"

namespace tickmark {

// Strands cut across the units. Every skill lies in exactly one.
enum class Strand { Number, Algebra, Shape, Data };

struct Share {
    long long marks = 0;
    int total = 0;

    // To the nearest whole number, halves up, and not capped at 100.
    long long percent() const;
};

// A stored mark that is no number counts as 0.
Share unitShare(const Unit& unit, const StoredMarks& marks);
Share strandShare(Tier tier, Strand strand, const StoredMarks& marks);

}  // namespace tickmark
