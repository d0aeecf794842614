#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit2Higher() {
    std::vector<Question> questions{
        {"Calculating and rounding", "numbernotes", {{2, ""}, {1, ""}, {2, ""}}},
        {"Factors, multiples and primes", "numbernotes2", {{2, ""}, {1, ""}, {2, ""}}},
        {"Indices and standard form", "indicesnotes", {{5, ""}, {3, ""}, {3, ""}}},
        {"Surds", "surdsnotes", {{2, ""}, {2, ""}, {3, ""}}},
        {"Ratio and proportion", "ratioandproportionnotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Fractions", "fdpnotes", {{1, ""}, {2, ""}, {1, ""}, {1, ""}, {2, ""}, {1, ""}}},
        {"Recurring decimals, percentages", "fdpnotesb", {{3, ""}, {2, ""}, {2, ""}, {1, ""}}},
        {"Solving equations", "equationnotes", {{2, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Simultaneous equations", "simeqnnotes", {{3, ""}, {1, ""}}},
        {"Quadratics", "quadnotes", {{6, ""}, {1, ""}}},
        {"Sequences", "seqnotes", {{1, ""}, {4, ""}, {1, ""}}},
        {"Coordinates and gradients",
         "coordinates",
         {{1, "Complete a table of values for a curve"},
          {1, "Find the midpoint of two points"},
          {2, "Find gradients of lines and their perpendiculars"}}},
        {"Distance–time graphs",
         "reallifenotes",
         {{2, "Interpret a distance–time graph"}, {1, "Find a speed from a distance–time graph"}}},
        {"Inequalities", "ineqnotes", {{2, ""}, {3, ""}}},
        {"Regions of inequalities", "ineqnotesb", {{1, ""}}},
        {"Substituting and rearranging", "rearrangenotes", {{3, ""}, {1, ""}}},
    };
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
