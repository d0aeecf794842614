// The estimated mean of a grouped table, by way of its midpoints and products.
#include "sheet/rules.h"
#include "units/common/data_handling.h"

namespace tickmark {

void estimatedMean(Sheet& sheet, Draw& draw) {
    GroupedData scores;
    scores.drawBounds(draw, 1, 4, 10);
    for (int& frequency : scores.frequencies) frequency = draw.integer(1, 5);

    const auto midpointBox = [](int index) { return numbered("ftinput", 1 + index); };
    const auto productBox = [](int index) { return numbered("ftinput", 5 + index); };
    const auto ownProduct = [=](const Earlier& earlier, int index) {
        const Quantity midpoint = Quantity::midpointOf(scores.bounds[index], scores.bounds[index + 1]);
        return scores.frequencies[index] * earlier.as(midpoint, midpointBox(index));
    };

    sheet.text("The table shows the points, $P$, that {} players scored in a game.", scores.total());
    Part& midpoints = sheet.part(firstSkill, "Fill in the midpoint of each class.");
    Part& products = sheet.part(firstSkill, "Fill in the last column.");
    auto rows = scores.rows("Points ($P$)");
    rows[0].insert(rows[0].end(), {"Midpoint", "Frequency × midpoint"});
    for (int index = 0; index < GroupedData::classCount; ++index) {
        const Box midpoint = box(midpointBox(index), scores.midpoint(index)).wide(4);
        const Box product =
            box(productBox(index), scores.midpoint(index) * scores.frequencies[index]).wide(4);
        midpoints.place(midpoint);
        products.place(product);
        rows[index + 1].insert(rows[index + 1].end(), {midpoint, product});
    }
    sheet.table(rows);

    // Each row's product is judged on its own: the right product is right beside any midpoint, and one from
    // the student's own midpoint where that lies in its class.
    products.followingThrough([=](const Earlier& earlier) {
        for (int index = 0; index < GroupedData::classCount; ++index) {
            const TypedDecimal typed = earlier.ownDecimal(productBox(index));
            const Number right = scores.midpoint(index) * scores.frequencies[index];
            if (typed.value != right && !isDecimalFor(typed, ownProduct(earlier, index))) return false;
        }
        return true;
    });
    // The mean follows from the student's own midpoints, as the products do, and also from the student's own
    // products where each could be its class's total, so that a slipped product costs only its own mark.
    const auto typedProduct = [=](const Earlier& earlier, int index) {
        const Quantity total =
            Quantity::totalOfClass(scores.frequencies[index], scores.bounds[index], scores.bounds[index + 1]);
        return earlier.as(total, productBox(index));
    };
    const auto meanFrom = [=](const Earlier& earlier, const auto& rowTotal) {
        Number sum;
        for (int index = 0; index < GroupedData::classCount; ++index) sum += rowTotal(earlier, index);
        return (sum / scores.total()).rounded(2);
    };
    sheet.part(firstSkill, "Work out an estimate of the mean score, to 2 decimal places.")
        .answer(box("ftinput9", scores.estimatedMean()).places(2).wide(7))
        .followingThrough([=](const Earlier& earlier) {
            const TypedDecimal typed = earlier.ownDecimal("ftinput9");
            return isDecimalFor(typed, meanFrom(earlier, ownProduct)) ||
                   isDecimalFor(typed, meanFrom(earlier, typedProduct));
        });
}

}  // namespace tickmark
