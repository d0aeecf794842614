// The questions on measuring that both tiers ask, and what the others of their kind share.
#pragma once

#include <numbers>

#include "figures/measured_shapes.h"
#include "units/unit_questions.h"

namespace tickmark {

QuestionFunction higherAreas, foundationAreas, higherCompoundArea, foundationCompoundArea, villageJourney,
    higherPythagoras, foundationPythagoras;

using std::numbers::pi;

// Only the value rounded to two decimal places is right. All are one width, which tells nothing of the
// answer.
inline Box twoPlaces(std::string name, double value) {
    return box(std::move(name), Number::exactly(value)).places(2).wide(6);
}

// The same, for a page that asks for rounding only where it is needed.
inline Box twoPlacesWhereNotExact(std::string name, double value) {
    return box(std::move(name), Number::exactly(value)).placesWhereNeeded(2).wide(6);
}

// Its boxes take twoPlacesWhereNotExact().
inline void hintAtRoundingWithPi(Sheet& sheet) {
    sheet.hint(
        "Use the $π$ button on your calculator. Give answers to 2 decimal places where they are not exact.");
}

// A band of columns with a figure in each, to stand over the parts that ask about them.
inline void figuresInColumns(Sheet& sheet, const std::vector<double>& shares, std::vector<Figure> figures) {
    sheet.columns(shares);
    for (Figure& figure : figures) {
        if (&figure != &figures.front()) sheet.nextColumn();
        sheet.figure(std::move(figure));
    }
}

// Asks for volumes and surface areas, in boxes that are numbered in the order of asking.
class SolidParts {
public:
    SolidParts(Sheet& sheet, std::string_view boxes, int boxWidth)
        : sheet_(sheet), boxes_(boxes), boxWidth_(boxWidth) {}

    void volume(int skill, std::string_view solid, double key) { ask(skill, solid, key, "cm³"); }
    void area(int skill, std::string_view surface, double key) { ask(skill, surface, key, "cm²"); }

private:
    void ask(int skill, std::string_view prompt, double key, std::string_view unit) {
        sheet_.part(skill, "{}", prompt)
            .answer("{} {}", twoPlacesWhereNotExact(numbered(boxes_, ++count_), key).wide(boxWidth_), unit);
    }

    Sheet& sheet_;
    std::string_view boxes_;
    int boxWidth_;
    int count_ = 0;
};

inline double circleArea(double radius) {
    return pi * radius * radius;
}

inline double closedCylinderArea(int diameter, int height) {
    return 2 * circleArea(diameter / 2.0) + pi * diameter * height;
}

}  // namespace tickmark
