#include "units/common/graphs.h"

namespace tickmark {

std::vector<QuestionEntry> unit2FoundationQuestions() {
    return {
        {14, foundationCoordinates},
        {15, foundationJourneyGraph},
    };
}

}  // namespace tickmark
