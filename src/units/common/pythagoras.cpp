// Pythagoras' theorem: a side of a triangle, the diagonal of a cuboid, and the distance between two points.
#include "figures/measured_solids.h"
#include "figures/measured_triangles.h"
#include "maths/trigonometry.h"
#include "units/common/measures.h"

namespace tickmark {
namespace {

// A length to find, with what is said above its figure and asked below it.
struct Problem {
    int skill;
    std::string setting;
    Figure figure;
    std::string prompt;
    double length;
    std::string_view unit = "cm";
};

// The numbers for a triangle of either kind.
struct Sides {
    // The two shorter sides are at most 10 and the hypotenuse at least 11, so the root in
    // findShorterSide() is of a positive number. The three lengths need not fit one triangle: each
    // problem uses two of them and works out its own third side.
    explicit Sides(Draw& draw)
        : known(draw.integer(4, 10)), other(draw.integer(4, 10)), hypotenuse(draw.integer(11, 20)) {}

    int known, other, hypotenuse;
};

// Each label in sides belongs to the side opposite the vertex in the same place, so the middle one
// is the hypotenuse A′C′, opposite the right angle. The base angle is the one at C′.
Problem aboutTriangle(std::string_view name, std::array<Markup, 3> sides, double baseAngle,
                      std::string_view line, double length) {
    return {firstSkill, fmt::format("In {}, there is a right angle at $B′$.", name),
            rightAngledTriangle({{"A′", "B′", "C′"}, std::move(sides)}, baseAngle),
            fmt::format("Find ${}$ in {}.", line, name), length};
}

Problem findHypotenuse(const Sides& sides, std::string_view name) {
    const auto [upright, base, unused] = sides;
    // The factor 1.0 makes the division a real one; as whole numbers, 4 / 7 would be 0 and the
    // triangle flat.
    return aboutTriangle(name, {inCm(base), "", inCm(upright)}, inverseTangent(1.0 * upright / base), "A′C′",
                         std::hypot(upright, base));
}

Problem findShorterSide(const Sides& sides, std::string_view name) {
    const auto [base, unused, hypotenuse] = sides;
    return aboutTriangle(name, {inCm(base), inCm(hypotenuse), ""}, inverseCosine(1.0 * base / hypotenuse),
                         "A′B′", std::sqrt(hypotenuse * hypotenuse - base * base));
}

// All four diagonals join opposite corners, so the key is the same whichever is drawn: 12 by 5 by
// 8 gives √233, about 15.26.
Problem findDiagonal(Draw& draw) {
    const int height = draw.integer(5, 12);
    const int width = draw.integer(12, 18);
    const int depth = draw.integer(5, 12);
    const char* diagonal = draw.oneOf(std::array{"AG", "BH", "DF", "CE"});
    return {secondSkill, "$ABCDEFGH$ is a cuboid, with a line through it from corner to corner.",
            letteredCuboid(width, depth, height, diagonal), fmt::format("Find the length of ${}$.", diagonal),
            std::hypot(width, depth, height)};
}

Problem findDiameter(Draw& draw, int skill) {
    // X is below and left of both axes and Y above and right, so the points are at least 4 apart
    // each way. From (-2, -3) to (4, 5) is 6 across and 8 up, which gives 10.
    const Point x{draw.integer(-10, -2), draw.integer(-10, -2)};
    const Point y{draw.integer(2, 10), draw.integer(2, 10)};
    return {skill,
            fmt::format("$XY$ is a diameter of a circle.\n$X$ is $({},{})$ and $Y$ is $({},{})$.", x.x, x.y,
                        y.x, y.y),
            diameterOnAxes(x, y),
            "Find the diameter $XY$.",
            (y - x).length(),
            "units"};
}

// Lays out three bands with the same shares, for settings, figures and questions, so that each
// problem stays in one column. The first loop moves the figures out, and the last reads only what
// is left.
void askSideBySide(Sheet& sheet, const std::vector<double>& shares, std::array<Problem, 3> problems) {
    sheet.hint("Give every answer to 2 decimal places. The diagrams are not drawn accurately.");
    sheet.columns(shares);
    std::vector<Figure> figures;
    for (Problem& problem : problems) {
        if (!figures.empty()) sheet.nextColumn();
        sheet.text("{}", problem.setting);
        figures.push_back(std::move(problem.figure));
    }
    figuresInColumns(sheet, shares, std::move(figures));
    sheet.columns(shares);
    for (int number = 1; const Problem& problem : problems) {
        if (number > 1) sheet.nextColumn();
        sheet.part(problem.skill, "{}", problem.prompt)
            .answer("{} {}", twoPlaces(numbered("pythaginput", number++), problem.length), problem.unit)
            .below();
    }
}

}  // namespace

void higherPythagoras(Sheet& sheet, Draw& draw) {
    const auto findSide = draw.integer(1, 2) == 1 ? findHypotenuse : findShorterSide;
    // The braces fix the order of the draws, from left to right; as plain function arguments they
    // could be made in any order.
    askSideBySide(
        sheet, {6, 7, 6},
        {findSide(Sides(draw), "this triangle"), findDiagonal(draw), findDiameter(draw, thirdSkill)});
}

void foundationPythagoras(Sheet& sheet, Draw& draw) {
    // Both triangles share one set of sides, so the known length appears in each: as the upright
    // of triangle 1 and the base of triangle 2.
    const Sides sides(draw);
    askSideBySide(sheet, {1, 1, 1},
                  {findHypotenuse(sides, "triangle 1"), findShorterSide(sides, "triangle 2"),
                   findDiameter(draw, secondSkill)});
}

}  // namespace tickmark
