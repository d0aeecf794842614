#include "units/common/graphs.h"

namespace tickmark {

std::vector<QuestionEntry> unit2HigherQuestions() {
    return {
        {12, higherCoordinates},
        {13, higherJourneyGraph},
    };
}

}  // namespace tickmark
