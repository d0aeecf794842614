/*
 * The sixteen questions of the higher paper are listed here, each number beside the function that
 * writes it.
 */
#include "units/common/algebra.h"
#include "units/common/graphs.h"
#include "units/common/number_work.h"

namespace tickmark {

// These names declare functions through a shared function type, so a definition with other
// parameters would not match them.
QuestionFunction indicesAndStandardForm, surds, recurringDecimalsAndPercentages, simultaneousEquations,
    quadratics, regionOfInequalities, substitutingAndRearranging;

// A new question needs an entry here as well as a declaration, and its number is written by hand.
std::vector<QuestionEntry> unit2HigherQuestions() {
    return {
        {1, higherCalculatingAndRounding},
        {2, higherFactorsAndMultiples},
        {3, indicesAndStandardForm},
        {4, surds},
        {5, higherConcreteMix},
        {6, higherFractionArithmetic},
        {7, recurringDecimalsAndPercentages},
        {8, higherEquations},
        {9, simultaneousEquations},
        {10, quadratics},
        {11, higherSequences},
        {12, higherCoordinates},
        {13, higherJourneyGraph},
        {14, inequalities},
        {15, regionOfInequalities},
        {16, substitutingAndRearranging},
    };
}

}  // namespace tickmark
