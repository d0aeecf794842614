#include "units/unit_questions.h"

namespace tickmark {

std::vector<QuestionEntry> unit1FoundationQuestions() {
    return {};
}

}  // namespace tickmark
