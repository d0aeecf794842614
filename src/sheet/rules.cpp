/*
 * Makes the rules that judge a part, and the ranges that decide which earlier answers may be
 * followed. Each factory returns a closure that copies its box names and expected values, since it
 * runs later against whichever answers it is given. A follow-through rule reads through Earlier,
 * which gives the part's own answers as they stand and passes others through a Quantity. A value
 * outside its range becomes no number.
 */
#include "sheet/rules.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "maths/reading.h"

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

// The text inside one pair of brackets that holds all of it, as in "(4y-9)"; otherwise the text itself.
std::string_view withoutOuterBrackets(std::string_view text) {
    if (!text.starts_with('(')) return text;
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The first return to depth 0 shows where the opening bracket closes. In "(4y-9)" that is
        // the last character, so "4y-9" is returned; in "(a)(b)" it comes early, so the text stays
        // whole. An unclosed bracket also leaves it as it was.
        depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (depth == 0) return at + 1 == text.size() ? text.substr(1, at - 1) : text;
    }
    return text;
}

}  // namespace

Number fractionValue(const Number& top, const Number& bottom) {
    // Both terms must be whole, so 0.5 over 1 is refused although its value is 1/2.
    return top.isWhole() && bottom.isWhole() ? top / bottom : Number::none();
}

Number fractionOfCountsValue(const Number& top, const Number& bottom) {
    return top >= 0 && bottom >= 0 ? fractionValue(top, bottom) : Number::none();
}

Quantity Quantity::between(std::optional<Number> lowest, std::optional<Number> highest) {
    Quantity range;
    range.lowest_ = std::move(lowest);
    range.highest_ = std::move(highest);
    return range;
}

Quantity Quantity::above(const Number& lowest) {
    Quantity range = between(lowest, std::nullopt);
    range.lowestCounts_ = false;
    return range;
}

Quantity Quantity::countWithin(const Number& group) {
    return countBetween(0, group);
}

Quantity Quantity::countBetween(const Number& fewest, const Number& most) {
    Quantity count = between(fewest, most);
    count.isWhole_ = true;
    return count;
}

Quantity Quantity::probability() {
    Quantity chance = between(0, 1);
    chance.lowestCounts_ = false;
    chance.highestCounts_ = false;
    return chance;
}

// A whole of no number, or of nothing, has no parts.
Quantity Quantity::partOf(const Number& whole) {
    // An upper end of no number refuses even 0, which an upper end of 0 would let in.
    return between(0, whole > 0 ? whole : Number::none());
}

Quantity Quantity::upperBoundOf(const Number& rounded, const Number& unit) {
    // For 70 rounded to the nearest 10, this takes values above 70 and up to 80.
    Quantity bound = between(rounded, rounded + unit);
    bound.lowestCounts_ = false;
    return bound;
}

Quantity Quantity::lowerBoundOf(const Number& rounded, const Number& unit) {
    // For the same 70, this takes values from 60 up to but not including 70.
    Quantity bound = between(rounded - unit, rounded);
    bound.highestCounts_ = false;
    return bound;
}

Quantity Quantity::midpointOf(const Number& lowest, const Number& highest) {
    return between(lowest, highest);
}

Quantity Quantity::meanWithin(const Number& lowest, const Number& highest) {
    return between(lowest, highest);
}

Quantity Quantity::totalOfClass(const Number& count, const Number& lowest, const Number& highest) {
    // Five values in a class from 10 to 20 total from 50 to 100. A negative count would reverse
    // the ends and let nothing in.
    return between(count * lowest, count * highest);
}

Quantity Quantity::scaleFactorToLarger() {
    return above(1);
}

Quantity Quantity::gradientOfRisingLine() {
    return measure();
}

Quantity Quantity::measure() {
    return above(0);
}

Quantity Quantity::squareOfTwoSolutions() {
    return measure();
}

Quantity Quantity::coefficient() {
    // With both ends open, canBe() asks only that the value is a number.
    return between(std::nullopt, std::nullopt);
}

// No number is any quantity, and an end that is no number lets nothing in.
bool Quantity::canBe(const Number& value) const {
    if (!value.exists() || (isWhole_ && !value.isWhole())) return false;
    // Equality passes only where that end counts: a probability of 0.99 is accepted, but 1 is not.
    const bool aboveLowest = !lowest_ || value > *lowest_ || (lowestCounts_ && value == *lowest_);
    const bool belowHighest = !highest_ || value < *highest_ || (highestCounts_ && value == *highest_);
    return aboveLowest && belowHighest;
}

void Earlier::expectOwn(std::string_view name) const {
    // This stops a rule from reading an earlier answer raw, without the range that as() applies.
    if (std::ranges::find(ownNames_, name) == ownNames_.end())
        throw std::logic_error(fmt::format("{} is not one of the part's own boxes or options", name));
}

Number Earlier::own(std::string_view box) const {
    expectOwn(box);
    return answers_[box];
}

TypedDecimal Earlier::ownDecimal(std::string_view box) const {
    const Number value = own(box);
    const std::string_view text = answers_.text(box);
    const auto point = text.find('.');
    if (!value.exists() || point == std::string_view::npos) return {value, 0};
    const auto digits = text.substr(point + 1);
    // Counting stops at the first character that is not a digit. "0.330" has none after its point,
    // so the search gives npos and the minimum picks the size, 3.
    return {value, static_cast<int>(std::min(digits.find_first_not_of("0123456789"), digits.size()))};
}

bool Earlier::chose(std::string_view option) const {
    expectOwn(option);
    return answers_.isChosen(option);
}

namespace {

// A calculator's display holds ten digits, the last rounded where a decimal is longer.
constexpr int calculatorDigits = 10;

bool endsAsDecimal(const Number& value) {
    Number denominator = value.denominator();
    // Only factors of 2 and 5 can go if a decimal is to end: 40 comes down to 1, while 6 stops at
    // 3. The value must be a number, which isDecimalFor() checks first.
    for (const int factor : {2, 5}) {
        while ((denominator / factor).isWhole()) denominator = denominator / factor;
    }
    return denominator == 1;
}

// As a display shows them: one for 0.5.
int digitsBeforePoint(const Number& value) {
    return std::max(value.magnitude(), 0) + 1;
}

}  // namespace

bool isDecimalFor(const TypedDecimal& typed, const Number& value) {
    if (!value.exists()) return false;
    // At least one place is used, so a bare "0" typed for 1/3 is compared with 0.3 and fails.
    int places = std::max(typed.places, 1);
    // A value that ends is asked for whole, so only a display too short to hold it may round it.
    if (endsAsDecimal(value)) places = std::max(places, calculatorDigits - digitsBeforePoint(value));
    // For 0.125 the places rise to nine, so "0.13" is wrong. For 1/3 the typed places stand, so
    // "0.33" is right.
    return typed.value == value.rounded(places);
}

Rule isWrittenAs(std::string box, std::vector<std::string> forms) {
    return [=](const Answers& answers) {
        const std::string plain = withPlainSigns(answers.text(box));
        // The view points into the string above, which must stay a named local for as long as it
        // is read.
        std::string_view text = withoutOuterBrackets(plain);
        // Brackets go before the plus, so "(+4y)" becomes "4y", but "+(4y)" keeps its brackets.
        if (text.starts_with('+')) text.remove_prefix(1);
        return std::ranges::find(forms, text) != forms.end();
    };
}

Rule isEqualFraction(std::string topBox, std::string bottomBox, Number value) {
    return
        [=](const Answers& answers) { return fractionValue(answers[topBox], answers[bottomBox]) == value; };
}

Rule isEqualFractionOfCounts(std::string topBox, std::string bottomBox, Number value) {
    return [=](const Answers& answers) {
        return fractionOfCountsValue(answers[topBox], answers[bottomBox]) == value;
    };
}

Rule isEqualRatio(std::vector<std::string> boxes, std::vector<Number> terms) {
    return [=](const Answers& answers) {
        const std::vector<Number> given = numbersIn(answers, boxes);
        // Each answer's share of the total must equal its term's share: for 2 : 3, typing 4 and 6
        // gives 4/10, which equals 2/5. Lists of different lengths never match.
        return std::ranges::equal(given, terms, [&](const Number& typed, const Number& term) {
            return fractionOfCountsValue(typed, sum(given)) == term / sum(terms);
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
            // Comparing counts handles repeats: for 3 and 3, typing 3 and 5 fails, as one 3 is not
            // two. Give as many boxes as values, so that matching counts leave no room for an
            // extra answer.
            return std::ranges::count(given, value) == std::ranges::count(values, value);
        });
    };
}

}  // namespace tickmark
