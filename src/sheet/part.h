// One mark of a question: what is asked, where the answer goes, and how it is judged.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maths/fraction.h"
#include "sheet/answers.h"
#include "sheet/box.h"
#include "sheet/option.h"
#include "sheet/rules.h"
#include "sheet/stepper.h"

namespace tickmark {

// A question's skills are counted from its first, so that twins in the two tiers can share code.
enum SkillIndex : int { firstSkill, secondSkill, thirdSkill, fourthSkill, fifthSkill, sixthSkill };

struct Verdict {
    bool right;
    Markup shown;  // the right answer, to stand beside the student's; may be empty
    bool reveals;  // whether the right answer is given away at all
};

class Part {
public:
    enum class Reveal { WhenWrong, Never, Always };

    Part(int index, int skill, Markup prompt, std::string_view allowed);

    // The form of the answer, with its boxes among the arguments. It is right when every box holds its key.
    //     .answer("${} * 10^{}$", box("mantissa", 3.2_n), box("index", 4))
    template <typename... Arguments>
    Part& answer(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
        (addIfBox(arguments), ...);
        form_ = fmt::format(format, arguments...);
        takeUnitsFromForm();
        return *this;
    }
    Part& answer(const Box& only) { return answer("{}", only); }
    Part& number(std::string name, const Number& key) { return answer(box(std::move(name), key)); }
    // Any fraction equal to the key is right.
    Part& fraction(const std::string& topBox, const std::string& bottomBox, const Fraction& key);
    // A fraction of a group: any fraction equal to the key whose terms could be counts.
    Part& fractionOfCounts(const std::string& topBox, const std::string& bottomBox, const Fraction& key);
    Part& fractionInLowestTerms(const std::string& topBox, const std::string& bottomBox, const Number& key);
    // One of several, or a set of toggles. The right ones are counted from 1.
    Part& choose(std::vector<Option> offered, int right);
    Part& selectAll(std::vector<Option> offered, const std::vector<int>& right);
    // A box that a table or a figure shows. Its right answer appears next to it.
    Part& place(Box placed);
    Part& place(Stepper placed);

    // Replaces the rule, or adds a second way to be right, such as either order.
    Part& rightWhen(Rule rule);
    Part& alsoRightWhen(Rule rule);
    // Right too where the answer follows from the student's earlier answers, each read as what it stands for.
    Part& followingThrough(FollowedRule rule);
    // After fractionOfCounts(): the fraction of a group that follows from the earlier answers is right too,
    // where its top, and what the page shows of the group beside it, fit within its bottom. The two values
    // that it follows are so judged together: a fraction of a column's total follows only where its top
    // and the page's cell in that column fit within that total.
    Part& followingThroughFraction(std::function<Fraction(const Earlier&)> own, Number shownBeside = 0);

    // What a wrong part shows in place of its keys. It is the true answer, whatever the student typed.
    Part& showing(Markup text);
    Part& revealing(Reveal when);

    // Puts the answer under the prompt, even if there is room beside it.
    Part& below();
    // Sets the options out in a grid of equal cells.
    Part& inColumns(int count);
    // Markup that puts a placed part's tick where it stands, rather than after the part's last box.
    Markup tick();

    Verdict judge(const Answers& answers) const;
    void addModelAnswer(Answers& answers) const;

    int index() const { return index_; }
    int skill() const { return skill_; }
    const Markup& prompt() const { return prompt_; }
    const Markup& form() const { return form_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<Option>& offered() const { return options_; }
    const std::vector<Stepper>& steppers() const { return steppers_; }
    bool isRightOption(std::string_view name) const;
    bool takesSeveral() const { return takesSeveral_; }
    // Whether each box is corrected where it stands, rather than by one shown answer.
    bool correctsInPlace() const { return form_.empty() && !boxes_.empty() && !shown_; }
    bool hasOwnTick() const { return hasOwnTick_; }
    bool goesBelow() const { return below_; }
    int columns() const { return columns_; }
    // What a blank sheet would show, for keeping room.
    Markup usualShown() const;

private:
    void addIfBox(const Box& candidate) { place(candidate); }
    void addIfBox(const auto&) {}
    void takeUnitsFromForm();
    bool matchesKeys(const Answers& answers) const;
    std::vector<std::string> boxNames() const;
    // Its boxes' names and its options'.
    std::vector<std::string> ownNames() const;
    Markup shownAnswer() const;

    int index_;
    int skill_;
    Markup prompt_;
    std::string_view allowed_;
    Markup form_;
    std::vector<Box> boxes_;
    std::vector<Option> options_;
    std::vector<Stepper> steppers_;
    std::vector<std::string> rightOptions_;
    bool takesSeveral_ = false;
    Rule rule_;
    Rule secondRule_;
    FollowedRule followed_;
    std::optional<Markup> shown_;
    Reveal reveal_ = Reveal::WhenWrong;
    bool hasOwnTick_ = false;
    bool below_ = false;
    int columns_ = 0;
};

}  // namespace tickmark
