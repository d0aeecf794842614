/*
 * Lists the seventeen questions of Higher unit 1, some shared with Foundation and some its own,
 * with the unit's screens and endpoints. Their order gives the ids 1 to 17 as well as the screens
 * and skill numbers. Two topics are split into a first and a second part, and each pair must stay
 * together and in order.
 */
#include "catalogue/twins.h"
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit1Higher() {
    std::vector<Question> questions{
        twins::twoWayTables("twowaytablenotes"),
        twins::probabilityAndRelativeFrequency("probability1"),
        {"Probability trees",
         "probability2",
         {{1, "Find the probability of an event not happening"},
          {2, "Combine probabilities with a tree diagram"}}},
        {"Picks without replacement", "probability3", {{2, "Find probabilities without replacement"}}},
        twins::stemAndLeafDiagrams("stemandleaf"),
        twins::scatterGraphs("scatternotes"),
        twins::percentagesRatioAndBestBuys("pandrnotes"),
        twins::frequencyPolygonsPart1("freqpolnotes"),
        twins::frequencyPolygonsPart2("freqpolnotes"),
        twins::estimatedMean("freqaveragesnotes"),
        {"Cumulative frequency, part 1",
         "cumfreqnotes",
         {{4, "Complete a cumulative frequency table"}},
         Role::FirstPart},
        {"Cumulative frequency, part 2",
         "cumfreqnotes",
         {{2, "Read a cumulative frequency graph"}},
         Role::SecondPart},
        {"Box plots",
         "boxnotes",
         {{5, "Find the five values of a box plot"},
          {2, "Read the range and interquartile range of a box plot"}}},
        {"Frequency density", "histnotes", {{4, "Work out frequency densities"}}},
        {"Reading a histogram", "histnotes", {{2, "Find frequencies from a histogram"}}},
        {"Stratified sampling", "stratnotes", {{2, "Work with a stratified sample"}}},
        {"Upper and lower bounds",
         "boundnotes",
         {{4, "Give the bounds of a rounded number"}, {8, "Calculate with upper and lower bounds"}}},
    };
    // The questions fill screens 21 to 37 and the summary follows at once on 38, so there is no
    // room for another row without moving the later screens. The 31 skills need four pages, 38 to
    // 41 for the summary and 227 to 230 for the skill pages.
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
