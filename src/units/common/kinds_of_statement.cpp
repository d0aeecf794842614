// Which is the equation, the identity, the expression or the formula?
#include <array>

#include "units/common/algebra.h"

namespace tickmark {

void askKindOfStatement(Sheet& sheet, Draw& draw, int skill) {
    constexpr std::array kinds{"an **equation**", "an **identity**", "an **expression**", "a **formula**"};
    const int kind = draw.integer(1, 4);
    sheet.part(skill, "Which of these is best described as {}?", kinds.at(kind - 1))
        .choose({{"dotselect4a", "$3x + 2 = 11$"},
                 {"dotselect5a", "$2(x + 3) ≡ 2x + 6$"},
                 {"dotselect6a", "$4x + 7$"},
                 {"dotselect7", "$A = πr^2$"}},
                kind)
        .inColumns(4);
}

}  // namespace tickmark
