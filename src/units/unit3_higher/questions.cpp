#include "units/unit_questions.h"

namespace tickmark {

std::vector<QuestionEntry> unit3HigherQuestions() {
    return {};
}

}  // namespace tickmark
