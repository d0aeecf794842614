// Use a known product, follow the order of operations, and round to decimal places and significant figures.
#include "units/common/number_work.h"

namespace tickmark {
namespace {

// A whole number with its point moved. Every digit stays in sight: 30 moved one place is 3.0.
struct Shifted {
    Shifted(int whole, int places)
        : value(whole * (10_n).power(places)), text(value.fixed(std::max(0, -places))) {}

    Number value;
    std::string text;
};

void askFromKnownProduct(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    const int first = draw.integer(21, 50);
    const int second = draw.integer(50, 90);
    const Shifted multiplier(first, draw.nonZero(-2, 2));
    const Shifted factor(second, draw.nonZero(-2, 2));
    const Shifted dividend(first * second, draw.nonZero(-1, 1));

    sheet.heading("Given that ${} * {} = {}$, work out the exact value of each of these.", first, second,
                  first * second);
    // The exact value, with no zeros after its last figure, however the numbers asked about are written.
    sheet.part(firstSkill, "${} * {} =$", multiplier.text, factor.text)
        .answer(boxes(1, multiplier.value * factor.value).wide(8));
    sheet.part(firstSkill, "${} ÷ {} =$", dividend.text, factor.text)
        .answer(boxes(2, dividend.value / factor.value).wide(8));
}

void askOrderOfOperations(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    const int halved = draw.integer(2, 8);
    const int multiplier = draw.integer(2, 8);
    const int left = draw.integer(2, 8);
    const int right = draw.integer(2, 8);

    sheet.heading("Work this out, using the correct order of operations.");
    sheet.part(secondSkill, "${} ÷ 2 + {} * ({} + {})^2 =$", halved, multiplier, left, right)
        .answer(boxes(3, Number(halved, 2) + multiplier * (left + right) * (left + right)).wide(8));
}

void askRounding(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    // The key rounds the figures that the student sees, not the real number behind them.
    constexpr int figuresShown = 8;
    const auto belowPowerOfTen = [&draw](int index) {
        return (Number::exactly(draw.real(0, 1)) * (10_n).power(index)).roundedToFigures(figuresShown);
    };
    const int firstIndex = draw.integer(1, 2);
    const int secondIndex = draw.nonZero(-1, 1);
    const int places = draw.integer(2, 4);
    const int figures = draw.integer(2, 4);
    const Number first = belowPowerOfTen(firstIndex);
    const Number second = belowPowerOfTen(secondIndex);

    sheet.heading("Round each number to the decimal places (d.p.) or significant figures (s.f.) given.");
    sheet.part(thirdSkill, "${}$, to {} d.p.", first.toFigures(figuresShown), places)
        .answer(boxes(4, first).places(places).wide(8));
    sheet.part(thirdSkill, "${}$, to {} s.f.", second.toFigures(figuresShown), figures)
        .answer(boxes(5, second).figures(figures).wide(8));
}

void calculatingAndRounding(Sheet& sheet, Draw& draw, BoxSeries boxes) {
    askFromKnownProduct(sheet, draw, boxes);
    askOrderOfOperations(sheet, draw, boxes);
    askRounding(sheet, draw, boxes);
}

}  // namespace

void higherCalculatingAndRounding(Sheet& sheet, Draw& draw) {
    calculatingAndRounding(sheet, draw, {"U2qu1ansbox"});
}

void foundationCalculatingAndRounding(Sheet& sheet, Draw& draw) {
    calculatingAndRounding(sheet, draw, {"U2fqu2ansbox"});
}

}  // namespace tickmark
