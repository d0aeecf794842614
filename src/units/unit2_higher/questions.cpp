#include "units/common/graphs.h"
#include "units/common/number_work.h"

namespace tickmark {

QuestionFunction indicesAndStandardForm, surds, recurringDecimalsAndPercentages;

std::vector<QuestionEntry> unit2HigherQuestions() {
    return {
        {1, higherCalculatingAndRounding},
        {2, higherFactorsAndMultiples},
        {3, indicesAndStandardForm},
        {4, surds},
        {5, higherConcreteMix},
        {6, higherFractionArithmetic},
        {7, recurringDecimalsAndPercentages},
        {12, higherCoordinates},
        {13, higherJourneyGraph},
    };
}

}  // namespace tickmark
