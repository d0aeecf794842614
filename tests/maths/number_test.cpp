/*
 * Checks the arithmetic that marking rests on, the reading of typed answers into it, and the
 * random draws. Text that cannot be read becomes a Number that does not exist, and the same state
 * comes from dividing by zero, so the tests ask exists() before they trust a value. The reading
 * tests run through tables of typed text and print the entry that failed. The draws are tested
 * with a fixed seed for their spread and with scripts for their limits.
 */
#include "maths/number.h"

#include <gtest/gtest.h>

#include "maths/draw.h"
#include "maths/reading.h"

namespace tickmark {
namespace {

// In binary floating point 0.1 + 0.2 is not equal to 0.3, so these need true fractions. Adding 1
// to forty nines carries through every digit, far past 64 bits.
TEST(Number, IsExact) {
    EXPECT_TRUE(0.1_n + 0.2_n == 0.3_n);
    EXPECT_EQ((1.1_n * 100).text(), "110");
    EXPECT_EQ(Number(10).power(-9).text(), "0.000000001");
    EXPECT_EQ((Number::parse(std::string(40, '9')) + 1).text(), "1" + std::string(40, '0'));
}

// A half goes away from zero on both sides: 2.5 below zero becomes -3, and -1250 to hundreds
// becomes -1300. Negative places count to the left of the point. The sign is dropped when the
// result is zero, as for -0.04 to one place.
TEST(Number, RoundsHalvesUpAndNeverShowsMinusZero) {
    EXPECT_EQ(Number(19, 20).fixed(1), "1.0");
    EXPECT_EQ((13.635_n).fixed(2), "13.64");
    EXPECT_EQ((-2.5_n).fixed(0), "-3");
    EXPECT_EQ((-0.04_n).fixed(1), "0.0");
    EXPECT_EQ((-0.4_n).ceiling().text(), "0");
    // Floor goes down, from -2.47 to -3, whereas truncated cuts towards zero, from -0.198 to
    // -0.19.
    EXPECT_EQ((-2.47_n).floor().text(), "-3");
    EXPECT_EQ((0.198_n).truncated(2).text(), "0.19");
    EXPECT_EQ(Number(1250).rounded(-2).text(), "1300");
    EXPECT_EQ(Number(-1250).rounded(-2).text(), "-1300");
    EXPECT_EQ(Number(-1249).rounded(-2).text(), "-1200");
    EXPECT_EQ((-0.198_n).truncated(2).text(), "-0.19");
    EXPECT_EQ(Number(-1, 8).text(), "-0.125");
    // A fraction that never ends is shown by text() to ten places, the last one rounded.
    EXPECT_EQ(Number(2, 3).text(), "0.6666666667");
    // Up to what a machine word holds, and past it.
    EXPECT_EQ(Number(2, 3).fixed(19), "0.6666666666666666667");
    // At 19 places the digits of 2/3 make about 6.7e18, which a signed 64-bit integer holds; at 20
    // places they make 6.7e19, which it does not.
    EXPECT_EQ(Number(-2, 3).fixed(20), "-0.66666666666666666667");
    EXPECT_EQ((-12345678901234567890.5_n).fixed(0), "-12345678901234567891");
    EXPECT_EQ((12345678901234567890.45_n).rounded(1).text(), "12345678901234567890.5");
}

// Rounding can add a digit in front, and the places shown must then shrink: 9.996 to three figures
// is 10.0, not 10.00, and 0.09996 is 0.100. Zeros that count as figures are kept, as in 3.0.
TEST(Number, RoundsToSignificantFigures) {
    EXPECT_EQ(Number(3).toFigures(2), "3.0");
    EXPECT_EQ((0.004565_n).toFigures(3), "0.00457");
    EXPECT_EQ((9.996_n).toFigures(3), "10.0");
    EXPECT_EQ(Number(99950).toFigures(3), "100000");
    EXPECT_EQ((0.09996_n).toFigures(3), "0.100");
    EXPECT_EQ((-999.9_n).toFigures(2), "-1000");
}

// Having no number passes through every later step, even multiplying by 0. Both < and >= are false
// for it, so neither may be written as the opposite of the other.
TEST(Number, NoNumberSpreadsAndEqualsNothing) {
    const Number overZero = Number(3) / 0;
    EXPECT_FALSE(overZero == overZero);
    EXPECT_FALSE(overZero < 1 || overZero >= 1);
    EXPECT_FALSE((overZero * 0).rounded(2).abs().floor().power(2).exists());
}

TEST(Reading, TakesOneWholeNumber) {
    for (const char* text : {"12", "12.0", "012", " +12. "}) EXPECT_TRUE(readNumber(text) == 12) << text;
    EXPECT_TRUE(readNumber("−.5") == -0.5_n);
    // A number in brackets, as a negative one is often written.
    for (const char* text : {"(12)", " ( 12 ) ", "(+12.)"}) EXPECT_TRUE(readNumber(text) == 12) << text;
    EXPECT_TRUE(readNumber("(−4)") == -4);
    EXPECT_TRUE(readNumber("(-4) cm", "cm") == -4);
    // Sums, fractions, separators and exponents are refused, not worked out. "12 cm" fails only
    // because no unit is passed here.
    for (const char* text :
         {"",       "-",      ".",   "12-3",   "1.2.3", "21/50", "6,600",      "1e2",      "--1",
          "5 or 2", "1 2",    "3x2", "x3",     "12°",   "12 cm", "47 or more", "about 47", "(12",
          "12)",    "((12))", "()",  "(1)(2)", "(1)2",  "(0)0",  "2(1)",       "-(4)"}) {
        EXPECT_FALSE(readNumber(text).exists()) << text;
    }
    EXPECT_FALSE(readBareNumber("-3x").exists());
}

struct Reading {
    const char* typed;
    Number value;  // or no number
    const char* unit = "";
};

// A full stop that ends an answer ends it as a sentence's does, after a decimal as after a whole number; "+-"
// before a number is its minus, as in an expression. Two signs of any other kind, or two points, leave
// another text, which is no number.
TEST(Reading, TakesASentencesFullStopAndATermsSign) {
    const Number none = Number::none();
    for (const Reading& next : std::initializer_list<Reading>{
             {"53.", 53},           {"2.3.", 2.3_n},     {"0.8.", 0.8_n},
             {"14.375.", 14.375_n}, {" 0.16. ", 0.16_n}, {"-8.53.", -8.53_n},
             {"2.3 .", 2.3_n},      {"(−4).", -4},       {"47.5°.", 47.5_n, "°"},
             {"12 cm.", 12, "cm"},  {"2.3.4", none},     {"2.3.4.", none},
             {"2..", none},         {"2.3..", none},     {"(2.3.)", none},
             {".", none},           {"..", none},        {"+-4", -4},
             {"+ -27", -27},        {"+−4", -4},         {" + −0.5 ", -0.5_n},
             {"+-.5", -0.5_n},      {"(+-4)", -4},       {"+-4 cm", -4, "cm"},
             {"+-2.1.", -2.1_n},    {"+4", 4},           {"--4", none},
             {"−−4", none},         {"- -4", none},      {"+--4", none},
             {"-+4", none},         {"++4", none},       {"+ - 4", none},
             {"+-", none},          {"3+-4", none},
         }) {
        const Number read = readNumber(next.typed, next.unit);
        // No number is not equal even to itself, so the rows that expect none must test exists()
        // instead of comparing.
        EXPECT_TRUE(next.value.exists() ? read == next.value : !read.exists()) << next.typed;
    }
}

struct UnitCase {
    const char* typed;
    const char* unit;  // as the page writes it after the box
    bool isTwelve;     // or else no number
};

// A term's minus after a plus is that minus alone, spaces or a printed minus and all; nothing else changes.
TEST(Reading, WritesATermsSignPlainly) {
    // Only a plus followed by a minus changes, and the spaces between them go with the plus: "x +
    // −1" becomes "x -1". Two minuses, or a minus then a plus, stay as typed.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"5+-54c", "5-54c"},  {"x + −1", "x -1"},   {"+-4x", "-4x"},  {"3−x", "3-x"},
        {"5--54c", "5--54c"}, {"5-+54c", "5-+54c"}, {"a+ b", "a+ b"}, {"5+", "5+"},
    };
    for (const auto& [typed, plain] : cases) EXPECT_EQ(withPlainSigns(typed), plain) << typed;
}

// The unit may be left out, but one that is typed must match the page's: "12" passes for cm, while
// "12 cm" fails for cm².
TEST(Reading, TakesTheUnitThatThePageWritesInAnyUsualSpelling) {
    for (const UnitCase& next : std::initializer_list<UnitCase>{
             {"12°", "°", true},
             {"12 °", "°", true},
             {"12º", "°", true},
             {"12 degrees", "°", true},
             {"12 Degrees", "°", true},
             {"12deg", "°", true},
             {"12 cm²", "cm²", true},
             {"12 cm^2", "cm²", true},
             {"12cm2", "cm²", true},
             {"12 sq cm", "cm²", true},
             {"12 m3", "m³", true},
             {"12 km/h", "km/h", true},
             {"12%", "%", true},
             {"12 per cent", "%", true},
             {"12 degrees C", "°C", true},
             {"12 students", "students", true},
             {"12", "cm", true},
             // Another unit, or more words, make it some other answer.
             {"12 km", "m", false},
             {"12 m", "cm", false},
             {"12 cm", "cm²", false},
             {"12 cm³", "cm²", false},
             {"12 °F", "°C", false},
             {"12%", "°", false},
             {"12° or more", "°", false},
             {"about 12°", "°", false},
             {"12 cm 2", "cm", false},
         }) {
        const Number read = readNumber(next.typed, next.unit);
        EXPECT_TRUE(next.isTwelve ? read == 12 : !read.exists()) << next.typed << " for " << next.unit;
    }
}

TEST(Draw, CoversItsWholeRangeEvenly) {
    Draw draw(1);
    std::map<int, int> counts;
    for (int turn = 0; turn < 5000; ++turn) ++counts[draw.integer(-2, 2)];
    // A value outside the range would add a sixth key and a missing one would leave four. This
    // comes first because reading counts[value] below would itself add a missing key.
    ASSERT_EQ(counts.size(), 5U);
    // Each of the five values is due 5000 / 5 = 1000 times; the standard deviation is about 28, so
    // 120 leaves ample room.
    for (int value = -2; value <= 2; ++value) EXPECT_NEAR(counts[value], 1000, 120);
}

// A script must match its draws exactly: 7 is outside 1 to 6, 2.5 is not whole, an empty script
// has nothing to give, and finish() objects to a value left over.
TEST(Draw, RefusesAScriptThatDoesNotFit) {
    EXPECT_THROW(Draw::scripted({7}).integer(1, 6), ScriptError);
    EXPECT_THROW(Draw::scripted({2.5}).integer(1, 6), ScriptError);
    EXPECT_THROW(Draw::scripted({}).real(0, 1), ScriptError);
    EXPECT_THROW(Draw::scripted({1}).finish(), ScriptError);
}

}  // namespace
}  // namespace tickmark
