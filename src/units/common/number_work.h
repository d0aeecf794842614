// The number questions of Unit 2 that both tiers ask, and the runs of parts that their other questions share.
#pragma once

#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherCalculatingAndRounding, higherFactorsAndMultiples, higherConcreteMix,
    higherFractionArithmetic;
QuestionFunction foundationCalculatingAndRounding, foundationFactorsAndMultiples, foundationConcreteMix,
    foundationFractionArithmetic;

// The form of an answer such as 3.2 × 10⁴.
void answerInStandardForm(Part& part, const Box& number, const Box& index);
// A large number and a small one to write in standard form, in boxes 7 to 10.
void askForStandardForm(Sheet& sheet, Draw& draw, int skill, BoxSeries boxes);
void askForOrdinaryNumber(Sheet& sheet, Draw& draw, int skill, std::string boxName);

// A proper fraction, and an amount that its denominator divides.
struct FractionOfAmount {
    static FractionOfAmount drawn(Draw& draw);

    Fraction fraction;
    Number amount;
};

// These mark a question's second skill and its third. The key of a change can be shown to so many figures.
enum class Change { Increase, Decrease };
void askForPercentageOfAmount(Sheet& sheet, Draw& draw, std::string boxName);
void askForPercentageChange(Sheet& sheet, Draw& draw, std::string boxName, Change change);

}  // namespace tickmark
