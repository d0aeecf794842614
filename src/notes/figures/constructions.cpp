/*
 * Lists the construction and locus figures by name, each paired with a function that draws it. The
 * two bisectors are correct constructions shown at index 1.
 */
#include "figures/constructions.h"

#include "notes/sources.h"

namespace tickmark {

NotesFigures constructionFigures() {
    return {
        {"angleBisector", [] { return Construction::angleBisector(Workmanship::Correct).at(1); }},
        {"perpendicularBisector",
         [] { return Construction::perpendicularBisector(Workmanship::Correct).at(1); }},
        {"locusRoundPoint", locusRoundPoint},
        {"regionNearPoint", regionNearPoint},
        {"locusBetweenPoints", locusBetweenPoints},
        {"locusRoundSegment", locusRoundSegment},
    };
}

}  // namespace tickmark
