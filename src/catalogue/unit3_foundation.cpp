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
        {"Units and estimates",
         "bearingsnotes",
         {{2, "Choose a suitable metric unit"}, {3, "Estimate everyday measures"}}},
        {"Bearings and measures",
         "bearingsnotes",
         {{1, "Find a back bearing"},
          {3, "Convert units of length, area and capacity"},
          {1, "Work out an average speed"}}},
        {"Pythagoras’ theorem",
         "pythagorasnotes",
         {{2, "Use Pythagoras’ theorem to find a side"}, {1, "Find the distance between two points"}}},
        {"Area and circumference",
         "areaandpernotes",
         {{4, "Find areas of simple shapes and circles"}, {1, "Find a radius from a circumference"}}},
        {"Compound areas and sectors",
         "areaandpernotes",
         {{1, "Find the area of a compound shape"}, {2, "Find the area and perimeter of a sector"}}},
        {"Volume and surface area",
         "volumenotes",
         {{6, "Find volumes and surface areas of prisms and cylinders"}}},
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
