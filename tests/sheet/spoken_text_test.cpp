#include <gmock/gmock.h>

#include "sheet/markup.h"

namespace tickmark {
namespace {

using Cases = std::vector<std::pair<Markup, std::string>>;

void expectSaid(const Cases& cases) {
    for (const auto& [markup, said] : cases) EXPECT_EQ(spokenText(markup), said) << markup.source;
}

TEST(SpokenText, SaysSignsAsWords) {
    expectSaid({
        {"−2", "minus 2"},
        {"$-2$", "minus 2"},
        {"$frac(3, 4)$", "3 over 4"},
        {"$2 frac(1, 2)$", "2 and 1 over 2"},
        {"40°", "40 degrees"},
        {"$x^2 + y^3$", "x squared plus y cubed"},
        {"$10^-3$", "10 to the power minus 3"},
        {"Base area 15cm²", "Base area 15 square centimetres"},
        {"$sqrt(x)$", "the square root of x"},
        {"$y = 2x - 3$", "y equals 2x minus 3"},
        {"Area = 50 cm²", "Area equals 50 square centimetres"},
        {"$A'B'$", "A- prime B prime"},
        {"$vec(3, -2)$", "the column vector 3, minus 2, end vector"},
        {"$m~(180, -1)$", "m (180, minus 1)"},
        {"**Graph A**", "Graph A"},
        {"$y ∝ frac(1, x)$", "y is proportional to 1 over x"},
        {"$7sqrt(3) - sqrt(12)$", "7 times the square root of 3 minus the square root of 12"},
        {"$2πr^2$", "2 pi r squared"},
        {"$A = πr^2$", "A- equals pi r squared"},
        {"$πr^2h$", "pi r squared h"},
        {"Which is an identity?", "Which is an identity?"},
        {"?", "question mark"},
        {"πr²h and 20°C", "pi r squared h and 20 degrees C"},
        {"the vector $arrow(EA)$", "the vector E.A"},
        {"$y = a cos(bx + p)$", "y equals a- cos open bracket b.x plus p close bracket"},
        {"It is 3-5 m or 0.5–1.5 litres, long-term.", "It is 3 to 5 metres or 0.5 to 1.5 litres, long-term."},
        {"**white : red : yellow**, in the ratio 1 : 3, Key:",
         "white to red to yellow, in the ratio 1 to 3, Key:"},
        {"2 | 9 means 29", "2 bar 9 means 29"},
        {"7 cakes (× 7), 1 cake (÷ 4), remembering ±, $x - 3 = ± sqrt(13)$",
         "7 cakes (times 7), 1 cake (divided by 4), remembering plus or minus, x minus 3 equals plus or "
         "minus the "
         "square root of 13"},
        {"Calculate side $A'C'$: show it.", "Calculate side A- prime C prime: show it."},
        {"$x + y = 5$\n$x - y = 1$", "x plus y equals 5; x minus y equals 1"},
        {"Solve\n$x = 2$. Then\nstop.", "Solve x equals 2. Then stop."},
        {"Make $a$ the subject of $b = 4(ac + d)$\nType the top.",
         "Make a- the subject of b equals 4 open bracket a.c plus d close bracket. Type the top."},
    });
}

// Where the page's layout shows what belongs together, the words must say it too.
TEST(SpokenText, SaysWhereAFractionARootAndAPowerEnd) {
    expectSaid({
        {"$a = frac(30d - b, 5 - 36c)$",
         "a- equals the fraction with numerator 30d minus b and denominator 5 minus 36c"},
        {"$frac(n + 1, 4) + 2$", "the fraction with numerator n plus 1 and denominator 4, plus 2"},
        {"$frac(2 * 13, 7 * 13)$", "the fraction with numerator 2 times 13 and denominator 7 times 13"},
        {"$frac(2, 7) + frac(1, x)$", "2 over 7 plus 1 over x"},
        {"$sqrt(9^2 + 5^2) = 10.3$", "the square root of 9 squared plus 5 squared, end root equals 10.3"},
        {"$sqrt(12) + 1$", "the square root of 12 plus 1"},
        {"$7^(5 - 3) = 7^2$", "7 to the power 5 minus 3, end power equals 7 squared"},
        {"$D = cos^-1(0.65)$ and $sin^2 x$", "D equals inverse cos (0.65) and sin squared x"},
        // A product with brackets is said whole, as a sum is; and a fraction that multiplies what follows
        // ends before it.
        {"at $frac(n + 1, 4)$ and at $frac(3(n + 1), 4)$.",
         "at the fraction with numerator n plus 1 and denominator 4, and at the fraction with numerator 3 "
         "open "
         "bracket n plus 1 close bracket and denominator 4."},
        {"$frac(1, 2)ab sin C$", "1 over 2, times a.b sin C"},
        {"$frac(sin x°, 8) = frac(group(30d - b), 5)$",
         "the fraction with numerator sin x degrees and denominator 8, equals the fraction with numerator "
         "30d "
         "minus b and denominator 5"},
    });
}

// Signs that a reader might skip, or say as something else.
TEST(SpokenText, SaysSignsThatAReaderMightSkip) {
    expectSaid({
        {"so its sign is ≤ or ≥.", "so its sign is less than or equal to or greater than or equal to."},
        {"Speed in km/h, and 3/4 or 1-2/3", "Speed in kilometres per hour, and 3/4 or 1 to 2/3"},
        {"0.111… is 1 over 9, and 3, 12, 27, …", "0.111 and so on is 1 over 9, and 3, 12, 27, and so on"},
        {"$x = 10.295…$, about 100 …", "x equals 10.295 and so on, about 100 blank"},
        {"the sequence 5, 7,\u2002…", "the sequence 5, 7, and so on"},
        {"Use the ^ key: 5a^2.", "Use the caret key: 5a caret 2."},
        {"so $x < 5$ or $x > 7$.", "so x is less than 5 or x is greater than 7."},
        {"The region is…", "The region is"},
        {"An average car is about 1.5 …", "An average car is about 1.5 blank"},
        {"Wrote 30cm, 2.5kg and 7 m, at 30 km/h.",
         "Wrote 30 centimetres, 2.5 kilograms and 7 metres, at 30 kilometres per hour."},
        {"All → 0.9", "All rounds to 0.9"},
        {"25.7 degrees to 1dp, or 2dp.", "25.7 degrees to 1 decimal place, or 2 decimal places."},
        {"$4.1972$ to 2 d.p. is 4.20, to 1 s.f. is 4",
         "4.1972 to 2 decimal places is 4.20, to 1 significant figure is 4"},
        {"Give it to 3 s.f.", "Give it to 3 significant figures."},
        {"(to 1 d.p.), or d.p.s", "(to 1 decimal place), or d.p.s"},
        {"Round to the decimal places (d.p.) or significant figures (s.f.) given.",
         "Round to the decimal places or significant figures given."},
        {"860000 m² in km², and 2 m³", "860,000 square metres in square kilometres, and 2 cubic metres"},
        {"1 km² is 1000000 m², at 1 m/s or 0.1 km/h.",
         "1 square kilometre is 1,000,000 square metres, at 1 metre per second or 0.1 kilometres per hour."},
        {"at 4 m/s on 3 cm² of mm", "at 4 metres per second on 3 square centimetres of millimetres"},
    });
}

// A minus that opens a term after a plus or a minus is the term's sign, however the term is written: a sign
// of its own, an answer shown in its box's place, or a word.
TEST(SpokenText, SaysASignAfterASumAsNegative) {
    expectSaid({
        {"$x^2 + -4x - -21 = -3$", "x squared plus negative 4x minus negative 21 equals minus 3"},
        {"$(x + group(-6))(x + group(2)) = 0$",
         "open bracket x plus negative 6 close bracket open bracket x plus 2 close bracket equals 0"},
        {"$(x - group(-3))^2 = 39$", "open bracket x minus negative 3 close bracket all squared equals 39"},
        {"$frac(sqrt(7) + group(-1), 6)$",
         "the fraction with numerator the square root of 7 plus negative 1 and denominator 6"},
        {"$x = group(-1) ± sqrt(6)$ and $3 ± group(-2)$",
         "x equals minus 1 plus or minus the square root of 6 and 3 plus or minus negative 2"},
        {"5 + −3 is 5 − 3, and −3 − −3 = 0",
         "5 plus negative 3 is 5 minus 3, and minus 3 minus negative 3 equals 0"},
        {"$3 * -2$ and $-x + 1$", "3 times minus 2 and minus x plus 1"},
    });
}

// A bracket that groups terms is said, as a synthesiser says none: with "all" where a power follows it. Those
// round a point, a lone number or a part's letter group nothing, and stay silent.
TEST(SpokenText, SaysTheBracketsThatGroup) {
    expectSaid({
        {"$3 ÷ 2 + 3 * (5 + 6)^2 =$",
         "3 divided by 2 plus 3 times open bracket 5 plus 6 close bracket all squared equals"},
        {"$6(3ac + 9d)$ and $2(x + 3) ≡ 2x + 6$",
         "6 open bracket 3a.c plus 9d close bracket and 2 open bracket x plus 3 close bracket is identical "
         "to "
         "2x plus 6"},
        {"$(3^5)^2$, $(-3)^2$, $(2x)^3$ and $(x)^2$",
         "open bracket 3 to the power 5 close bracket all squared, open bracket minus 3 close bracket all "
         "squared, open bracket 2x close bracket all cubed and (x) squared"},
        {"$(2.4 * 10^4) * (3 * 10^-2)$",
         "open bracket 2.4 times 10 to the power 4 close bracket times open bracket 3 times 10 to the power "
         "minus 2 close bracket"},
        {"$((x + 1)^2 + 2)$",
         "open bracket open bracket x plus 1 close bracket all squared plus 2 close bracket"},
        {"$2 cos(x - 70) + 1$", "2 cos open bracket x minus 70 close bracket plus 1"},
        {"$cos^-1(frac(15, 22)) = 47°$ and $cos^-1(0.65)$",
         "inverse cos open bracket 15 over 22 close bracket equals 47 degrees and inverse cos (0.65)"},
        {"$frac(1, (sqrt(7) + -2))$",
         "1 over open bracket the square root of 7 plus negative 2 close bracket"},
        // Silent: a point, a lone negative number, a part's letter and words in brackets.
        {"(a) $A(3, -4)$, $3 * (-2)$ and $5x - (-2x)$, (so right)",
         "(a-) A-(3, minus 4), 3 times (minus 2) and 5x minus negative 2x, (so right)"},
        {"$vec(2, -1) + 3vec(1, 4)$",
         "the column vector 2, minus 1, end vector plus 3 times the column vector 1, 4, end vector"},
        {"$10^(5 + (-2))$", "10 to the power 5 plus negative 2, end power"},
    });
}

// A sentence that begins with a small letter is begun so that a synthesiser breaks before it: a word with its
// capital, a letter with an invisible separator, as its capital would be another letter.
TEST(SpokenText, StartsEachSentence) {
    expectSaid({
        {"parallelograms. $arrow(AB) = bold(a)$", "parallelograms. Vector A.B equals a-"},
        {"$x = -2$. $x$ is 3. $ab$ is 6?  $y$ is 1",
         "x equals minus 2. \u2063x is 3. \u2063a.b is 6? \u2063y is 1"},
        {"A box can be negative. $(x + 1)^2$",
         "A box can be negative. Open bracket x plus 1 close bracket all squared"},
        // Neither a decimal nor a shortening ends a sentence.
        {"It is 2.5 m, or 3.5. Give it.", "It is 2.5 metres, or 3.5. Give it."},
    });
}

// Which digits recur is said as one block, after those that do not: dots over 1 and 9 are not two numbers.
TEST(SpokenText, SaysWhichDigitsRecur) {
    expectSaid({
        {"$0.0 dot(1) dot(9) =$", "0 point 0, then 1 9 recurring equals"},
        {"$0.dot(8) dot(9)$", "0 point, then 8 9 recurring"},
        {"$0.dot(3)$ is a third", "0 point, then 3 recurring is a third"},
        {"$0.1 dot(6) = frac(1, 6)$", "0 point 1, then 6 recurring equals 1 over 6"},
        {"$0.dot(1) dot(1) dot(7) =$", "0 point, then 1 1 7 recurring equals"},
    });
}

// A synthesiser says a run of capitals as a word where it can, "ABCD" as "abkd", and a lone "A" before a word
// as the article; with stops between them, or a dash after the A, it says them as letters.
TEST(SpokenText, SaysLettersAsLetters) {
    expectSaid({
        {"ABCD is a square, with $AC$ across it.", "A.B.C.D is a square, with A.C across it."},
        {"Calculate angle $AGE$: in rows ABC, HID, GFE",
         "Calculate angle A.G.E: in rows A.B.C, H.I.D, G.F.E"},
        {"the vector $arrow(AB)$, and its HCF", "the vector A.B, and its H.C.F"},
        {"Triangles A and B; A is $(3, 4)$.", "Triangles A- and B; A- is (3, 4)."},
        {"Is it congruent to A? Graph A: p, at A", "Is it congruent to A? Graph A: p, at \u2063A"},
        {"Example: A is the start, and 1. A has", "Example: A- is the start, and 1. A- has"},
        // The article stays one, at the start of a sentence, a part or a heading's words.
        {"A triangle. (a-) A box can be negative. Key: A door",
         "A triangle. (a-) A box can be negative. Key: A door"},
        {"Use SOH CAH TOA.", "Use SOH CAH TOA."},
        // A synthesiser says "of a", "at a", "for a", "than a" and "was a" as one word, a capital A too.
        {"The bearing of A from B, at A, half of AB, (A) and for ABCD",
         "The bearing of \u2063A- from B, at \u2063A, half of \u2063A.B, (A-) and for \u2063A.B.C.D"},
        {"through A(0, 2) and B(2, 10)", "through A-(0, 2) and B(2, 10)"},
        {"It is A. Often a cost of A4 paper.", "It is A. Often a cost of A4 paper."},
    });
}

// A small a that names a length, a vector or a part is a letter, and letters side by side that might be heard
// as a word are said apart; the article stays one.
TEST(SpokenText, SaysSmallLettersAsLetters) {
    expectSaid({
        {"(a) Find $a$ when $F = ma$.", "(a-) Find a- when F equals m.a."},
        {"$arrow(AB) = bold(a)$ and $v = u + at$, $s = ut$",
         "vector A.B equals a- and v equals u plus a.t, s equals u.t"},
        {"$a^2 + b^2$ and $2a + 3b$, $xy$", "a- squared plus b squared and 2a plus 3b, x.y"},
        // Run together, "xyz" is one syllable, "st" is saint and "nth" is spelt out.
        {"$frac(xyz, s t + k)$ and $2πrh$, the $n$th term",
         "the fraction with numerator x.y.z and denominator s.t plus k, and 2 pi r.h, the enth term"},
        {"moves left by a (so right, if a is negative), here a and b",
         "moves left by a- (so right, if a- is negative), here a- and b"},
        {"If a plus is printed, a box, a 1 in 6 chance", "If a plus is printed, a box, a 1 in 6 chance"},
    });
}

// Units in words, singular after 1, wherever they stand beside a number or in a heading; a letter alone is a
// unit only after a number or as the whole text, and else a part's letter or a variable.
TEST(SpokenText, SaysUnitsInWords) {
    expectSaid({
        {"12cm and 1 cm, 7 kg and 1 kg, 45 km",
         "12 centimetres and 1 centimetre, 7 kilograms and 1 kilogram, "
         "45 kilometres"},
        {"1000 mg equals 1 g, 250 ml, 2 m high, 1 m",
         "1000 milligrams equals 1 gram, 250 millilitres, 2 metres "
         "high, 1 metre"},
        {"Height (cm), Mass (kg), $(x + 3)$ cm",
         "Height (centimetres), Mass (kilograms), open bracket x plus 3 close bracket centimetres"},
        {"kg", "kilograms"},
        {"m", "metres"},
        {"$g$", "g"},
        {"(m) If $m = 4$, find $4m - 3n$ and 5 g.", "(m) If m equals 4, find 4m minus 3n and 5 grams."},
        // Time is said in full after its number; elsewhere such a word is as it stands.
        {"1 hour and 15 mins, 1 min, 2 hrs, 30 secs; the min",
         "1 hour and 15 minutes, 1 minute, 2 hours, 30 seconds; the min"},
    });
}

// A large whole number in its groups of three, so that any synthesiser says it as a number; not its decimals,
// nor one that the page has grouped already.
TEST(SpokenText, GroupsLargeNumbers) {
    expectSaid({
        {"56146596 m², 12000, 1234 and 0.123456", "56,146,596 square metres, 12,000, 1234 and 0.123456"},
        {"$(12000, 15)$ and 1,250,000", "(12,000, 15) and 1,250,000"},
    });
}

// Money as a teacher says it, pounds and pence.
TEST(SpokenText, SaysMoneyInWords) {
    expectSaid({
        {"£3.50 and £24.08", "3 pounds 50 and 24 pounds 8 pence"},
        {"£1, £1.01, £9.00, £0.50 and £0.01", "1 pound, 1 pound 1 penny, 9 pounds, 50 pence and 1 penny"},
        {"£12,000, to the nearest penny", "12,000 pounds, to the nearest penny"},
        // A price is grouped from a thousand pounds, as it is written.
        {"£$11250.00$, £$7208.33$ and £999.50", "11,250 pounds, 7,208 pounds 33 and 999 pounds 50"},
        {"£2.5 or £0.125.", "2.5 pounds or 0.125 pounds."},
        {"The prices, £P, of cars. Price (£P)", "The prices, P pounds, of cars. Price (P pounds)"},
        {"at 145p per litre, 1p, or 2p.", "at 145 pence per litre, 1 penny, or 2 pence."},
        {"$2p + πq$", "2p plus pi q"},
    });
}

// A power that is a fraction in a teacher's words, and a sign that stands alone by its name.
TEST(SpokenText, SaysFractionalPowersAndLoneSignsInWords) {
    expectSaid({
        {"$8^(frac(1, 3)) =$", "8 to the power one third equals"},
        {"$125^(frac(2, 3))$ and $4^(-frac(1, 2))$",
         "125 to the power two thirds and 4 to the power minus one half"},
        {"$9^(frac(3, 2))$", "9 to the power three halves"},
        {"$2^(frac(1, 12)) = 3$", "2 to the power 1 over 12, end power equals 3"},
        {"The sign $∝$ means \"is proportional to\".", "The sign for proportion means “is proportional to”."},
        {"$x^2 = 16$\u2003Give both solutions.", "x squared equals 16. Give both solutions."},
        {"$frac(sqrt(11), 11)$ and $frac(1, sqrt(5))$",
         "the fraction with numerator the square root of 11 and denominator 11, and 1 over the square root "
         "of 5"},
    });
}

}  // namespace
}  // namespace tickmark
