// Count the vertices, edges and faces of a solid, and choose its net.
#include "figures/nets.h"
#include "figures/solids.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

// Numbered from 1 without gaps, so that a kind can be drawn as a whole number between the first
// and the last.
enum Kind { triangularPrism = 1, cylinder, squarePyramid };

// The net is a place, counted from 1, in the list of nets in solidsAndNets. It is not the same as
// the kind: the pyramid is kind 3 but its net is the fourth.
struct Facts {
    int vertices;
    int edges;
    int faces;
    int net;
};

// Draws on the caller's figure, fills in its description and returns the matching answers, so the
// picture and the expected counts come from the same case.
Facts drawSolid(Figure& figure, int kind) {
    switch (kind) {
        case triangularPrism:
            figure.description = "A triangular prism";
            // As its net shows it: equilateral ends, and half as long again as their sides.
            drawTriangularPrism(figure, 5, 4.33, 7.5);
            return {6, 9, 5, 1};
        case cylinder:
            figure.description = "A cylinder";
            drawCylinder(figure, 2, 4);
            // The two edges are the circular rims, and the three faces are the two ends and the
            // curved surface. No edges meet at a point, so there are no vertices.
            return {0, 2, 3, 2};
        default:
            figure.description = "A square-based pyramid";
            drawSquarePyramid(figure, 5, 5);
            return {5, 8, 5, 4};
    }
}

}  // namespace

void solidsAndNets(Sheet& sheet, Draw& draw) {
    Figure solid("");
    const Facts facts = drawSolid(solid, draw.integer(triangularPrism, squarePyramid));
    // The order must agree with the net numbers that drawSolid returns. The cube's net, in third
    // place, belongs to none of the solids and is there only as a wrong choice.
    std::vector<Figure> nets{triangularPrismNet(), cylinderNet(), cubeNet(), squarePyramidNet()};
    for (Figure& net : nets) net.fit(140, 150);

    sheet.columns({1, 1.35});
    sheet.figure(solid.fit(290, 205));
    sheet.nextColumn();
    sheet.text("Here is a solid. Its hidden edges are dashed.");
    sheet.hint("Count any curved edges and curved faces too.");
    sheet.part(firstSkill, "How many **vertices** does it have?").number("U3fqu2inputbox1", facts.vertices);
    sheet.part(firstSkill, "How many **edges** does it have?").number("U3fqu2inputbox2", facts.edges);
    sheet.part(firstSkill, "How many **faces** does it have?").number("U3fqu2inputbox3", facts.faces);

    sheet.fullWidth();
    sheet.part(secondSkill, "Which net folds up to make this solid?")
        .choose(pictureOptions("netbutton", std::move(nets)), facts.net)
        .inColumns(4);
}

}  // namespace tickmark
