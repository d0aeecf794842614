/*
 * Lists the foundation questions of unit 3, pairing each number from 1 to 17 with the function
 * that writes that question on a sheet.
 */
#include "units/common/algebra.h"
#include "units/common/graphs.h"
#include "units/common/measures.h"
#include "units/common/shape.h"

namespace tickmark {

// Declared here because their definitions sit in separate source files. Each definition must match
// QuestionFunction and stay in this namespace, or the program will not link.
QuestionFunction namingShapes, solidsAndNets, elevations, similarShapes, unitsAndEstimates, prisms,
    conversionGraph, foundationConstructionsAndLoci, temperatureFormula;

// A question's number also appears in its box names, as 16 does in U3fqu16inputbox1, so
// renumbering an entry means renaming its boxes too.
std::vector<QuestionEntry> unit3FoundationQuestions() {
    return {
        {1, namingShapes},
        {2, solidsAndNets},
        {3, elevations},
        {4, foundationAngleFacts},
        {5, foundationCongruence},
        {6, similarShapes},
        {7, foundationTransformations},
        {8, unitsAndEstimates},
        {9, villageJourney},
        {10, foundationPythagoras},
        {11, foundationAreas},
        {12, foundationCompoundArea},
        {13, prisms},
        {14, trialAndImprovement},
        {15, temperatureFormula},
        {16, conversionGraph},
        {17, foundationConstructionsAndLoci},
    };
}

}  // namespace tickmark
