/*
 * Lists the unit's questions, pairing each number with the function that sets it and, for some,
 * the characters its boxes take. Entries without a third value keep that field's default.
 */
#include "units/common/data_handling.h"

namespace tickmark {

// Declared here because their definitions stand in separate source files; the signatures must
// match those.
QuestionFunction averages, talliesAndPictograms, readingABarChart, pieChartTable;

std::vector<QuestionEntry> unit1FoundationQuestions() {
    return {
        {1, averages, characters::decimal},
        {2, talliesAndPictograms, characters::digits},
        {3, readingABarChart, characters::digits},
        {4, ballsInBags, characters::digits},
        {5, stemAndLeaf, characters::digits},
        {6, twoWayTable, characters::digits},
        {7, scatterDiagram},
        {8, shadedSquares, characters::decimal},
        {9, pieChartTable, characters::decimal},
        {10, frequencyPolygonPoints, characters::decimal},
        {11, twoFrequencyPolygons},
        {12, estimatedMean, characters::decimal},
    };
}

}  // namespace tickmark
