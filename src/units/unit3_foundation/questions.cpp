#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction foundationConstructionsAndLoci;

std::vector<QuestionEntry> unit3FoundationQuestions() {
    return {
        {17, foundationConstructionsAndLoci},
    };
}

}  // namespace tickmark
