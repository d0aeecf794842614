#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit1Higher() {
    std::vector<Question> questions{
        {"Two-way tables", "twowaytablenotes", {{8, ""}}},
        {"Probability and relative frequency", "probability1", {{1, ""}, {1, ""}, {1, ""}}},
        {"Probability trees", "probability2", {{1, ""}, {2, ""}}},
        {"Picks without replacement", "probability3", {{2, ""}}},
        {"Stem-and-leaf diagrams", "stemandleaf", {{3, ""}, {3, ""}}},
        {"Scatter graphs", "scatternotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Percentages, ratio and best buys", "pandrnotes", {{1, ""}, {1, ""}, {1, ""}, {1, ""}, {1, ""}}},
        {"Frequency polygons, part 1", "freqpolnotes", {{4, ""}}, Role::FirstPart},
        {"Frequency polygons, part 2", "freqpolnotes", {{2, ""}, {1, ""}}, Role::SecondPart},
        {"Estimated mean", "freqaveragesnotes", {{3, ""}}},
        {"Cumulative frequency, part 1", "cumfreqnotes", {{4, ""}}, Role::FirstPart},
        {"Cumulative frequency, part 2", "cumfreqnotes", {{2, ""}}, Role::SecondPart},
        {"Box plots", "boxnotes", {{5, ""}, {2, ""}}},
        {"Frequency density", "histnotes", {{4, ""}}},
        {"Reading a histogram", "histnotes", {{2, ""}}},
        {"Stratified sampling", "stratnotes", {{2, ""}}},
        {"Upper and lower bounds", "boundnotes", {{4, ""}, {8, ""}}},
    };
    return {.tier = Tier::Higher,
            .number = 1,
            .introScreen = 20,
            .firstSummaryScreen = 38,
            .firstSkillPageScreen = 227,
            .progressEndpoint = "retrieve progressb.php",
            .skillListEndpoint = "retrieve h skill1b.php",
            .introSkillListEndpoint = "retrieve h skill1b.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
