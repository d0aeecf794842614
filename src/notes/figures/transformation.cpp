/*
 * Draws the figures for congruence, similarity, reflection, rotation and vectors, and lists them
 * by name. Shapes are lists of corners, and images are computed from them by turning, reflecting,
 * enlarging or moving, so corner n of an image matches corner n of the shape. The grid figures
 * follow one path: make the axes, draw P and Q with their description, then add guide lines and
 * any centre on top.
 */
#include "figures/geometry.h"
#include "figures/graph.h"
#include "figures/polygons.h"
#include "figures/vectors.h"
#include "notes/figures/captions.h"
#include "notes/sources.h"

namespace tickmark {
namespace {

const Outline flag{{0, 0}, {1, 0}, {1, 2}, {3, 2}, {0, 4}};
// The raised corners are all one lower than in the flag, which shortens the upright but leaves the
// top the same size. The two shapes are therefore not congruent, and not similar either.
const Outline shorterFlag{{0, 0}, {1, 0}, {1, 1}, {3, 1}, {0, 3}};

// The sides are counted from the base, and each angle by the side that starts at it.
Figure condition(const char* caption, Point apex, const std::vector<int>& sides,
                 const std::vector<int>& angles) {
    // Side 0 is the base, side 1 goes from its right end to the apex and side 2 comes back from
    // the apex. Angle 0 is at the left end of the base and angle 1 at the right.
    const Outline corners{{0, 0}, {5, 0}, apex};
    Figure figure("A triangle with the matching sides and angles marked");
    figure.pixelsPerUnit(27).polygon(corners, {.fill = Ink::Accent, .fillOpacity = 0.06});
    int dashes = 0;
    // The count goes up before it is used, so the sides get one, two and three dashes and none is
    // marked as equal to another. The remainder takes side 2 back to corner 0.
    for (const int side : sides) markEqual(figure, corners[side], corners[(side + 1) % 3], ++dashes);
    // An angle must be 0 or 1, because the next corner is taken as at + 1 without wrapping round.
    for (const int at : angles)
        markAngle(figure, corners[at + 1], corners[at], corners[(at + 2) % 3], {},
                  at == 0 ? Ink::Blue : Ink::Red);
    // An apex straight above the left end makes that corner a right angle. The exact comparison
    // suits an apex typed as 0.
    if (apex.x == 0) markRightAngle(figure, corners[1], corners[0], apex);
    return captioned(figure, caption);
}

Figure enlargement() {
    Figure figure(
        "A shape with a base of 3 cm and an angle of 48 degrees, and its enlargement with a base of 7.5 cm");
    // The last corner is given by its direction, which makes the angle at the first corner 48
    // degrees.
    const Outline small{{0, 0}, {3, 0}, {3.3, 1.3}, polar(2.6, 48)};
    // A base of 3 becomes 3 * 2.5 = 7.5, while the angle keeps its 48 degrees. The image is moved
    // 4.4 across to clear the small shape, which ends at 3.3.
    for (const auto& [corners, base] :
         {std::pair(small, "3 cm"), {translated(enlarged(small, 2.5), {4.4, 0}), "7.5 cm"}}) {
        figure.polygon(corners, style::shaded);
        markAngle(figure, corners[1], corners[0], corners[3], "48°", Ink::Blue);
        labelSide(figure, corners[0], corners[1], base, centroid(corners));
    }
    return figure.pixelsPerUnit(28);
}

Figure similarTriangles() {
    Figure figure(
        "Similar triangles. P has a base of 5 cm and a side x. Q has a base of 9 cm and a side of 7.2 cm");
    const auto draw = [&figure](const Outline& corners, const char* name, const char* base,
                                const char* side) {
        drawNamed(figure, corners, name, Ink::Accent);
        labelSide(figure, corners[0], corners[1], base, centroid(corners));
        labelSide(figure, corners[0], corners[2], side, centroid(corners));
    };
    // The side labelled x is really 4 long. The scale of 1.8 takes 5 to 9 and 4 to 7.2, so the
    // reader can get back to x = 7.2 / 1.8 = 4.
    const Outline small{{0, 0}, {5, 0}, polar(4, 70)};
    draw(small, "P", "5 cm", "$x$");
    draw(translated(enlarged(small, 1.8), {7.5, 0}), "Q", "9 cm", "7.2 cm");
    return figure.pixelsPerUnit(21);
}

Graph fourQuadrants(std::string description) {
    return Graph::plane(std::move(description), {-5, 5, 5}, {-5, 5, 5}, {230, 230});
}

Figure mirrorLines() {
    Graph grid = fourQuadrants("The lines x equals 2, y equals minus 2, y equals x and y equals minus x");
    // The equation is written at the end of the line, so the direction of drawing decides where it
    // goes. The line y = -x is drawn from right to left to bring its label to the top left, away
    // from that of y = x.
    const auto draw = [&grid](Point from, Point to, const char* equation, Point side, Ink ink) {
        grid.line(from, to, {.line = ink, .width = 2}).label(to, equation, side, ink);
    };
    draw({2, 5}, {2, -5}, "$x = 2$", towards::bottom, Ink::Red);
    draw({-5, -2}, {5, -2}, "$y = -2$", towards::right, Ink::Green);
    draw({-5, -5}, {5, 5}, "$y = x$", towards::top, Ink::Blue);
    draw({5, -5}, {-5, 5}, "$y = -x$", towards::top, Ink::Accent);
    return grid;
}

// Returns the grid it was given, so guide lines can be chained on. The spoken corners come from
// the outlines that are drawn, and stay true if those change.
Graph& withImage(Graph& grid, const Outline& shape, const Outline& image) {
    grid.describe(
        fmt::format("P has corners {}, and Q has corners {}", cornersInWords(shape), cornersInWords(image)));
    drawNamed(grid, shape, "P", Ink::Accent);
    drawNamed(grid, image, "Q", Ink::Blue);
    return grid;
}

Graph firstQuadrant(std::string description) {
    return Graph::plane(std::move(description), {0, 10}, {0, 6}, {260, 156});
}

// The sides that meet at the right angle are 3 and 2 long, so no mirror line maps the triangle to
// itself and a reflection can be told from a turn.
const Outline wedge{{1, 1}, {4, 1}, {1, 3}};

Figure reflection() {
    Graph grid = firstQuadrant("A reflection in the line x equals 5");
    // Two points fix the mirror line x = 5. The corners go to (9, 1), (6, 1) and (9, 3), inside
    // the grid.
    return withImage(grid, wedge, reflected(wedge, {5, 0}, {5, 1})).line({5, 0}, {5, 6}, guideLine);
}

Figure quarterTurn() {
    Graph grid = fourQuadrants("A quarter turn clockwise about the origin");
    // A negative angle is clockwise. The corner (4, 1) goes to (1, -4), and the guide line joins
    // the two through the origin to show the right angle.
    const Outline image = turned(wedge, -90);
    return withImage(grid, wedge, image).polyline({wedge[1], {0, 0}, image[1]}, guideLine);
}

Figure halfTurn() {
    // A half turn about (5, 3) sends (x, y) to (10 - x, 6 - y), so (4, 1) goes to (6, 5). Lines
    // joining matching corners cross at the centre, and the dot is added last to lie over them.
    constexpr Point centre{5, 3};
    Graph grid = firstQuadrant("A half turn, with matching corners joined");
    const Outline image = turned(wedge, 180, centre);
    withImage(grid, wedge, image).line(wedge[1], image[1], guideLine).line(wedge[2], image[2], guideLine);
    return grid.dot(centre, 4.5, style::solid(Ink::Red));
}

Figure centreOfQuarterTurn() {
    constexpr Point centre{5, 1};
    Graph grid = firstQuadrant("A quarter turn, with a pair of matching corners joined to the centre");
    // The wedge is moved so that both shape and image fit: (9, 2) is 4 across and 1 up from the
    // centre, and turning it anticlockwise puts it 1 back and 4 up, at (4, 5).
    const Outline shape = translated(wedge, {5, 1});
    const Outline image = turned(shape, 90, centre);
    withImage(grid, shape, image).polyline({shape[1], centre, image[1]}, guideLine);
    return grid.dot(centre, 4.5, style::solid(Ink::Red));
}

}  // namespace

NotesFigures transformationFigures() {
    return {
        {"flag", [] { return captioned(onSquaredPaper(flag, 20), "**P**"); }},
        {"shorterFlag", [] { return captioned(onSquaredPaper(shorterFlag, 20), "**Q**"); }},
        {"turnedFlag", [] { return captioned(onSquaredPaper(turned(flag, -90), 20), "**R**"); }},
        {"sideSideSide",
         [] {
             return condition("**SSS**\nall three\nsides", {1.5, 3.3}, {0, 1, 2}, {});
         }},
        {"sideAngleSide",
         [] {
             // Sides 0 and 2 both end at corner 0, so the marked angle 0 is the one between them.
             return condition("**SAS**\ntwo sides and the\nangle between them", {1.5, 3.3}, {0, 2}, {0});
         }},
        {"angleSideAngle",
         [] {
             // Angles 0 and 1 stand at the two ends of side 0, the side between them.
             return condition("**ASA**\ntwo angles and the\nside between them", {1.5, 3.3}, {0}, {0, 1});
         }},
        {"rightAngleHypotenuseSide",
         [] {
             // With the right angle at corner 0, side 1 is the hypotenuse and side 0 the other
             // side. The angle list stays empty because the apex at x = 0 brings its own mark.
             return condition("**RHS**\nright angle, hypotenuse\nand another side", {0, 3.3}, {0, 1}, {});
         }},
        {"enlargement", enlargement},
        {"similarTriangles", similarTriangles},
        {"mirrorLines", mirrorLines},
        {"reflection", reflection},
        {"quarterTurn", quarterTurn},
        {"halfTurn", halfTurn},
        {"centreOfQuarterTurn", centreOfQuarterTurn},
        {"vectorLattice",
         [] {
             return vectorLattice({"KLMN", "RSTU"}, 'p', 'q').fit(290, 120);
         }},
    };
}

}  // namespace tickmark
