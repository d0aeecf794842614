// Is an expression a length, an area or a volume? Then tell the kinds of algebraic statement apart.
#include <array>
#include <set>

#include "units/common/algebra.h"

namespace tickmark {
namespace {

// The values are the answers that the boxes accept, so they must agree with the key's table: a
// volume is 3 in both.
enum Measure { length = 1, area, volume, none };

// Count the lengths multiplied in each term, leaving out plain numbers. A sum measures something
// only if its terms agree: 3a + 2bc + 4d mixes 1 and 2, so it is none, while frac(abcd, d) has 4 -
// 1 = 3, a volume.
constexpr std::array<std::pair<const char*, Measure>, 8> expressions{{
    {"ab + cd", area},
    {"3(a + b + c)", length},
    {"ab", area},
    {"a * a", area},
    {"a * (b * b + c * c)", volume},
    {"3a + 2bc + 4d", none},
    {"a * a + b * b * b", none},
    {"frac(abcd, d)", volume},
}};

}  // namespace

void dimensions(Sheet& sheet, Draw& draw) {
    std::array<int, 3> chosen{};
    do {
        // All three are drawn again if two agree: 5, 2, 5 makes a set of only two.
        for (int& row : chosen) row = draw.integer(1, 8);
    } while (std::set(chosen.begin(), chosen.end()).size() < chosen.size());

    sheet.text(
        "The letters $a$, $b$, $c$ and $d$ stand for lengths. Type the number from the key that says what "
        "each expression could measure.");
    sheet.columns({5, 4});
    for (int index = 0; index < 3; ++index) {
        const auto& [expression, measure] = expressions.at(chosen[index] - 1);
        sheet.part(firstSkill, "${}$", expression)
            .answer(box(numbered("auinput", index + 1), measure).wide(3));
    }
    sheet.nextColumn();
    sheet.table(
        {{"Key", "Measures"}, {1, "a length"}, {2, "an area"}, {3, "a volume"}, {4, "none of these"}});

    sheet.fullWidth();
    const bool wantsArea = draw.integer(1, 2) == 1;
    // The first option multiplies three lengths, so it is the volume. The third adds products of
    // two, so it is the area. The second is a length and wrong either way.
    sheet
        .part(firstSkill,
              "$r$ and $h$ are lengths. Which of these could be an expression for the **{}** of a solid?",
              wantsArea ? "surface area" : "volume")
        .choose({{"dotselect1a", "$πr^2h$"}, {"dotselect2a", "$2πr + h$"}, {"dotselect3a", "$2πr^2 + 2πrh$"}},
                wantsArea ? 3 : 1)
        .inColumns(3);
    askKindOfStatement(sheet, draw, secondSkill);
}

}  // namespace tickmark
