// The bounds of two rounded numbers, and of their sum, difference, product and quotient.
#include "sheet/rules.h"
#include "units/unit_questions.h"

namespace tickmark {
namespace {

struct Bounds {
    Number upper;
    Number lower;
};

// Of p + q, p − q, p × q and p ÷ q, in that order.
std::array<Bounds, 4> calculatedFrom(const Bounds& p, const Bounds& q) {
    return {{{p.upper + q.upper, p.lower + q.lower},
             {p.upper - q.lower, p.lower - q.upper},
             {(p.upper * q.upper).rounded(1), (p.lower * q.lower).rounded(1)},
             {(p.upper / q.lower).rounded(1), (p.lower / q.upper).rounded(1)}}};
}

std::string boxName(int row, Number Bounds::*side) {
    return numbered("boundinput", row + (side == &Bounds::upper ? 1 : 7));
}

// The bounds that the student gave of a number rounded to the nearest integer, each where it could be one.
Bounds typedIn(const Earlier& earlier, int row, const Number& rounded) {
    return {earlier.as(Quantity::upperBoundOf(rounded, 1), boxName(row, &Bounds::upper)),
            earlier.as(Quantity::lowerBoundOf(rounded, 1), boxName(row, &Bounds::lower))};
}

}  // namespace

void upperAndLowerBounds(Sheet& sheet, Draw& draw) {
    const int p = draw.integer(2, 9);
    const int q = draw.integer(11, 19);
    const std::array<Bounds, 2> given{{{p + 0.5_n, p - 0.5_n}, {q + 0.5_n, q - 0.5_n}}};
    const std::array<Bounds, 4> calculated = calculatedFrom(given[0], given[1]);

    std::vector<std::vector<Markup>> rows{{"", "Upper bound", "Lower bound"}};
    const std::array quantities{"$p$", "$q$", "$p + q$", "$p - q$", "$p * q$", "$p ÷ q$"};
    for (int row = 0; row < 6; ++row) {
        rows.push_back({quantities[row]});
        const bool isGiven = row < 2;
        // Only the product's and the quotient's are asked to 1 decimal place; the others are exact.
        const bool isRounded = row >= 4;
        for (const auto side : {&Bounds::upper, &Bounds::lower}) {
            const Box exact = box(boxName(row, side), (isGiven ? given[row] : calculated[row - 2]).*side);
            const Box cell = (isRounded ? exact.places(1) : exact).wide(5);
            rows.back().push_back(cell);
            Part& part =
                sheet.placedPart(isGiven ? firstSkill : secondSkill, {cell}).revealing(Part::Reveal::Always);
            if (isGiven) continue;
            part.followingThrough([=](const Earlier& earlier) {
                const Bounds ownP = typedIn(earlier, 0, p);
                const Bounds ownQ = typedIn(earlier, 1, q);
                return isDecimalFor(earlier.ownDecimal(cell.name), calculatedFrom(ownP, ownQ)[row - 2].*side);
            });
        }
    }
    sheet.text("Two numbers, $p = {}$ and $q = {}$, have each been rounded to the nearest integer.", p, q);
    sheet.task("Complete the table. Give the bounds of $p * q$ and $p ÷ q$ to 1 decimal place.");
    sheet.table(rows, Table::Look::TwoWay);
}

}  // namespace tickmark
