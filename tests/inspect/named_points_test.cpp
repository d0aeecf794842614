#include "inspect/named_points.h"

#include <gmock/gmock.h>

namespace tickmark::inspect {
namespace {

// A sheet whose words are these, beside a circle lettered O and a triangle lettered A, B' and C, with an
// angle y° and a side of x cm.
Sheet lettered(const std::string& words) {
    Sheet sheet;
    sheet.text("{}", words);
    Figure figure("A circle with centre O, and a triangle AB'C");
    for (const char* letter : {"$O$", "$A$", "$B'$", "$C$", "$y$°", "$x$ cm"}) figure.label({}, letter);
    sheet.figure(std::move(figure));
    return sheet;
}

TEST(NamedPoints, AreLetteredOnAFigure) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"$O$ marks the centre of the circle.", ""},
        {"Find angle $AB'C$ and the side $AC$.", ""},
        {"A circle is drawn round the point $A$, at $C$ and from $O$.", ""},
        // Quantities, not points.
        {"The table shows the points, $P$, that 9 players scored.", ""},
        {"$F$ is directly proportional to $x^2$, and $F = 3$ when $x = 1$.", ""},
        {"$Q$ marks the centre of the circle.", "the words name the point Q, which no figure letters"},
        {"Find angle $ABC$ and the side $DE$.", "the words name the point B, D, E, which no figure letters"},
        {"The line is drawn from $D$.", "the words name the point D, which no figure letters"},
        {"Find the angle $y$ and the length $x$; then $x + y = a$.", ""},
        {"The opposite side faces the angle $a$, the side $b$.",
         "the words name the angle or length a, b, which no figure marks"},
        // An angle by a length's letter, or a length by an angle's.
        {"Find the angle $x$ and the side $y$.",
         "the words name the angle or length x, y, which no figure marks"},
    };
    for (const auto& [words, fault] : cases) {
        if (fault.empty())
            EXPECT_THAT(unletteredPoints(lettered(words)), testing::IsEmpty()) << words;
        else
            EXPECT_THAT(unletteredPoints(lettered(words)), testing::ElementsAre(fault)) << words;
    }
}

}  // namespace
}  // namespace tickmark::inspect
