// Match two number lines to their inequalities, then solve three linear inequalities.
#include "figures/number_line.h"
#include "units/common/algebra.h"

namespace tickmark {
namespace {

// At least one end must be set. With no upper end, the lower one is read without a check.
struct Range {
    std::optional<Bound> lower;
    std::optional<Bound> upper;

    std::string inequality() const {
        const auto lessThan = [](const Bound& bound) { return bound.included ? "<=" : "<"; };
        if (!upper) return fmt::format("$x {} {}$", lower->included ? ">=" : ">", lower->at);
        // With both ends set, each sign points the same way: open(-2) and filled(3) give -2 < x <=
        // 3. With only an upper end, this piece is empty and the text starts at x.
        const std::string from = lower ? fmt::format("{} {} ", lower->at, lessThan(*lower)) : "";
        return fmt::format("${}x {} {}$", from, lessThan(*upper), upper->at);
    }
};

constexpr Bound open(int at) {
    return {at, false};
}

constexpr Bound filled(int at) {
    return {at, true};
}

// The range shown is counted from 1 within this list, while firstOption numbers the options in a
// group that both calls share. The second call starts at 5, after the four options of the first.
void matchNumberLine(Sheet& sheet, const std::vector<Range>& ranges, int shown, int firstOption) {
    std::vector<Markup> captions;
    for (const Range& range : ranges) captions.emplace_back(range.inequality());
    const Range& range = ranges.at(shown - 1);
    sheet.figure(rangeOnNumberLine(-4, 4, range.lower, range.upper));
    sheet.part(firstSkill, "Which inequality does this show?")
        .choose(options("inequbutton", captions, firstOption), shown)
        .inColumns(2);
}

// Gives -4 to -2 or 2 to 4.
int drawBound(Draw& draw) {
    return draw.integerThat(-4, 4, [](int bound) { return std::abs(bound) > 1; });
}

}  // namespace

void inequalities(Sheet& sheet, Draw& draw) {
    sheet.text("Each number line shows a range of values of $x$.");
    sheet.columns();
    matchNumberLine(sheet, {{open(1), {}}, {filled(1), {}}, {{}, open(1)}, {{}, filled(1)}},
                    draw.integer(1, 4), 1);
    sheet.nextColumn();
    matchNumberLine(
        sheet, {{open(-2), open(3)}, {filled(-2), open(3)}, {open(-2), filled(3)}, {filled(-2), filled(3)}},
        draw.integer(1, 4), 5);

    sheet.fullWidth();
    sheet.text("Solve each inequality.");
    sheet.columns({1, 1, 1});
    // The multiplier is positive, so dividing by it keeps the sign the same way round: 3x < -12
    // gives x < -4.
    const int multiple = draw.integer(3, 9);
    const int below = drawBound(draw);
    sheet.part(secondSkill, "${}x < {}$", multiple, multiple * below)
        .answer("$x < {}$", box("inequinput3", below))
        .below();

    const int coefficient = draw.integer(3, 9);
    const int atMost = drawBound(draw);
    const int constant = draw.integer(3, 9);
    sheet.nextColumn();
    // The right-hand side is worked back from the answer: 4x + 5 with a bound of -2 gives 4x + 5
    // <= -3.
    sheet.part(secondSkill, "${}x + {} <= {}$", coefficient, constant, coefficient * atMost + constant)
        .answer("$x <= {}$", box("inequinput4", atMost))
        .below();

    const int left = draw.integer(3, 9);
    const int taken = draw.integer(3, 9);
    const int right = draw.integer(3, 9);
    sheet.nextColumn();
    // The coefficients differ by 1, so adding taken × x to both sides leaves a single x: 7 - 5x <=
    // 3 - 4x becomes 4 <= x, and the key is 7 - 3 = 4. It can be zero or negative.
    sheet.part(secondSkill, "${} - {}x <= {} - {}x$", left, taken, right, taken - 1)
        .answer("$x >= {}$", box("inequinput5", left - right))
        .below();
}

}  // namespace tickmark
