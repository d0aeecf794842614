// Substitute into three formulae, then make a the subject of one in which it appears twice.
#include "maths/linear_expression.h"
#include "units/common/algebra.h"

namespace tickmark {
namespace {

void askToSubstitute(Sheet& sheet, Draw& draw) {
    const auto [mass, acceleration] = draw.pairThat(3, 9, std::not_equal_to());
    sheet.part(firstSkill, "$F = ma$.\u2002Find $a$ when $F = {}$ and $m = {}$.", mass * acceleration, mass)
        .number("U2hqu16ansbox1", acceleration);

    const auto [x, y] = draw.pairThat(2, 5, std::not_equal_to());
    sheet
        .part(firstSkill, "Find the value of $frac(xyz, x + y)$ when $x = {}$, $y = {}$ and $z = {}$.", x, y,
              2 * (x + y))
        .number("U2hqu16ansbox2", 2 * x * y);

    const auto [p, q] = draw.pairThat(2, 9, std::not_equal_to());
    sheet
        .part(firstSkill,
              "Find the value of $frac(pr + q, r^2)$ when $p = {}$, $q = {}$ and $r = 2$.\n"
              "Give your answer as a decimal, without rounding.",
              p, q)
        .number("U2hqu16ansbox3", Number(2 * p + q, 4));
}

// Top and bottom may both be multiplied by any number but zero. Neither may hold the subject, even where its
// terms cancel, as in 64d-b+a-a: that is the formula not yet rearranged.
Rule isEquivalentQuotient(const Box& top, const Box& bottom, char subject) {
    return [top, bottom, subject](const Answers& own) {
        const auto multipleIn = [&](const Box& half) {
            const std::string_view typed = own.text(half.name);
            if (typed.find(subject) != std::string_view::npos) return Number::none();
            return LinearExpression::read(typed) / LinearExpression::read(half.key);
        };
        return multipleIn(top) == multipleIn(bottom);
    };
}

}  // namespace

void substitutingAndRearranging(Sheet& sheet, Draw& draw) {
    sheet.heading("Substituting");
    askToSubstitute(sheet, draw);

    const int onTheLeft = draw.integer(3, 9);
    const int factor = draw.integer(3, 9);
    const int withC = draw.integer(3, 9);
    const int withD = draw.integer(3, 9);
    const Box top = textBox("U2hqu16ansbox4", fmt::format("{}d-b", factor * withD)).wide(10);
    const Box bottom = textBox("U2hqu16ansbox5", fmt::format("{}-{}c", onTheLeft, factor * withC)).wide(10);
    sheet.heading("Rearranging");
    sheet.allow(characters::algebra);
    sheet
        .part(secondSkill,
              "Make $a$ the subject of\u2002$b + {}a = {}({}ac + {}d)$\nType the top and the bottom of the "
              "fraction without brackets.",
              onTheLeft, factor, withC, withD)
        .answer("$a = frac({}, {})$", top, bottom)
        .rightWhen(isEquivalentQuotient(top, bottom, 'a'))
        .below();
}

}  // namespace tickmark
