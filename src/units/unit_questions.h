// Each unit lists its questions in order.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "maths/draw.h"
#include "sheet/sheet.h"
#include "units/common/handover.h"

namespace tickmark {

using QuestionFunction = void(Sheet&, Draw&);
using PairedQuestionFunction = void(Sheet&, Draw&, Handover&);

// The boxes of one question, which differ only in their numbers.
struct BoxSeries {
    std::string name(int number) const { return numbered(prefix, number); }
    Box operator()(int number, const Number& key) const { return box(name(number), key); }

    std::string_view prefix;
};

// A box for a table's cell, which earns a mark by itself.
inline Markup markedCell(Sheet& sheet, int skill, const Box& cell) {
    sheet.placedPart(skill, {cell});
    return cell;
}

struct QuestionEntry {
    int number;
    std::variant<QuestionFunction*, PairedQuestionFunction*> write;
    // What its boxes let in unless they say otherwise: often all that tells twins apart.
    std::string_view allowed = characters::signedDecimal;
};

std::vector<QuestionEntry> unit1HigherQuestions();
std::vector<QuestionEntry> unit2HigherQuestions();
std::vector<QuestionEntry> unit3HigherQuestions();
std::vector<QuestionEntry> unit1FoundationQuestions();
std::vector<QuestionEntry> unit2FoundationQuestions();
std::vector<QuestionEntry> unit3FoundationQuestions();

}  // namespace tickmark
