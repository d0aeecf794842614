// Reflections and rotations of a triangle on a grid, and the enlargement of a cube.
#include <array>

#include "figures/graph.h"
#include "figures/polygons.h"
#include "units/common/shape.h"

namespace tickmark {
namespace {

constexpr Point origin{0, 0};
constexpr Point centreForC{1, 2};

// A is symmetric about y = x, which makes B and E rotations of it about the origin as well as reflections. It
// has no rotational symmetry, so each rotation has one centre. It stands where no image covers an axis. Its
// symmetry also makes F, its mirror image in y = 1, the image D moved up by 2, so A is less than 2 high
// everywhere, or D and F would meet.
Figure triangleAndImages() {
    const Outline original{{5, 5}, {6, 5}, {5, 6}};
    const std::vector<std::pair<std::string_view, Outline>> shapes{
        {"A", original},
        {"B", reflected(original, origin, {0, 1})},
        {"C", turned(original, 180, centreForC)},
        {"D", turned(original, -90)},
        {"E", reflected(original, origin, {1, -1})},
        {"F", reflected(original, {0, 1}, {1, 1})},
    };
    Graph grid = Graph::plane("Six triangles on a coordinate grid.", {-7, 7}, {-7, 7}, {336, 336});
    for (const auto& [name, corners] : shapes) {
        drawNamed(grid, corners, name, name == "A" ? Ink::Accent : Ink::Blue, true);
        grid.describe(fmt::format("{} has corners {}", name, cornersInWords(corners)));
    }
    return grid;
}

void transformations(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    const int scaleFactor = draw.integer(2, 5);
    const int side = draw.integer(2, 5);
    const bool asksForReflection = draw.integer(1, 2) == 1;
    const bool mirrorsOntoF = draw.integer(1, 2) == 1;
    const char rotatedImage = draw.oneOf(std::array{'B', 'E', 'C'});
    const Point centre = rotatedImage == 'C' ? centreForC : origin;
    const int newSide = side * scaleFactor;

    sheet.columns({1, 1.12});
    sheet.figure(triangleAndImages());
    sheet.nextColumn();
    sheet
        .part(
            firstSkill, "{}",
            asksForReflection
                ? "Which of the shapes on the grid is a reflection of shape A in the $y$-axis? Please select:"
                : "Which letter is a rotation of shape A about $(0, 0)$, 90 degrees in a clockwise "
                  "direction:")
        .choose(options("opt", {"B", "C", "D", "E", "F"}), asksForReflection ? 1 : 3)
        .below();
    sheet
        .part(firstSkill,
              "What is the correct equation that reflects shape A onto shape {}:", mirrorsOntoF ? 'F' : 'E')
        .choose(options("opt", {"$x = 1$", "$y = 1$", "$y = x$", "$y = -x$"}, 6), mirrorsOntoF ? 2 : 4)
        .below();
    sheet
        .part(firstSkill, "What is the centre of the rotation that maps shape A onto shape {}?", rotatedImage)
        .answer("$({}, {})$", boxes(1, std::lround(centre.x)).wide(3),
                boxes(2, std::lround(centre.y)).wide(3))
        .below();

    sheet.text("A cube of side {} cm is enlarged by scale factor {}. For the enlarged cube, work out:", side,
               scaleFactor);
    sheet.part(secondSkill, "the volume").answer("{} cm³", boxes(3, newSide * newSide * newSide));
    sheet.part(secondSkill, "the surface area").answer("{} cm²", boxes(4, 6 * newSide * newSide));
}

}  // namespace

void higherTransformations(Sheet& sheet, Draw& draw) {
    transformations(sheet, draw, {"U3qu8ansbox"});
}

void foundationTransformations(Sheet& sheet, Draw& draw) {
    transformations(sheet, draw, {"U3fqu7ansbox"});
}

}  // namespace tickmark
