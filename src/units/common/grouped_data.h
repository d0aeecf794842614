#pragma once

#include <array>
#include <string>

#include "maths/draw.h"
#include "sheet/blocks.h"

namespace tickmark {

// A grouped frequency table of a quantity P. Its classes are counted from 0.
struct GroupedData {
    static constexpr int classCount = 4;

    // Draws the lowest bound and then each class's width, all as so many steps.
    void drawBounds(Draw& draw, int fewestSteps, int mostSteps, int step);

    int width(int index) const { return bounds[index + 1] - bounds[index]; }
    int midpoint(int index) const { return (bounds[index] + bounds[index + 1]) / 2; }
    // The number of values in the classes before this one.
    int countBefore(int index) const;
    int total() const { return countBefore(classCount); }
    Number estimatedMean() const;

    std::string classLabel(int index) const;
    // The classes and their frequencies, under headings.
    std::vector<std::vector<Markup>> rows(Markup classHeading) const;

    std::array<int, classCount + 1> bounds = {};
    std::array<int, classCount> frequencies = {};
};

}  // namespace tickmark
