// The steps of marking that several questions share, named as a teacher would say them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/answers.h"

namespace tickmark {

// The value of a fraction of two whole numbers; no number otherwise, or over zero.
Number fractionValue(const Number& top, const Number& bottom);
// The same where the terms count things, such as students or parts of a mix: no number for a term below
// zero, since a count never is.
Number fractionOfCountsValue(const Number& top, const Number& bottom);

// What an earlier answer stands for, with the range that its page gives it. Follow-through starts only from a
// value that the quantity can take: a wrong answer that the question could have, never an impossible one. The
// range comes from the numbers that the page shows, never from the student's other answers, so that a right
// value can always be followed, and one slip costs only its own mark.
class Quantity {
public:
    // A count of the members of a group, such as one cell of a two-way table among what the page leaves for
    // it beside the cells that it shows: a whole number from none of the group to all of it.
    static Quantity countWithin(const Number& group);
    // A count that the page bounds at both ends, such as a total: no fewer than the parts of it that the page
    // shows, and no more than leaves room for all else that the page shows, such as the grand total less the
    // line beside it or, on a bar chart, the bar that it shows and all its other bars at the top of the
    // scale.
    static Quantity countBetween(const Number& fewest, const Number& most);
    // A probability that a student works with, as a mark scheme follows it: strictly between impossible and
    // certain, since a tails of 0 or 1 leaves no chance of one outcome that the tree draws.
    static Quantity probability();
    // A part of a whole that is more than nothing: from none of it to all of it. So is a probability that is
    // worked out from followed ones, which may come to 0 or 1 but to no more.
    static Quantity partOf(const Number& whole);
    // Of a value rounded to the nearest unit: an upper bound is above it, and a lower bound below it, each by
    // no more than the unit, so that neither a bound of the next value nor zero is followed. The value itself
    // is neither, since values on both sides of it round to it.
    static Quantity upperBoundOf(const Number& rounded, const Number& unit);
    static Quantity lowerBoundOf(const Number& rounded, const Number& unit);
    // The midpoint of a class lies inside it. Its ends count, since taking one is a slip in the method.
    static Quantity midpointOf(const Number& lowest, const Number& highest);
    // The total of so many values of one class, such as its frequency times its midpoint: from all of them at
    // its lowest end to all at its highest, both counting as a midpoint's ends do.
    static Quantity totalOfClass(const Number& count, const Number& lowest, const Number& highest);
    // A mean of values that lie from the lowest to the highest, such as the classes of a table: no less than
    // the one and no more than the other.
    static Quantity meanWithin(const Number& lowest, const Number& highest);
    // A scale factor from a figure to one that the page draws larger: more than 1.
    static Quantity scaleFactorToLarger();
    // The gradient of a line that the page draws rising: more than nothing.
    static Quantity gradientOfRisingLine();
    // A length, an area or a perimeter of a shape: more than nothing.
    static Quantity measure();
    // What (x − a)² equals where the page asks for two different solutions: more than nothing.
    static Quantity squareOfTwoSolutions();
    // A coefficient or a constant of a typed expression: any number. What the expression gives is judged
    // as the quantity that it stands for.
    static Quantity coefficient();

    bool canBe(const Number& value) const;
    // The value itself where the quantity can be it, and otherwise no number, from which nothing follows.
    Number of(const Number& value) const { return canBe(value) ? value : Number::none(); }

private:
    // Both ends count, and an end left out is open.
    static Quantity between(std::optional<Number> lowest, std::optional<Number> highest);
    // Any value more than the lowest.
    static Quantity above(const Number& lowest);

    std::optional<Number> lowest_;
    std::optional<Number> highest_;
    bool lowestCounts_ = true;
    bool highestCounts_ = true;
    bool isWhole_ = false;
};

// A number as it was typed, with the places after its point that were written: "0.330" has 3, and "5" none.
struct TypedDecimal {
    Number value;
    int places = 0;
};

// What a rule that follows through may read: the part's own boxes and options as they stand, and each earlier
// answer only as the quantity that it stands for.
class Earlier {
public:
    Earlier(const Answers& answers, std::vector<std::string> ownNames)
        : answers_(answers), ownNames_(std::move(ownNames)) {}

    // One of the part's own boxes; naming another is a fault in the question.
    Number own(std::string_view box) const;
    // The same with the places that it was typed to, for judging it as a rounding.
    TypedDecimal ownDecimal(std::string_view box) const;
    // Whether one of the part's own options is chosen.
    bool chose(std::string_view option) const;
    Number as(const Quantity& quantity, std::string_view box) const { return quantity.of(answers_[box]); }

private:
    void expectOwn(std::string_view name) const;

    const Answers& answers_;
    std::vector<std::string> ownNames_;
};

// A rule that follows through from earlier answers.
using FollowedRule = std::function<bool(const Earlier&)>;

// A decimal typed for a value worked out from the student's own answers: the value itself, or as a
// calculator shows it, to ten digits, where it is longer; and where its decimal does not end, the value
// rounded to the places typed, however many from 1, since the page asks for no rounding that the true answer
// would need. A zero typed at the end is one of those places: "−0.330" is no rounding of −1/3. A value that
// the page asks for to so many places is rounded so first, and then ends, so that fewer or more places than
// it asks are wrong, as they are for the true answer.
bool isDecimalFor(const TypedDecimal& typed, const Number& value);

// The whole text is one of the forms, with or without a plus sign in front, or in one pair of brackets. A
// term's minus may follow a plus, as in "5y+-4x".
Rule isWrittenAs(std::string box, std::vector<std::string> forms);
Rule isEqualFraction(std::string topBox, std::string bottomBox, Number value);
Rule isEqualFractionOfCounts(std::string topBox, std::string bottomBox, Number value);
// Whole numbers in the same proportion as the terms, none of them below zero and not all zero.
Rule isEqualRatio(std::vector<std::string> boxes, std::vector<Number> terms);
// Both ends count.
Rule isWithin(std::string box, Number value, Number tolerance);
Rule isStrictlyBetween(std::string box, Number low, Number high);
Rule areInAnyOrder(std::vector<std::string> boxes, std::vector<Number> values);

}  // namespace tickmark
