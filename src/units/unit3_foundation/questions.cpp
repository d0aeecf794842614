#include "units/common/graphs.h"
#include "units/common/measures.h"

namespace tickmark {

QuestionFunction conversionGraph, foundationConstructionsAndLoci;
QuestionFunction unitsAndEstimates, prisms;

std::vector<QuestionEntry> unit3FoundationQuestions() {
    return {
        {8, unitsAndEstimates},    {9, villageJourney},          {10, foundationPythagoras},
        {11, foundationAreas},     {12, foundationCompoundArea}, {13, prisms},
        {14, trialAndImprovement}, {16, conversionGraph},        {17, foundationConstructionsAndLoci},
    };
}

}  // namespace tickmark
