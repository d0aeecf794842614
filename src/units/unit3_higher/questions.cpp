/*
 * Lists the unit's 21 questions, pairing each number with the function that writes it. Some of
 * those functions are declared here, and the others come from the included headers.
 */
#include "units/common/algebra.h"
#include "units/common/graphs.h"
#include "units/common/measures.h"
#include "units/common/shape.h"

namespace tickmark {

// QuestionFunction is a function type, so this declares functions, not pointers. Each definition
// must keep the signature void(Sheet&, Draw&), or the name here stays without one.
QuestionFunction circleTheorems, curvedSolids, frustumVolume, vectors, directProportion, inverseProportion,
    expandingAndCompleting, rightAngledTrigonometry, sineAndCosineRules, quadraticGraphs, cosineGraphs,
    higherConstructionsAndLoci, dimensions;

// An entry without a third value gets characters::signedDecimal for its boxes.
std::vector<QuestionEntry> unit3HigherQuestions() {
    return {
        {1, higherAngleFacts},
        {2, circleTheorems, characters::any},
        {3, higherCongruence},
        {4, higherAreas},
        {5, higherCompoundArea},
        {6, curvedSolids},
        {7, frustumVolume},
        {8, higherTransformations},
        {9, vectors},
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
        {20, dimensions},
        {21, higherConstructionsAndLoci},
    };
}

}  // namespace tickmark
