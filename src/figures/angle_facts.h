// The figures of the angle facts: parallel lines and the circle theorems.
#pragma once

#include "sheet/figure.h"

namespace tickmark {

// Two level parallel lines, and a line that crosses them at a slope of so many degrees.
struct ParallelLines {
    explicit ParallelLines(std::string description, double slope);

    // The four angles at a crossing are counted clockwise from the top right, starting at 0; 4 to 7 are those
    // at the lower crossing.
    void mark(int angle, Markup text, Ink ink = Ink::Accent);
    void letter(int angle, Markup text);

    Figure figure;

private:
    Point crossing(int angle) const;
    std::pair<double, double> arms(int angle) const;

    double slope_;
};

// Each shows the given angles and asks for one called x. An angle that would leave no room for its label is
// drawn wider or narrower than it says.
Figure sameSegmentFigure(int given);
// x is the reflex angle at the centre.
Figure angleAtCentreFigure(int atCircumference);
// x equals the first of the two angles between the tangent and a chord.
Figure alternateSegmentFigure(int alternate, int other);
Figure twoTangentsFigure(int given);
Figure semicircleFigure(int given);

}  // namespace tickmark
