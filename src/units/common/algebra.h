// The algebra that both tiers ask.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherEquations, foundationEquations, higherSequences, foundationSequences, inequalities;

// One part, which ends a question in each tier: pick out the equation, identity, expression or formula.
void askKindOfStatement(Sheet& sheet, Draw& draw, int skill);

inline bool areNonZero(int first, int second) {
    return first != 0 && second != 0;
}

inline bool areDifferentAndNonZero(int first, int second) {
    return areNonZero(first, second) && first != second;
}

// The answer "x = ☐ or x = ☐", in the box with that number and the next, each wide enough for so many
// characters. Either order is right.
Part& askForBothSolutions(Part& part, std::string_view boxes, int firstNumber, int one, int other,
                          int width = 3);

}  // namespace tickmark
