/*
 * Lists the higher unit's questions by number, mixing functions that work alone with a pair that
 * shares a handover. Several also serve the foundation unit, under other numbers.
 */
#include "units/common/data_handling.h"

namespace tickmark {

QuestionFunction coinTree, withoutReplacement, boxPlots, frequencyDensities, readingAHistogram,
    stratifiedSample, upperAndLowerBounds;
// The table question fills the handover's grouped data and the graph question reads it, so the
// table's entry must come directly before the graph's.
PairedQuestionFunction cumulativeFrequencyTable, cumulativeFrequencyGraph;

std::vector<QuestionEntry> unit1HigherQuestions() {
    return {
        {1, twoWayTable},
        {2, ballsInBags},
        {3, coinTree, characters::any},
        {4, withoutReplacement, characters::any},
        {5, stemAndLeaf},
        {6, scatterDiagram},
        {7, shadedSquares},
        {8, frequencyPolygonPoints},
        {9, twoFrequencyPolygons},
        {10, estimatedMean},
        {11, cumulativeFrequencyTable},
        {12, cumulativeFrequencyGraph},
        {13, boxPlots, characters::any},
        {14, frequencyDensities, characters::any},
        {15, readingAHistogram, characters::any},
        {16, stratifiedSample},
        {17, upperAndLowerBounds, characters::any},
    };
}

}  // namespace tickmark
