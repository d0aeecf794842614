#include "units/unit_questions.h"

namespace tickmark {

std::vector<QuestionEntry> unit2FoundationQuestions() {
    return {};
}

}  // namespace tickmark
