// The steps of marking that several questions share, named as a teacher would say them.
#pragma once

#include <string>
#include <vector>

#include "sheet/answers.h"

namespace tickmark {

// The value of a fraction of two whole numbers; no number otherwise, or over zero.
Number fractionValue(const Number& top, const Number& bottom);

// Follow-through starts only from an earlier answer that could be right in kind.
// A probability runs from 0 to 1.
bool isProbability(const Number& value);
// A part of a group runs from none of it to all of it.
bool isPartOf(const Number& part, const Number& whole);

// The whole text is one of the forms, with or without a plus sign in front.
Rule isWrittenAs(std::string box, std::vector<std::string> forms);
Rule isEqualFraction(std::string topBox, std::string bottomBox, Number value);
// Whole numbers in the same proportion as the terms, and not all zero.
Rule isEqualRatio(std::vector<std::string> boxes, std::vector<Number> terms);
// Both ends count.
Rule isWithin(std::string box, Number value, Number tolerance);
Rule isStrictlyBetween(std::string box, Number low, Number high);
Rule areInAnyOrder(std::vector<std::string> boxes, std::vector<Number> values);

}  // namespace tickmark
