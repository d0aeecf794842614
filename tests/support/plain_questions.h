#pragma once

#include "sheet/attempt.h"
#include "units/cycle/question_source.h"

namespace tickmark {

// Stands in for any question, where a test is about the roads between them. Each skill has one part, whose
// box, "box" and the skill's number, wants a 7.
inline std::shared_ptr<Attempt> plainQuestion(const Question& question) {
    const int skills = static_cast<int>(question.skills.size());
    Sheet sheet(skills);
    for (int skill = 0; skill < skills; ++skill)
        sheet.part(skill, "Work out 3 + 4.").number("box" + std::to_string(question.firstSkill + skill), 7);
    return std::make_shared<Attempt>(std::move(sheet));
}

// The same, with a choice in place of each box: "larger" and the skill's number name its options, and the
// second, "3", is right.
inline std::shared_ptr<Attempt> choiceQuestion(const Question& question) {
    const int skills = static_cast<int>(question.skills.size());
    Sheet sheet(skills);
    for (int skill = 0; skill < skills; ++skill) {
        const std::string name = std::to_string(question.firstSkill + skill);
        sheet.part(skill, "Which is larger?").choose(options("larger" + name + "_", {"2", "3"}), 2);
    }
    return std::make_shared<Attempt>(std::move(sheet));
}

}  // namespace tickmark
