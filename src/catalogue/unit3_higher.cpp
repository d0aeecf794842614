/*
 * Builds the Higher table of unit 3 with its questions written out in place. Unlike the tables of
 * Higher unit 2 and Foundation unit 3 it calls nothing in twins, so an edit there does not reach
 * it, even where a topic appears in both tiers.
 */
#include "catalogue/unit_tables.h"

namespace tickmark::tables {

Unit unit3Higher() {
    // Notes names differ between the tiers and cannot be copied across: this table has
    // transformationsnotes and trialnotes where Foundation unit 3 has transformationnotes and
    // trialandimprovenotes. Questions that share notes, such as the two on trigonometry, have to
    // repeat the name exactly.
    std::vector<Question> questions{
        {"Angles and parts of a circle", "shapenotes", {{2, ""}, {2, ""}, {1, ""}}},
        {"Circle theorems", "circlenotes", {{4, ""}}},
        {"Congruent triangles", "congruencenotes", {{2, ""}, {1, ""}}},
        {"Area and circumference", "areanotes", {{4, ""}, {1, ""}}},
        {"Compound areas and sectors", "areanotes", {{1, ""}, {2, ""}}},
        {"Volume and surface area", "volumenotes", {{4, ""}, {3, ""}}},
        {"Frustums", "volumenotes", {{1, ""}}},
        {"Transformations", "transformationsnotes", {{3, ""}, {2, ""}}},
        {"Vectors", "vectorsnotes", {{1, ""}, {1, ""}, {1, ""}}},
        {"Direct proportion",
         "directproportionnotes",
         {{4, "Find missing values in direct proportion"},
          {2, "Find the effect of scaling x in a square law"}}},
        {"Inverse proportion and graphs",
         "directproportionnotes",
         {{3, "Recognise the graphs of proportion"}, {1, "Solve an inverse proportion problem"}}},
        {"Bearings and measures", "bearingsnotes", {{1, ""}, {3, ""}, {1, ""}}},
        {"Expanding, completing the square",
         "manipulationnotes",
         {{4, "Expand brackets and substitute into the result"},
          {3, "Solve a quadratic by completing the square"}}},
        {"Pythagoras’ theorem", "pythagorasnotes", {{1, ""}, {1, ""}, {1, ""}}},
        {"Trial and improvement", "trialnotes", {{3, "Solve an equation by trial and improvement"}}},
        {"Right-angled trigonometry", "trignotes", {{2, ""}, {1, ""}}},
        {"Sine and cosine rules", "trignotes", {{2, ""}, {1, ""}}},
        {"Transforming quadratic graphs",
         "graphtransformnotes",
         {{3, "Recognise transformations of a graph"}, {1, "Find the turning point of a quadratic"}}},
        {"Transforming cosine graphs",
         "graphtransformnotes",
         {{3, "Find the equation of a transformed cosine graph"},
          {1, "Follow a point through a graph transformation"}}},
        {"Dimensions and formulae", "algebranotes", {{4, ""}, {1, ""}}},
        {"Constructions and loci", "locinotes", {{2, "Recognise constructions and loci"}}},
    };
    // The intro has a skill list endpoint of its own in this unit, so the two names must not be
    // merged. The names contain spaces, which have to be escaped wherever a name becomes part of a
    // URL.
    return {.tier = Tier::Higher,
            .number = 3,
            .introScreen = 89,
            .firstSummaryScreen = 114,
            .firstSkillPageScreen = 243,
            .progressEndpoint = "retrieve progress 3b.php",
            .skillListEndpoint = "retrieve h3 skill1b.php",
            .introSkillListEndpoint = "retrieve h3 skill13h1.php",
            .questions = std::move(questions)};
}

}  // namespace tickmark::tables
