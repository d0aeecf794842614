// Choose the front elevation of a solid made of cubes.
#include <array>

#include "figures/cubes.h"
#include "units/unit_questions.h"

namespace tickmark {

void elevations(Sheet& sheet, Draw& draw) {
    const std::array<CubeHeights, 2> solids{CubeHeights{{3, 2, 1}, {1, 1, 0}, {1, 0, 0}},
                                            CubeHeights{{2, 3, 2}, {0, 1, 0}, {0, 1, 0}}};
    const int solid = draw.integer(1, 2);

    // Each solid's back row is its tallest. The third view is what both look like from the right.
    std::vector<Figure> views{elevationOf(solids[0].front()), elevationOf(solids[1].front()),
                              elevationOf({1, 1, 3})};
    for (Figure& view : views) view.pixelsPerUnit(32);

    sheet.text("This solid is made of cubes. The arrow points at its front.");
    sheet.columns({1.6, 1});
    sheet.figure(cubeSolid(solids[solid - 1]).fit(440, 390));
    sheet.nextColumn();
    sheet.part(firstSkill, "Which is the **front elevation**, seen in the direction of the arrow?")
        .choose(pictureOptions("elevationbutton", std::move(views)), solid)
        .inColumns(1);
}

}  // namespace tickmark
