#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit2Foundation() {
    std::vector<Question> questions{
        {"Arithmetic and negative numbers", "numbernotes", {{4, ""}, {4, ""}, {4, ""}, {2, ""}}},
        {"Calculating and rounding", "numbernotes", {{2, ""}, {1, ""}, {2, ""}}},
        {"Factors, multiples and primes", "numbernotes", {{2, ""}, {1, ""}, {2, ""}}},
        {"Indices and standard form", "iandsinotes", {{4, ""}, {3, ""}, {4, ""}}},
        {"Simplifying and factorising", "algebranotes", {{5, ""}, {3, ""}, {2, ""}}},
        {"Ratio and proportion", "randpnotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Fractions, decimals, percentages", "fdpnotes", {{3, ""}, {3, ""}, {1, ""}}},
        {"Working with fractions", "fdpnotes", {{1, ""}, {2, ""}, {1, ""}, {1, ""}, {2, ""}, {1, ""}}},
        {"Recurring decimals, percentages", "fdpnotes", {{2, ""}, {2, ""}, {2, ""}}},
        {"Solving equations", "equationsnotes", {{2, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Inequalities", "inequalitiesnotes", {{2, ""}, {3, ""}}},
        {"Sequences", "sequencesnotes", {{1, ""}, {4, ""}, {1, ""}}},
        {"Formulae and straight lines", "formulaenotes", {{4, ""}, {3, ""}}},
        {"Coordinates and gradients",
         "coordinatesnotes",
         {{1, "Complete a table of values for a curve"},
          {1, "Find the midpoint of two points"},
          {1, "Find the gradient of a straight line"}}},
        {"Distance–time graphs",
         "coordinatesnotes",
         {{2, "Interpret a distance–time graph"}, {1, "Find a speed from a distance–time graph"}}},
    };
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
