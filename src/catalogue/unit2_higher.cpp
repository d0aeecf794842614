/*
 * Builds the question table of one unit and returns it by value with its screen numbers and
 * endpoint names. Some questions come from functions in twins and the others are spelled out here;
 * they gather in a local vector that is moved into the Unit at the end. No state is kept, so each
 * call builds the table afresh.
 */
#include "catalogue/twins.h"
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit2Higher() {
    // A question spelled out here is a title, a notes name and a list of pairs of number and
    // wording. An entry from twins takes its notes name from this table, while the rest of it has
    // to be changed in twins.
    std::vector<Question> questions{
        twins::calculatingAndRounding("numbernotes"),
        twins::factorsMultiplesAndPrimes("numbernotes2"),
        {"Indices and standard form",
         "indicesnotes",
         {{5, "Work out powers: zero, fractional and negative too"},
          {3, "Convert to and from standard form"},
          {3, "Add, multiply and divide in standard form"}}},
        {"Surds",
         "surdsnotes",
         {{2, "Simplify a surd"}, {2, "Rationalise a denominator"}, {3, "Add, subtract and divide surds"}}},
        twins::ratioAndProportion("ratioandproportionnotes"),
        twins::fractions("fdpnotes"),
        {"Recurring decimals, percentages",
         "fdpnotesb",
         {{3, "Write a recurring decimal as a fraction"},
          {2, "Find equivalent fractions and percentages of amounts"},
          {2, "Increase and decrease by a percentage"},
          {1, "Find the amount before a percentage decrease"}}},
        twins::solvingEquations("equationnotes"),
        {"Simultaneous equations",
         "simeqnnotes",
         {{3, "Solve linear simultaneous equations"},
          {1, "Solve simultaneous equations where one is quadratic"}}},
        {"Quadratics",
         "quadnotes",
         {{6, "Factorise and solve quadratic equations"}, {1, "Solve a quadratic by completing the square"}}},
        twins::sequences("seqnotes"),
        {"Coordinates and gradients",
         "coordinates",
         {{1, "Complete a table of values for a curve"},
          {1, "Find the midpoint of two points"},
          {2, "Find gradients of lines and their perpendiculars"}}},
        twins::distanceTimeGraphs("reallifenotes"),
        twins::inequalities("ineqnotes"),
        {"Regions of inequalities", "ineqnotesb", {{1, "Describe a region with inequalities"}}},
        {"Substituting and rearranging",
         "rearrangenotes",
         {{3, "Substitute numbers into a formula"}, {1, "Change the subject when it appears twice"}}},
    };
    // Designated initialisers have to follow the order in which Unit declares its fields. The
    // progress name carries no letter for the tier, though the skill list names have their h2.
    return {.tier = Tier::Higher,
            .number = 2,
            .introScreen = 52,
            .firstSummaryScreen = 72,
            .firstSkillPageScreen = 234,
            .progressEndpoint = "retrieve progress 2b.php",
            .skillListEndpoint = "retrieve h2 skill1b.php",
            .introSkillListEndpoint = "retrieve h2 skill1b.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
