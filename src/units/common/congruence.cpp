// Two congruent pairs to pick out; then a condition for congruence (Higher) or an enlargement (Foundation).
#include <algorithm>
#include <array>

#include "figures/polygons.h"
#include "units/common/shape.h"

namespace tickmark {
namespace {

// The twin is drawn twice and the odd shape once, at oddPlace, which counts from 1 to 3.
struct Trio {
    Outline twin;
    Outline odd;
    int oddPlace;
};

// The odd triangle differs from its twin in area as well as in its sides: in the first trio the
// areas are 6 and 4 squares.
const std::array<Trio, 3> triangles{{
    {{{0, 0}, {4, 0}, {0, 3}}, {{0, 0}, {4, 0}, {0, 2}}, 2},
    {{{0, 0}, {2, 0}, {4, 4}}, {{0, 0}, {3, 0}, {4, 2}}, 1},
    {{{0, 0}, {4, 0}, {2, 4}}, {{0, 0}, {4, 0}, {2, 2}}, 3},
}};

// An odd shape may be similar to its twin without being congruent: in the second trio it is the
// same trapezium at half the size, with the corner at 2, 4 brought in to 1, 2.
const std::array<Trio, 3> otherShapes{{
    {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 4}, {0, 4}}, 3},
    {{{0, 0}, {4, 0}, {2, 4}, {0, 4}}, {{0, 0}, {2, 0}, {1, 2}, {0, 2}}, 3},
    {{{0, 0}, {3, 0}, {4, 2}, {1, 2}}, {{0, 0}, {2, 0}, {4, 2}, {2, 2}}, 2},
}};

// The second shape is always turned and the third flipped, so the way that one faces gives nothing away.
Outline posed(const Outline& shape, int place) {
    // A turn and a reflection both keep lengths and angles, so the twins stay congruent wherever
    // they are placed, and the odd shape stays different.
    return place == 1 ? shape : place == 2 ? turned(shape, 90) : reflected(shape, {0, 0}, {1, 0});
}

void askForCongruentPair(Sheet& sheet, std::string_view optionPrefix, const Trio& trio) {
    std::vector<Figure> pictures;
    std::vector<int> pair;
    for (const int place : {1, 2, 3}) {
        const bool isOdd = place == trio.oddPlace;
        pictures.push_back(onSquaredPaper(posed(isOdd ? trio.odd : trio.twin, place), 20));
        // The places that do not hold the odd shape are the answer, in rising order: an odd shape
        // at 2 leaves 1 and 3.
        if (!isOdd) pair.push_back(place);
    }
    sheet.part(firstSkill, "Select the **two** congruent shapes.")
        .selectAll(pictureOptions(optionPrefix, std::move(pictures)), pair);
}

void congruentPairs(Sheet& sheet, Draw& draw) {
    askForCongruentPair(sheet, "csclip1.conga", draw.oneOf(triangles));
    askForCongruentPair(sheet, "csclip2.conga", draw.oneOf(otherShapes));
}

// Counts from 1 because the value is also the number of the right option, so the order must stay
// that of SSS, SAS, ASA and RHS in higherCongruence.
enum Condition { sideSideSide = 1, sideAngleSide, angleSideAngle, rightAngleHypotenuseSide };

// The sides come by value, so a change made to them here does not reach the caller.
std::string twoTriangles(int condition, std::array<int, 3> sides, int angle, int secondAngle) {
    switch (condition) {
        // Sides are drawn from 5 to 10, so any two add up to at least 10, and only 5, 5 and 10
        // fail to make a triangle. They become 5, 5 and 9. A set such as 5, 5 and 7 has no 10 to
        // replace and stays as it is.
        case sideSideSide:
            // 5, 5 and 10 would lie flat.
            if (std::ranges::count(sides, 5) == 2) std::ranges::replace(sides, 10, 9);
            return fmt::format("Triangles A and B both have sides of {} cm, {} cm and {} cm.", sides[0],
                               sides[1], sides[2]);
        case sideAngleSide:
            return fmt::format(
                "Triangles A and B both have sides of {} cm and {} cm, with an angle of {}° between those "
                "sides.",
                sides[0], sides[1], angle);
        case angleSideAngle:
            return fmt::format(
                "Triangles A and B both have angles of {}° and {}°, with a side of {} cm between those "
                "angles.",
                angle, secondAngle, sides[0]);
        // The side given for B is the second of A's, so the triangles share a right angle, a side
        // and a hypotenuse. With 5 and 8 in A, B has 8 cm and a hypotenuse of √89, shown as 9.4
        // cm.
        default:
            return fmt::format(
                "Triangles A and B are both right-angled. In A, sides of {0} cm and {1} cm meet at the right "
                "angle. B has a side of {1} cm and a hypotenuse of {2:.1f} cm, to 1 decimal place.",
                sides[0], sides[1], Number::exactly(std::hypot(sides[0], sides[1])));
    }
}

}  // namespace

void higherCongruence(Sheet& sheet, Draw& draw) {
    congruentPairs(sheet, draw);
    const int condition = draw.integer(sideSideSide, rightAngleHypotenuseSide);
    const std::array sides{draw.integer(5, 10), draw.integer(5, 10), draw.integer(5, 10)};
    // The two angles add up to at most 80 + 99 = 179, which leaves at least 1° for the third angle
    // of the triangle. As the ranges do not overlap, the two are never equal.
    const int angle = draw.integer(60, 80);
    const int secondAngle = draw.integer(81, 99);

    sheet
        .part(secondSkill, "{}\nWhich condition best describes the congruence of A and B?",
              twoTriangles(condition, sides, angle, secondAngle))
        .choose(options("circle", {"SSS", "SAS", "ASA", "RHS"}), condition)
        .below();
}

void foundationCongruence(Sheet& sheet, Draw& draw) {
    congruentPairs(sheet, draw);
    const int side = draw.integer(4, 14);
    const int scaleFactor = draw.integer(2, 4);
    const int angle = draw.integer(50, 110);

    sheet.text(
        "An irregular polygon has a side of length {}cm and an interior angle of {} degrees. The shape is "
        "enlarged by a scale factor of {}. What will be the new side length and angle after the enlargement?",
        side, angle, scaleFactor);
    sheet.columns();
    // An enlargement multiplies lengths but leaves angles alone: a side of 7 cm with a scale
    // factor of 3 becomes 21 cm, while the answer for the angle is simply the one given.
    sheet.part(secondSkill, "New side length").answer("{} cm", box("U3fqu5inputbox1", side * scaleFactor));
    sheet.nextColumn();
    sheet.part(secondSkill, "New angle").answer("{}°", box("U3fqu5inputbox2", angle));
}

}  // namespace tickmark
