/*
 * Lists the fifteen questions of Foundation unit 2 with the unit's screens and endpoints. They
 * follow the twelve of unit 1, so their ids in the tier are 13 to 27. None is a second part, so
 * each can be started on its own screen. Several rows name the same notes panel, so a change to
 * one panel shows in more than one question.
 */
#include "catalogue/twins.h"
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit2Foundation() {
    std::vector<Question> questions{
        {"Arithmetic and negative numbers",
         "numbernotes",
         {{4, "Add, subtract, multiply and divide whole numbers"},
          {4, "Add, subtract, multiply and divide decimals"},
          {4, "Calculate with negative numbers"},
          {2, "Find a number's complement to 100"}}},
        twins::calculatingAndRounding("numbernotes"),
        twins::factorsMultiplesAndPrimes("numbernotes"),
        {"Indices and standard form",
         "iandsinotes",
         {{4, "Work out powers of a number"},
          {3, "Use the laws of indices"},
          {4, "Convert to and from standard form"}}},
        {"Simplifying and factorising",
         "algebranotes",
         {{5, "Simplify expressions"},
          {3, "Expand brackets"},
          {2, "Factorise by taking out a common factor"}}},
        twins::ratioAndProportion("randpnotes"),
        {"Fractions, decimals, percentages",
         "fdpnotes",
         {{3, "Simplify a fraction"},
          {3, "Convert between fractions, decimals and percentages"},
          {1, "Write a score as a percentage"}}},
        twins::fractions("fdpnotes"),
        {"Recurring decimals, percentages",
         "fdpnotes",
         {{2, "Write a recurring decimal as a fraction"},
          {2, "Find a fraction or a percentage of an amount"},
          {2, "Increase and decrease by a percentage"}}},
        twins::solvingEquations("equationsnotes"),
        twins::inequalities("inequalitiesnotes"),
        twins::sequences("sequencesnotes"),
        {"Formulae and straight lines",
         "formulaenotes",
         {{4, "Substitute numbers into expressions"},
          {3, "Rearrange a formula; find a gradient and an intercept"}}},
        {"Coordinates and gradients",
         "coordinatesnotes",
         {{1, "Complete a table of values for a curve"},
          {1, "Find the midpoint of two points"},
          {1, "Find the gradient of a straight line"}}},
        twins::distanceTimeGraphs("coordinatesnotes"),
    };
    // The questions take screens 153 to 167. The two after them, 168 and 169, can still be reached
    // from a saved number of 16 or 17, so a sixteenth question would also need a change in
    // resumeScreen. The 48 skills fill six pages: 172 to 177 for the summary and 258 to 263 for
    // the skill pages.
    return {.tier = Tier::Foundation,
            .number = 2,
            .introScreen = 152,
            .firstSummaryScreen = 172,
            .firstSkillPageScreen = 258,
            .progressEndpoint = "retrieve progress f2b.php",
            .skillListEndpoint = "retrieve f2 skill1b.php",
            .introSkillListEndpoint = "retrieve f2 skill1b.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
