// Trial and improvement: close in on x from the area of a rectangle with sides (x + a) and (x + b).
#include "figures/labelled_rectangle.h"
#include "sheet/rules.h"
#include "units/common/graphs.h"

namespace tickmark {

void trialAndImprovement(Sheet& sheet, Draw& draw) {
    int a = 0, b = 0, area = 0;
    Number x;
    // The root of a perfect square is exact in floating point, and any other makes x irrational.
    while (x.isWhole()) {
        a = draw.integer(5, 9);
        b = draw.integer(1, 4);
        area = draw.integer(10, 99);
        x = (Number::exactly(std::sqrt((a - b) * (a - b) + 4 * area)) - a - b) / 2;
    }

    sheet.columns({1, 1});
    sheet.text("The sides of this rectangle are $(x + {})$ cm and $(x + {})$ cm long. Its area is {} cm², so",
               a, b, area);
    sheet.display("$x^2 + {}x + {} = {}$", a + b, a * b, area);
    sheet.text("Use trial and improvement to find the length $(x + {})$.", a);
    sheet.hint("Both sides must have a positive length, whatever the sign of $x$.");
    sheet.nextColumn();
    sheet.figure(labelledRectangle(fmt::format("$(x + {})$", a), fmt::format("$(x + {})$", b),
                                   Point((x + a).toDouble(), (x + b).toDouble()), {280, 150},
                                   fmt::format("Area = {} cm²", area)));

    // Each bound is shown with the decimal places that the part asks for, as in "5.0 and 5.1".
    const auto askForBounds = [&](std::string_view kind, int firstBox, int places) {
        Number step = 1;
        for (int place = 0; place < places; ++place) step = step / 10;
        const Number below = (x / step).floor() * step;
        // Either order is right, so the boxes are named by the words that join them.
        const Box lower =
            box(numbered("trialinput", firstBox), below).places(places).wide(4).called("between");
        const Box upper =
            box(numbered("trialinput", firstBox + 1), below + step).places(places).wide(4).called("and");
        sheet.part(firstSkill, "Between which two consecutive {} does $x$ lie?", kind)
            .answer("{} and {}", lower, upper)
            .rightWhen(areInAnyOrder({lower.name, upper.name}, {lower.value, upper.value}));
    };
    sheet.fullWidth();
    askForBounds("**whole numbers**", 1, 0);
    askForBounds("**numbers with 1 decimal place**", 3, 1);
    sheet.part(firstSkill, "What is the length $(x + {})$, to 1 decimal place?", a)
        .answer("{} cm", box("trialinput5", x + a).places(1).wide(4));
}

}  // namespace tickmark
