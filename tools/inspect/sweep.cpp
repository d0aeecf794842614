/*
 * Sets a question on its own from one seed after another and looks for faults in the sheet that
 * results. firstFaults does the drawing, turns exceptions into faults and stops at the first seed
 * with any; sweep hands it the checks to run. Those checks append to one list, and cover the
 * marking, the texts, the answers shown beside slips, the descriptions and the lettering of
 * points. They mark copies of the model answers, so the sheet itself is only read.
 */
#include "inspect/sweep.h"

#include <algorithm>
#include <cctype>

#include "inspect/contents.h"
#include "inspect/descriptions.h"
#include "inspect/named_points.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark::inspect {
namespace {

// A position past the end gives false. Callers rely on this when they pass at - 1 with at 0, which
// wraps round to the largest size. The cast is needed because the bytes of UTF-8 signs may be
// negative as char, which isdigit does not allow.
bool isDigitAt(std::string_view text, std::size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

bool isLetterAt(std::string_view text, std::size_t at) {
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
}

// Not a number, infinity, an exponent, minus zero, or a decimal that does not end.
bool showsTheMachine(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        // A letter on either side makes it part of a word, so "finance" and "info" pass while "=
        // nan" is caught.
        if ((rest.starts_with("nan") || rest.starts_with("inf")) && !isLetterAt(text, at - 1) &&
            !isLetterAt(rest, 3))
            return true;
        // Maths is spelt with spaces round its signs, and an exponent always has two digits.
        for (const std::string_view exponent : {"e+", "e-", "e + ", "e − "}) {
            // Looks for a digit before the sign and for the second digit after it: "1e+05" is
            // caught, but "2e + 3" is not, having one digit there.
            if (rest.starts_with(exponent) && isDigitAt(text, at - 1) && isDigitAt(rest, exponent.size() + 1))
                return true;
        }
        // The figures after the sign are read as a number, so "−0.00" is caught and "−0.5" is not.
        // A zero followed anywhere by "recurring" is let through, since its written figures are
        // not its whole value.
        if (rest.starts_with("−0")) {
            const std::string_view digits = rest.substr(minusSign.size());
            const bool isZero = Number::parse(digits.substr(0, digits.find_first_not_of(".0123456789"))) == 0;
            if (isZero && digits.find("recurring") == std::string_view::npos) return true;
        }
        // Counts figures from the first that is not 0, so small values are not blamed for their
        // leading zeros. In ".333333333" the count is nine, which is a fault; in ".000125" it is
        // three.
        if (rest.starts_with('.')) {
            const std::size_t figures = std::min(rest.find_first_not_of('0', 1), rest.size());
            if (std::min(rest.find_first_not_of("0123456789", 1), rest.size()) >= figures + 9) return true;
        }
    }
    return false;
}

// Marks the sheet filled with its model answers, then blank, then one part at a time, and compares
// the verdicts by part index. It also checks that the parts asked of a skill number its maximum
// marks.
void checkMarks(const Question& question, const Sheet& sheet, Faults& faults) {
    Attempt model(sheet);
    model.perform(modelActions(sheet));
    const Marking& full = model.check();
    const Marking blank = sheet.mark({});
    for (const Part& part : sheet.parts()) {
        // A true answer must not depend on the other parts being filled in.
        Answers alone;
        part.addModelAnswer(alone);
        const int number = part.index() + 1;
        if (!full.verdicts[part.index()].right)
            faults.push_back(fmt::format("part {} refuses the model answer", number));
        if (!part.judge(alone).right)
            faults.push_back(fmt::format("part {} refuses the answer it shows", number));
        if (blank.verdicts[part.index()].right)
            faults.push_back(fmt::format("part {} is right when blank", number));
    }
    for (int skill = 0; skill < std::ssize(question.skills); ++skill) {
        const auto asked = std::ranges::count(sheet.parts(), skill, &Part::skill);
        // A sheet worth one mark cannot ask every skill of a question that has several, so a skill
        // with no part is excused there.
        const bool leftOut = asked == 0 && sheet.marksAvailable() == 1;
        if (asked != question.skills[skill].maximumMarks && !leftOut) {
            faults.push_back(fmt::format("skill {} has {} parts", question.firstSkill + skill, asked));
        }
    }
}

// Gathers the sheet's own texts, the model entries and the answers shown after awkward entries,
// then reads them all for signs of raw machine numbers.
void checkTexts(const Sheet& sheet, Faults& faults) {
    std::vector<std::string> texts = textsOf(sheet);
    const Answers model = sheet.modelAnswers();
    for (const auto& [box, key] : model.typed) texts.push_back(plainText(key));
    // The same entry goes in every box at once: nothing, zero, a negative, and sixty nines to
    // strain the arithmetic. These are the values likeliest to bring out a division by zero or an
    // overflow in a shown answer.
    for (const std::string& everywhere :
         {std::string(), std::string("0"), std::string("-1"), std::string(60, '9')}) {
        Answers answers;
        for (const auto& [box, key] : model.typed) answers.typed[box] = everywhere;
        for (const Part& part : sheet.parts()) texts.push_back(plainText(part.judge(answers).shown));
    }
    for (const std::string& text : texts) {
        if (showsTheMachine(text)) faults.push_back("a text reads: " + text);
    }
}

// One unit of a number's last place: 0.1 for 0.7, and 1 for a whole number.
Number lastPlaceOf(const Number& value) {
    // Divides by ten until the value is a whole number of units: 0.25 fails at 1 and 0.1 and stops
    // at 0.01. The floor of a millionth ends the loop for a value such as 1/3, which no decimal
    // unit divides.
    Number unit = 1;
    while (!(value / unit).isWhole() && unit > Number(1, 1000000)) unit = unit / 10;
    return unit;
}

// Every shown answer is the true one, whatever the student typed before it: beside a slip in every other box
// a part shows what it shows beside their right answers.
void checkShownAnswers(const Sheet& sheet, Faults& faults) {
    const Answers model = sheet.modelAnswers();
    // Shifts the numeric entries by a number of last places and then clears the part in question,
    // so that it is judged on the others' entries alone. With a change of 10, 0.7 becomes 1.7.
    // Entries that do not parse as numbers stay as they are.
    const auto slipped = [&](const Number& change, const Part& left) {
        Answers answers = model;
        for (auto& [box, text] : answers.typed) {
            const Number value = Number::parse(text);
            if (value.exists()) text = (value + change * lastPlaceOf(value)).text();
        }
        for (const Box& box : left.boxes()) answers.typed.erase(box.name);
        for (const Option& option : left.offered()) answers.chosen.erase(option.name);
        for (const Stepper& stepper : left.steppers()) answers.presses.erase(stepper.name);
        return answers;
    };
    for (const Part& part : sheet.parts()) {
        // The truth also goes through slipped, with a change of 0, so both sides have their
        // numbers rewritten by text() and differ only by the slip.
        const Markup truth = sheet.mark(slipped(0, part)).verdicts[part.index()].shown;
        for (const int change : {-1, 1, 10}) {
            const Markup shown = sheet.mark(slipped(change, part)).verdicts[part.index()].shown;
            // Compares the markup's source rather than its plain text, and one report a part is
            // enough.
            if (shown.source != truth.source) {
                faults.push_back(fmt::format("part {} shows {} beside slips, but {} beside right answers",
                                             part.index() + 1, plainText(shown), plainText(truth)));
                break;
            }
        }
    }
}

}  // namespace

// A count of 0 gives no faults. Each seed gets a fresh Draw, so a fault can be had again from its
// seed alone.
Faults firstFaults(const Question& question, Seeds seeds, const std::function<Faults(const Sheet&)>& check) {
    for (int step = 0; step < seeds.count; ++step) {
        const std::uint64_t seed = seeds.first + step;
        Faults faults;
        try {
            Draw draw(seed);
            faults = check(setQuestionAlone(question, draw));
        } catch (const std::exception& error) {
            // An exception in setting or checking becomes that seed's only fault. Any that the
            // check had gathered before it threw are lost with its list.
            faults = {error.what()};
        }
        for (std::string& fault : faults)
            fault = fmt::format("{} --seed {}: {}", questionName(question), seed, fault);
        if (!faults.empty()) return faults;
    }
    return {};
}

Faults sweep(const Question& question, Seeds seeds) {
    return firstFaults(question, seeds, [&question](const Sheet& sheet) {
        Faults faults;
        checkMarks(question, sheet, faults);
        checkTexts(sheet, faults);
        checkShownAnswers(sheet, faults);
        // These two checks return lists of their own, which are joined on after the marks and
        // texts.
        const Faults unsaid = descriptionFaults(sheet);
        faults.insert(faults.end(), unsaid.begin(), unsaid.end());
        const Faults unlettered = unletteredPoints(sheet);
        faults.insert(faults.end(), unlettered.begin(), unlettered.end());
        return faults;
    });
}

}  // namespace tickmark::inspect
