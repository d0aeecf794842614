/*
 * Lists the twelve questions of Foundation unit 1 with their notes and marks, and the screens and
 * endpoints that go with them. The order of the rows is data too, since question numbers, screens
 * and skill numbers all follow from it.
 */
#include "catalogue/twins.h"
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit1Foundation() {
    std::vector<Question> questions{
        {"Averages and range",
         "mmmrnotes",
         {{4, "Find the mean, mode, median and range"}, {1, "Find a missing number from a mean"}}},
        {"Tallies and pictograms",
         "tallynotes",
         {{4, "Complete tallies and pictograms"},
          {1, "Find the mode from a table"},
          {1, "Write part of a total as a fraction"}}},
        {"Bar charts", "barnotes", {{1, "Read a bar chart"}, {1, "Find a fraction from a bar chart"}}},
        twins::probabilityAndRelativeFrequency("probnotes"),
        twins::stemAndLeafDiagrams("stemnotes"),
        twins::twoWayTables("twowaynotes"),
        twins::scatterGraphs("scatternotes"),
        twins::percentagesRatioAndBestBuys("pandrnotes"),
        {"Pie charts", "pienotes", {{2, "Work out angles and frequencies for a pie chart"}}},
        twins::frequencyPolygonsPart1("freqpolnotes"),
        twins::frequencyPolygonsPart2("freqpolnotes"),
        twins::estimatedMean("freqtablenotes"),
    };
    // Questions take the screens after the intro, 125 to 136, so a new row must not run into the
    // summary at 140. The 27 skills fill three pages, which puts the summary on 140 to 142 and the
    // skill pages on 252 to 254.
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
