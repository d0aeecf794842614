// The questions on graphs and on trial and improvement that both tiers ask.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherCoordinates, foundationCoordinates, higherJourneyGraph, foundationJourneyGraph,
    trialAndImprovement;

}  // namespace tickmark
