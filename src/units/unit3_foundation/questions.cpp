#include "units/common/graphs.h"

namespace tickmark {

QuestionFunction conversionGraph, foundationConstructionsAndLoci;

std::vector<QuestionEntry> unit3FoundationQuestions() {
    return {
        {14, trialAndImprovement},
        {16, conversionGraph},
        {17, foundationConstructionsAndLoci},
    };
}

}  // namespace tickmark
