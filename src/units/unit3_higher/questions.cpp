#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherConstructionsAndLoci;

std::vector<QuestionEntry> unit3HigherQuestions() {
    return {
        {21, higherConstructionsAndLoci},
    };
}

}  // namespace tickmark
