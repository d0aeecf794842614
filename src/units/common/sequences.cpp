// The next matchstick pattern, the next terms of four sequences, and the 100th term of a fifth.
#include <array>

#include "figures/matchsticks.h"
#include "units/common/algebra.h"
#include "units/common/wording.h"

namespace tickmark {
namespace {

struct Patterns {
    MatchShape shape;
    int shapesInTheFirst;
    int matchesInTheFourth;
};

// The last number must agree with the shape and the first count, since each pattern adds one shape
// to the row. A row of n triangles takes 2n + 1 matches and a row of n squares 3n + 1, so starting
// at 2 triangles the fourth has 5, which take 11.
constexpr std::array<Patterns, 3> matchstickPatterns{
    {{MatchShape::Triangle, 2, 11}, {MatchShape::Square, 1, 13}, {MatchShape::Triangle, 1, 9}}};

std::string continuing(const std::vector<int>& terms) {
    return listOf(terms) + ",\u2002…";
}

void sequences(Sheet& sheet, Draw& draw, std::string_view boxes) {
    const Patterns& patterns = draw.oneOf(matchstickPatterns);
    const int doubled = draw.integer(2, 5);
    const int start = draw.integer(2, 5);
    const int step = draw.integer(2, 5);
    const int square = draw.integer(1, 2);
    const int first = draw.integer(1, 3);
    const int second = draw.integer(4, 7);
    const int difference = draw.integer(2, 5);
    const int constant = draw.integer(2, 5);

    sheet.text("Here are the first three patterns in a sequence made from matches.");
    std::vector<Figure> pictures;
    for (int place = 1; place <= 3; ++place)
        pictures.push_back(matchstickPattern(place, patterns.shape, patterns.shapesInTheFirst + place - 1));
    sheet.figures(std::move(pictures));
    sheet.part(firstSkill, "How many matches are needed to make the next pattern?")
        .number(numbered(boxes, 1), patterns.matchesInTheFourth);

    // The number picks the answer box. The matches take box 1, these four sequences boxes 2 to 5
    // and the 100th term box 6.
    const auto askForNext = [&](int number, const std::vector<int>& terms, int next) {
        sheet.part(secondSkill, "{}", continuing(terms)).number(numbered(boxes, number), next);
    };
    sheet.text("Write down the **next term** of each of these four sequences.");
    sheet.columns();
    askForNext(2, {doubled, 2 * doubled, 4 * doubled, 8 * doubled}, 16 * doubled);
    askForNext(3, {start, start + step, start + 2 * step, start + 3 * step}, start + 4 * step);
    sheet.nextColumn();
    // Square numbers, or their doubles: 2, 8, 18, 32 and then 50.
    askForNext(4, {square, 4 * square, 9 * square, 16 * square}, 25 * square);
    // Each term from the third on is the sum of the two before it. From 1 and 4 come 5, 9 and 14,
    // so the next is 3 × 1 + 5 × 4 = 23.
    askForNext(5, {first, second, first + second, first + 2 * second, 2 * first + 3 * second},
               3 * first + 5 * second);

    // Gives both the terms shown and the key, so they cannot disagree. A difference of 3 and a
    // constant of 4 show 7, 10, 13, 16, and the 100th term is 304.
    const auto term = [=](int n) { return difference * n + constant; };
    sheet.fullWidth();
    sheet
        .part(thirdSkill, "Work out the **100th term** of the sequence\u2002{}",
              continuing({term(1), term(2), term(3), term(4)}))
        .number(numbered(boxes, 6), term(100));
}

}  // namespace

void higherSequences(Sheet& sheet, Draw& draw) {
    sequences(sheet, draw, "U2qu11ansbox");
}

void foundationSequences(Sheet& sheet, Draw& draw) {
    sequences(sheet, draw, "U2fqu12ansbox");
}

}  // namespace tickmark
