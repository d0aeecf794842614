/*
 * Finds a question's entry by its unit and number and lets that entry's function fill a new sheet.
 * A paired question also gets the handover, through which a first part passes values to its
 * second.
 */
#include "units/questions.h"

#include <array>
#include <stdexcept>

#include "units/unit_questions.h"

namespace tickmark {
namespace {

const QuestionEntry& entryFor(const Question& question) {
    // In the order of allUnits.
    static const std::array units{unit1HigherQuestions(),     unit2HigherQuestions(),
                                  unit3HigherQuestions(),     unit1FoundationQuestions(),
                                  unit2FoundationQuestions(), unit3FoundationQuestions()};
    // Numbers start at 1, so question 3 is at index 2. The check below catches a list whose order
    // has slipped.
    const QuestionEntry& entry = units.at(question.unit - allUnits().data()).at(question.number - 1);
    if (entry.number != question.number)
        throw std::logic_error(questionName(question) + " is listed out of order");
    return entry;
}

}  // namespace

Sheet setQuestion(const Question& question, Draw& draw, Handover& handover) {
    const QuestionEntry& entry = entryFor(question);
    Sheet sheet(static_cast<int>(question.skills.size()));
    sheet.allow(entry.allowed);
    if (const auto* write = std::get_if<QuestionFunction*>(&entry.write)) {
        (*write)(sheet, draw);
    } else {
        std::get<PairedQuestionFunction*>(entry.write)(sheet, draw, handover);
    }
    return sheet;
}

Sheet setQuestionAlone(const Question& question, Draw& draw) {
    Handover handover;
    // A second part needs its first part's values, so the question before it is set first and its
    // sheet dropped.
    if (question.role == Role::SecondPart)
        setQuestion(*questionNumbered(*question.unit, question.number - 1), draw, handover);
    return setQuestion(question, draw, handover);
}

}  // namespace tickmark
