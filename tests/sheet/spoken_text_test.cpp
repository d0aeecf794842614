#include <gmock/gmock.h>

#include "sheet/markup.h"

namespace tickmark {
namespace {

TEST(SpokenText, SaysSignsAsWords) {
    const std::vector<std::pair<Markup, std::string>> cases{
        {"−2", "minus 2"},
        {"$-2$", "minus 2"},
        {"$frac(3, 4)$", "3 over 4"},
        {"$2 frac(1, 2)$", "2 and 1 over 2"},
        {"40°", "40 degrees"},
        {"$x^2 + y^3$", "x squared plus y cubed"},
        {"$10^-3$", "10 to the power minus 3"},
        {"Base area 15cm²", "Base area 15cm squared"},
        {"$sqrt(x)$", "the square root of x"},
        {"$y = 2x - 3$", "y equals 2x minus 3"},
        {"Area = 50 cm²", "Area equals 50 cm squared"},
        {"$A'B'$", "A prime B prime"},
        {"$vec(3, -2)$", "the column vector 3, minus 2"},
        {"$m~(180, -1)$", "m (180, minus 1)"},
        {"**Graph A**", "Graph A"},
        {"$y ∝ frac(1, x)$", "y is proportional to 1 over x"},
        {"$7sqrt(3) - sqrt(12)$", "7 times the square root of 3 minus the square root of 12"},
        {"$2πr^2$", "2 pi r squared"},
        {"$A = πr^2$", "A equals pi r squared"},
        {"$πr^2h$", "pi r squared h"},
        {"Which is an identity?", "Which is an identity?"},
        {"?", "question mark"},
        {"πr²h and 20°C", "pi r squared h and 20 degrees C"},
        {"the vector $arrow(EA)$", "the vector EA"},
        {"$y = a cos(bx + p)$", "y equals a cos (bx plus p)"},
        {"It is 3-5 m or 0.5–1.5 litres, long-term.", "It is 3 to 5 m or 0.5 to 1.5 litres, long-term."},
        {"**white : red : yellow**, in the ratio 1 : 3, Key:",
         "white to red to yellow, in the ratio 1 to 3, Key:"},
        {"2 | 9 means 29", "2 bar 9 means 29"},
        {"7 cakes (× 7), 1 cake (÷ 4), remembering ±, $x - 3 = ± sqrt(13)$",
         "7 cakes (times 7), 1 cake (divided by 4), remembering plus or minus, x minus 3 equals plus or "
         "minus the "
         "square root of 13"},
        {"Calculate side $A'C'$: show it.", "Calculate side A prime C prime: show it."},
        {"$x + y = 5$\n$x - y = 1$", "x plus y equals 5; x minus y equals 1"},
        {"Solve\n$x = 2$. Then\nstop.", "Solve x equals 2. Then stop."},
    };
    for (const auto& [markup, said] : cases) EXPECT_EQ(spokenText(markup), said) << markup.source;
}

}  // namespace
}  // namespace tickmark
