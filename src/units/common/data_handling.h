// The Unit 1 questions that both tiers ask.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction twoWayTable, ballsInBags, stemAndLeaf, scatterDiagram, shadedSquares, estimatedMean;
PairedQuestionFunction frequencyPolygonPoints, twoFrequencyPolygons;

}  // namespace tickmark
