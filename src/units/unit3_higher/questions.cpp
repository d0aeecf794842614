#include "units/common/graphs.h"
#include "units/common/measures.h"

namespace tickmark {

QuestionFunction directProportion, inverseProportion, expandingAndCompleting, quadraticGraphs, cosineGraphs,
    higherConstructionsAndLoci;
QuestionFunction curvedSolids, frustumVolume, rightAngledTrigonometry, sineAndCosineRules;

std::vector<QuestionEntry> unit3HigherQuestions() {
    return {
        {4, higherAreas},
        {5, higherCompoundArea},
        {6, curvedSolids},
        {7, frustumVolume},
        {10, directProportion},
        {11, inverseProportion},
        {12, villageJourney},
        {13, expandingAndCompleting},
        {14, higherPythagoras},
        {15, trialAndImprovement},
        {16, rightAngledTrigonometry},
        {17, sineAndCosineRules},
        {18, quadraticGraphs},
        {19, cosineGraphs},
        {21, higherConstructionsAndLoci},
    };
}

}  // namespace tickmark
