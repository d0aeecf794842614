#include "units/common/graphs.h"

namespace tickmark {

QuestionFunction directProportion, inverseProportion, expandingAndCompleting, quadraticGraphs, cosineGraphs,
    higherConstructionsAndLoci;

std::vector<QuestionEntry> unit3HigherQuestions() {
    return {
        {10, directProportion},           {11, inverseProportion}, {13, expandingAndCompleting},
        {15, trialAndImprovement},        {18, quadraticGraphs},   {19, cosineGraphs},
        {21, higherConstructionsAndLoci},
    };
}

}  // namespace tickmark
