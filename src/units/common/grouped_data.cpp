/*
 * Builds a grouped table's bounds as a running total, and derives its counts, mean, labels and
 * rows from the bounds and frequencies. Callers set the frequencies themselves, and must do so
 * before asking for a count or the mean.
 */
#include "units/common/grouped_data.h"

#include <numeric>

namespace tickmark {

void GroupedData::drawBounds(Draw& draw, int fewestSteps, int mostSteps, int step) {
    int reached = 0;
    // The total grows before the bound takes it: draws of 3, 2 and 4 with step 10 give 30, 50 and
    // 90.
    for (int& bound : bounds) bound = reached += step * draw.integer(fewestSteps, mostSteps);
}

int GroupedData::countBefore(int index) const {
    return std::accumulate(frequencies.begin(), frequencies.begin() + index, 0);
}

Number GroupedData::estimatedMean() const {
    int sum = 0;
    for (int index = 0; index < classCount; ++index) sum += midpoint(index) * frequencies[index];
    // The total is the divisor, so at least one frequency must be above 0.
    return {sum, total()};
}

std::string GroupedData::classLabel(int index) const {
    return fmt::format("${} < P <= {}$", bounds[index], bounds[index + 1]);
}

std::vector<std::vector<Markup>> GroupedData::rows(Markup classHeading) const {
    std::vector<std::vector<Markup>> result{{std::move(classHeading), "Frequency"}};
    for (int index = 0; index < classCount; ++index)
        result.push_back({classLabel(index), frequencies[index]});
    return result;
}

}  // namespace tickmark
