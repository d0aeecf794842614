#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit3Foundation() {
    std::vector<Question> questions{
        {"Symmetry and naming shapes", "geometricnotes", {{2, ""}, {1, ""}, {1, ""}}},
        {"Solids and nets", "geometricnotes", {{3, ""}, {1, ""}}},
        {"Plans and elevations", "geometricnotes", {{1, ""}}},
        {"Angles and parts of a circle", "geometricnotes", {{2, ""}, {2, ""}, {1, ""}}},
        {"Congruence and enlargement", "congruencenotes", {{2, ""}, {2, ""}}},
        {"Similar shapes", "rationotes", {{2, ""}}},
        {"Transformations", "transformationnotes", {{3, ""}, {2, ""}}},
        {"Units and estimates", "bearingsnotes", {{2, ""}, {3, ""}}},
        {"Bearings and measures", "bearingsnotes", {{1, ""}, {3, ""}, {1, ""}}},
        {"Pythagoras’ theorem", "pythagorasnotes", {{2, ""}, {1, ""}}},
        {"Area and circumference", "areaandpernotes", {{4, ""}, {1, ""}}},
        {"Compound areas and sectors", "areaandpernotes", {{1, ""}, {2, ""}}},
        {"Volume and surface area", "volumenotes", {{6, ""}}},
        {"Trial and improvement",
         "trialandimprovenotes",
         {{3, "Solve an equation by trial and improvement"}}},
        {"Formulae and identities", "algebranotes", {{3, ""}, {1, ""}}},
        {"Conversion graphs", "reallifenotes", {{2, "Read a conversion graph in both directions"}}},
        {"Constructions and loci", "locinotes", {{2, "Recognise constructions and loci"}}},
    };
    return {.tier = Tier::Foundation,
            .number = 3,
            .introScreen = 189,
            .firstSummaryScreen = 215,
            .firstSkillPageScreen = 267,
            .progressEndpoint = "retrieve progress f3b.php",
            .skillListEndpoint = "retrieve f3 skill1b.php",
            .introSkillListEndpoint = "retrieve f3 skill1b.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
