/*
 * The question numbers of the foundation paper are matched here with the functions that write each
 * question.
 */
#include "units/common/algebra.h"
#include "units/common/graphs.h"
#include "units/common/number_work.h"

namespace tickmark {

// QuestionFunction is a function type, so these are declarations of functions, not variables. Each
// must be defined in this namespace with the same signature.
QuestionFunction fourOperations, powersAndIndexLaws, fractionsDecimalsAndPercentages, ninthsAndPercentages,
    simplifyingAndFactorising, formulaeAndStraightLines;

// Question 13 alone also carries a set of characters.
std::vector<QuestionEntry> unit2FoundationQuestions() {
    return {
        {1, fourOperations},
        {2, foundationCalculatingAndRounding},
        {3, foundationFactorsAndMultiples},
        {4, powersAndIndexLaws},
        {5, simplifyingAndFactorising},
        {6, foundationConcreteMix},
        {7, fractionsDecimalsAndPercentages},
        {8, foundationFractionArithmetic},
        {9, ninthsAndPercentages},
        {10, foundationEquations},
        {11, inequalities},
        {12, foundationSequences},
        {13, formulaeAndStraightLines, characters::algebraWithBrackets},
        {14, foundationCoordinates},
        {15, foundationJourneyGraph},
    };
}

}  // namespace tickmark
