#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit1Foundation() {
    std::vector<Question> questions{
        {"Averages and range", "mmmrnotes", {{4, ""}, {1, ""}}},
        {"Tallies and pictograms", "tallynotes", {{4, ""}, {1, ""}, {1, ""}}},
        {"Bar charts", "barnotes", {{1, ""}, {1, ""}}},
        {"Probability and relative frequency", "probnotes", {{1, ""}, {1, ""}, {1, ""}}},
        {"Stem-and-leaf diagrams", "stemnotes", {{3, ""}, {3, ""}}},
        {"Two-way tables", "twowaynotes", {{8, ""}}},
        {"Scatter graphs", "scatternotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Percentages, ratio and best buys", "pandrnotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Pie charts", "pienotes", {{2, ""}}},
        {"Frequency polygons, part 1", "freqpolnotes", {{4, ""}}, Role::FirstPart},
        {"Frequency polygons, part 2", "freqpolnotes", {{2, ""}, {1, ""}}, Role::SecondPart},
        {"Estimated mean", "freqtablenotes", {{3, ""}}},
    };
    return {.tier = Tier::Foundation,
            .number = 1,
            .introScreen = 124,
            .firstSummaryScreen = 140,
            .firstSkillPageScreen = 252,
            .progressEndpoint = "retrieve progressfb.php",
            .skillListEndpoint = "retrieve f skill1b.php",
            .introSkillListEndpoint = "retrieve f skill1b.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
