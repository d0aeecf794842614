// What both tiers ask about angles, congruence and transformations.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherAngleFacts, foundationAngleFacts, higherCongruence, foundationCongruence,
    higherTransformations, foundationTransformations;

}  // namespace tickmark
