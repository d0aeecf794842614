#include "units/questions.h"

#include <algorithm>
#include <array>

#include "units/unit_questions.h"

namespace tickmark {
namespace {

const QuestionEntry* entryFor(const Question& question) {
    // In the order of allUnits.
    static const std::array units{unit1HigherQuestions(),     unit2HigherQuestions(),
                                  unit3HigherQuestions(),     unit1FoundationQuestions(),
                                  unit2FoundationQuestions(), unit3FoundationQuestions()};
    const std::vector<QuestionEntry>& entries = units.at(question.unit - allUnits().data());
    const auto found = std::ranges::find(entries, question.number, &QuestionEntry::number);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

bool isBuilt(const Question& question) {
    return entryFor(question) != nullptr;
}

Sheet setQuestion(const Question& question, Draw& draw, Handover& handover) {
    const QuestionEntry& entry = *entryFor(question);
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
    if (question.role == Role::SecondPart)
        setQuestion(*questionNumbered(*question.unit, question.number - 1), draw, handover);
    return setQuestion(question, draw, handover);
}

}  // namespace tickmark
