// Ruler-and-compass constructions, and the loci that they draw.
#pragma once

#include <string>
#include <vector>

#include "sheet/figure.h"

namespace tickmark {

// A flawed construction changes the compasses' width between its two crossing arcs.
enum class Workmanship { Correct, Flawed };

class Construction {
public:
    static Construction angleBisector(Workmanship workmanship);
    static Construction perpendicularBisector(Workmanship workmanship);

    // From the given lines at 0, through the compasses at work, to the finished drawing at 1.
    Figure at(double progress) const;
    double seconds() const;
    // What it draws, step by step, as a teacher would say it to a student who cannot see it.
    const std::string& description() const { return description_; }

private:
    struct Arc {
        Point centre;
        double radius;
        double from;
        double to;
    };

    Construction(Figure given, std::vector<Arc> arcs, Point lineStart, Point lineEnd,
                 std::string description);

    Figure given_;
    std::vector<Arc> arcs_;
    Point lineStart_;
    Point lineEnd_;
    std::string description_;
};

Figure locusRoundSegment();
Figure locusRoundPoint();
Figure locusBetweenPoints();
Figure regionNearPoint();

}  // namespace tickmark
