/*
 * Puts together the Foundation table of unit 3 in the same way as the other units: a local vector
 * of questions, partly from twins, is filled in order and then moved into the Unit that is
 * returned.
 */
#include "catalogue/twins.h"
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit3Foundation() {
    // A notes name is not a key to one question: the first four entries share one, and so do the
    // two on areas. The curly apostrophe in Pythagoras’ is not ASCII, so the source has to stay in
    // UTF-8.
    std::vector<Question> questions{
        {"Symmetry and naming shapes",
         "geometricnotes",
         {{2, "Name polygons and types of triangle"},
          {1, "Count lines of symmetry"},
          {1, "Find the order of rotational symmetry"}}},
        {"Solids and nets",
         "geometricnotes",
         {{3, "Count the vertices, edges and faces of a solid"}, {1, "Match a solid to its net"}}},
        {"Plans and elevations", "geometricnotes", {{1, "Recognise the elevation of a solid"}}},
        twins::anglesAndPartsOfACircle("geometricnotes"),
        {"Congruence and enlargement",
         "congruencenotes",
         {{2, "Recognise congruent shapes"}, {2, "Find lengths and angles after an enlargement"}}},
        {"Similar shapes", "rationotes", {{2, "Find scale factors and lengths in similar shapes"}}},
        twins::transformations("transformationnotes"),
        {"Units and estimates",
         "bearingsnotes",
         {{2, "Choose a suitable metric unit"}, {3, "Estimate everyday measures"}}},
        twins::bearingsAndMeasures("bearingsnotes"),
        {"Pythagoras’ theorem",
         "pythagorasnotes",
         {{2, "Use Pythagoras’ theorem to find a side"}, {1, "Find the distance between two points"}}},
        twins::areaAndCircumference("areaandpernotes"),
        twins::compoundAreasAndSectors("areaandpernotes"),
        {"Volume and surface area",
         "volumenotes",
         {{6, "Find volumes and surface areas of prisms and cylinders"}}},
        twins::trialAndImprovement("trialandimprovenotes"),
        {"Formulae and identities",
         "algebranotes",
         {{3, "Use a formula forwards and backwards"},
          {1, "Recognise equations, identities, expressions, formulae"}}},
        {"Conversion graphs", "reallifenotes", {{2, "Read a conversion graph in both directions"}}},
        twins::constructionsAndLoci("locinotes"),
    };
    // Both skill list fields hold the same name here, but they are separate fields and differ in
    // the Higher table of this unit, so a change to one does not carry over to the other. The move
    // spares a second copy of the questions, which were already copied once out of the initialiser
    // list.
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
