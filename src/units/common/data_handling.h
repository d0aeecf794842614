// The Unit 1 questions that both tiers ask.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction twoWayTable, ballsInBags, stemAndLeaf, scatterDiagram, shadedSquares, estimatedMean;
PairedQuestionFunction frequencyPolygonPoints, twoFrequencyPolygons;

// Where a tier's boxes take no minus sign, its boxes for counts take no point either.
inline std::string_view allowedInCounts(const Sheet& sheet) {
    return sheet.allowed() == characters::decimal ? characters::digits : sheet.allowed();
}

}  // namespace tickmark
