#include "sheet/rules.h"

#include <algorithm>

namespace tickmark {
namespace {

std::vector<Number> numbersIn(const Answers& answers, const std::vector<std::string>& boxes) {
    std::vector<Number> numbers;
    for (const std::string& box : boxes) numbers.push_back(answers[box]);
    return numbers;
}

Number sum(const std::vector<Number>& numbers) {
    Number total;
    for (const Number& number : numbers) total += number;
    return total;
}

}  // namespace

Number fractionValue(const Number& top, const Number& bottom) {
    return top.isWhole() && bottom.isWhole() ? top / bottom : Number::none();
}

bool isProbability(const Number& value) {
    return value >= 0 && value <= 1;
}

bool isPartOf(const Number& part, const Number& whole) {
    return whole > 0 && part >= 0 && part <= whole;
}

Rule isWrittenAs(std::string box, std::vector<std::string> forms) {
    return [=](const Answers& answers) {
        std::string_view text = answers.text(box);
        if (text.starts_with('+')) text.remove_prefix(1);
        return std::ranges::find(forms, text) != forms.end();
    };
}

Rule isEqualFraction(std::string topBox, std::string bottomBox, Number value) {
    return
        [=](const Answers& answers) { return fractionValue(answers[topBox], answers[bottomBox]) == value; };
}

Rule isEqualRatio(std::vector<std::string> boxes, std::vector<Number> terms) {
    return [=](const Answers& answers) {
        const std::vector<Number> given = numbersIn(answers, boxes);
        return std::ranges::equal(given, terms, [&](const Number& typed, const Number& term) {
            return fractionValue(typed, sum(given)) == term / sum(terms);
        });
    };
}

Rule isWithin(std::string box, Number value, Number tolerance) {
    return [=](const Answers& answers) { return (answers[box] - value).abs() <= tolerance; };
}

Rule isStrictlyBetween(std::string box, Number low, Number high) {
    return [=](const Answers& answers) { return answers[box] > low && answers[box] < high; };
}

Rule areInAnyOrder(std::vector<std::string> boxes, std::vector<Number> values) {
    return [=](const Answers& answers) {
        const std::vector<Number> given = numbersIn(answers, boxes);
        return std::ranges::all_of(values, [&](const Number& value) {
            return std::ranges::count(given, value) == std::ranges::count(values, value);
        });
    };
}

}  // namespace tickmark
