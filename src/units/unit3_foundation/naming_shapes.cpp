// Name two shapes, then give the lines and the order of symmetry of a third.
#include <array>

#include "figures/polygons.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// The shape's name carries its article because it is dropped into the middle of two questions.
struct Symmetry {
    const char* shape;
    int lines;
    int order;
};

// An order of 1 means that the shape fits onto itself only after a full turn, so no entry has
// order 0. The parallelogram shows that the two counts can differ: no lines, but order 2.
constexpr std::array<Symmetry, 4> symmetries{{{"a square", 4, 4},
                                              {"an isosceles trapezium", 1, 1},
                                              {"a parallelogram", 0, 2},
                                              {"a regular pentagon", 5, 5}}};

// Returns the part so that the caller can attach its own options to it. The columns are set afresh
// on each call, which puts each picture beside its question.
Part& askForName(Sheet& sheet, NamedShape shape) {
    sheet.columns({1, 1.9});
    sheet.figure(pictureOf(shape).fit(250, 135));
    sheet.nextColumn();
    return sheet.part(firstSkill, "What is the name of this shape?");
}

}  // namespace

void namingShapes(Sheet& sheet, Draw& draw) {
    using enum NamedShape;
    const int polygon = draw.integer(1, 4);
    const int triangle = draw.integer(1, 3);
    const Symmetry symmetry = draw.oneOf(symmetries);

    // The drawn number picks the picture here and the right option below, so both lists must keep
    // the same order. A 3 shows the hexagon and makes the third option right.
    askForName(sheet, std::array{Kite, Trapezium, Hexagon, Octagon}[polygon - 1])
        .choose(options("shapeselect", {"Kite", "Trapezium", "Hexagon", "Octagon"}), polygon)
        .inColumns(2);
    // The options share the "shapeselect" name with the four above, so their numbering carries on
    // from 5. The right choice is still counted from 1 within this list.
    askForName(sheet, std::array{EquilateralTriangle, RightAngledTriangle, IsoscelesTriangle}[triangle - 1])
        .choose(
            options("shapeselect",
                    {"Equilateral triangle", "Right-angled scalene triangle", "Obtuse isosceles triangle"},
                    5),
            triangle)
        .inColumns(1);

    sheet.fullWidth();
    sheet.part(secondSkill, "How many lines of symmetry does {} have?", symmetry.shape)
        .number("U3fqu1ansbox3", symmetry.lines);
    sheet.part(thirdSkill, "What is the order of rotational symmetry of {}?", symmetry.shape)
        .number("U3fqu1ansbox4", symmetry.order);
}

}  // namespace tickmark
