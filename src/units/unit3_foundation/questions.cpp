#include "units/unit_questions.h"

namespace tickmark {

std::vector<QuestionEntry> unit3FoundationQuestions() {
    return {};
}

}  // namespace tickmark
