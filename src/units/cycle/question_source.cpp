/*
 * Seeds each question's draw from the caller's generator, which must outlive the source, and keeps
 * one handover between calls.
 */
#include "units/cycle/question_source.h"

#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {

QuestionSource drawnQuestions(std::mt19937_64& random) {
    return [&random, handover = Handover{}](const Question& question) mutable {
        Draw draw(random());
        return std::make_shared<Attempt>(setQuestion(question, draw, handover));
    };
}

}  // namespace tickmark
