/*
 * Checks the shape questions by scripted draws and typed answers, and the figures by measuring
 * their paths. The marking tests give expectMarks the draws, the boxes, ticks and buttons, and the
 * marks due per part. Others read the wording for triangles that can exist, or build a figure and
 * inspect where its lines end. The two distance helpers serve the grid test, which compares its
 * filled shapes pair by pair.
 */
#include <gmock/gmock.h>

#include "figures/geometry.h"
#include "inspect/contents.h"
#include "units/questions.h"
#include "units/worked_cases.h"

namespace tickmark {
namespace {

using testing::HasSubstr;
using testing::Not;

// The octagon's angles sum to (8 − 2) × 180 = 1080, and the last angle is 180 − 35 = 145. A letter
// may be a capital and may carry one full stop, but a second stop or any further letter loses the
// mark, so typing every letter gains nothing.
TEST(Shape, AngleFacts) {
    // An octagon, 11 sides, alternate to b, a is 35 degrees, a chord.
    const std::vector<double> draws{8, 11, 1, 1, 35, 3};
    for (const auto& [question, prefix] : {std::pair("H3.1", "U3qu1ansbox"), {"F3.4", "U3fqu4ansbox"}}) {
        expectMarks(
            question, draws,
            {
                {"all right", boxes(prefix, {"1080", "11", "h", "145"}) + " circle3", {2, 2, 1}},
                {"the letter in capitals", boxes(prefix, {"", "", "H"}), {0, 1, 0}},
                {"the letter and a full stop", boxes(prefix, {"", "", "h."}), {0, 1, 0}},
                {"two full stops", boxes(prefix, {"", "", "h.."}), {0, 0, 0}},
                {"another letter after it", boxes(prefix, {"", "", "he"}), {0, 0, 0}},
                {"every letter", boxes(prefix, {"", "", "abcdefgh"}), {0, 0, 0}},
                {"near misses", boxes(prefix, {"1080.5", "11.01", "xh", "35"}) + " circle2", {0, 0, 0}},
            });
    }
    // Eight begins with a vowel sound, so the article has to be "an".
    EXPECT_THAT(wordingOf("F3.4", draws), HasSubstr("an 8-sided"));
    // 360 ÷ 12 is exactly 30, and the page still shows one decimal place.
    EXPECT_THAT(wordingOf("H3.1", {5, 12, 1, 1, 35, 3}), HasSubstr("30.0 degrees"));
}

TEST(Shape, ALineBetweenTheArmsOfAMarkedAngleStopsAtItsRim) {
    // Arms 2 either side of a line 10 long make an angle of 22.6°, whose rim of 16 pixels needs a radius of
    // 40.5; the line stops 2 beyond it.
    Figure figure("A narrow angle with a dashed line between its arms, and another line outside them");
    // The lines go in before the angle is marked, because marking it is what pulls back a line
    // already there. Their order also fixes which is paths[0] and which paths[1].
    figure.line({-10, 0}, {0, 0}, style::dashed).line({0, 0}, {0, 5});
    markAngle(figure, {-10, 2}, {0, 0}, {-10, -2});
    // Only the end at the vertex moves, by a shift to the left, back along the line. Its far end
    // and the line outside the arms stay put.
    EXPECT_NEAR(figure.paths[0].spots.back().shift.x, -42.5, 0.1);
    EXPECT_EQ(figure.paths[0].spots.front().shift.length(), 0);
    EXPECT_EQ(figure.paths[1].spots.front().shift.length(), 0);
}

TEST(Shape, CircleTheorems) {
    // The reasons serve twice, as the name of the case and as the ticks. One part holds both
    // angles and both reasons, for 4 marks.
    const auto expectRight = [](double theCase, const std::vector<std::string>& angles, const char* reasons) {
        expectMarks("H3.2", {theCase, 40, 70, 25},
                    {{reasons, boxes("U3qu2ansbox", angles) + " " + reasons, {4}}});
    };
    // A degree sign or the word after the number does no harm.
    expectRight(1, {"40°", "70degrees"}, "circlet1 circlet9");
    expectRight(2, {"280", "70"}, "circlet2 circlet8");
    expectRight(3, {"40", "65"}, "circlet3 circlet10");
    expectRight(4, {"40", "70"}, "circlet4 circlet6");
    expectRight(5, {"50", "220"}, "circlet5 circlet7");
    // The reflex angle is 360 − 2 × 40 = 280, so 80 is the angle on the wrong side.
    expectMarks("H3.2", {2, 40, 70, 25},
                {{"not reflex, and the other chord", boxes("U3qu2ansbox", {"80", "25"}), {0}}});
}

TEST(Shape, Congruence) {
    // Each clip needs exactly its two ticks: ticking all three earns no more than ticking one.
    expectMarks(
        "H3.3", {1, 3, 4, 6, 8, 5, 60, 81},
        {
            {"all right", "csclip1.conga1 csclip1.conga3 csclip2.conga1 csclip2.conga3 circle4", {2, 1}},
            {"all three, or only one", "csclip1.conga1 csclip1.conga2 csclip1.conga3 csclip2.conga1", {0, 0}},
        });
    // Lengths scale and angles do not: 14 × 4 = 56 earns the mark, while 50 × 4 = 200 does not.
    expectMarks("F3.5", {2, 1, 14, 4, 50},
                {
                    {"the pairs", "csclip1.conga2 csclip1.conga3 csclip2.conga1 csclip2.conga2", {2, 0}},
                    {"an angle is not enlarged", boxes("U3fqu5inputbox", {"56", "200"}), {0, 1}},
                });
    expectMarks("F3.5", {3, 2, 4, 2, 110},
                {{"the other pairs", "csclip1.conga1 csclip1.conga2 csclip2.conga1 csclip2.conga2", {2, 0}}});
}

TEST(Shape, DescribedTrianglesExist) {
    // Sides 5, 10 and 5 would lie flat, so the 10 becomes 9. With 6 as the third side, 5 + 6
    // exceeds 10 and the draws stand.
    EXPECT_THAT(wordingOf("H3.3", {1, 1, 1, 5, 10, 5, 60, 81}), HasSubstr("5 cm, 9 cm and 5 cm"));
    EXPECT_THAT(wordingOf("H3.3", {1, 1, 1, 5, 10, 6, 60, 81}), HasSubstr("5 cm, 10 cm and 6 cm"));
    EXPECT_THAT(wordingOf("H3.3", {1, 1, 2, 7, 8, 5, 70, 81}), Not(HasSubstr("81")));
    // The hypotenuse is worked out from the other draws: 6² + 8² = 10².
    EXPECT_THAT(wordingOf("H3.3", {1, 1, 4, 6, 8, 5, 70, 81}), HasSubstr("hypotenuse of 10.0 cm"));
}

TEST(Shape, Transformations) {
    expectMarks("H3.8", {2, 2, 1, 1, 3},
                {
                    {"all right", "opt1 opt7 " + boxes("U3qu8ansbox", {"1", "2", "64", "96.0"}), {3, 2}},
                    {"swapped", "opt3 opt6 " + boxes("U3qu8ansbox", {"2", "1", "96", "64"}), {0, 0}},
                });
    // −0 counts as 0, but a lone 0 in box 1 earns nothing while box 2 is empty.
    expectMarks("F3.7", {5, 5, 2, 2, 1},
                {
                    {"all right", "opt3 opt9 " + boxes("U3fqu7ansbox", {"-0", "0", "15625", "3750"}), {3, 2}},
                    {"an empty box is not zero", "U3fqu7ansbox1=0", {0, 0}},
                });
}

// The ends of the side must differ, since its squared length is the divisor.
double distanceToSide(Point point, Point from, Point to) {
    const Point side = to - from;
    // This is how far along the side the nearest point lies, from 0 to 1. For a side from (0, 0)
    // to (4, 0) and the point (7, 4) it is 1.75, cut to 1, so the distance is taken from the end:
    // 5, not 4.
    const double along = std::clamp(
        ((point.x - from.x) * side.x + (point.y - from.y) * side.y) / (side.x * side.x + side.y * side.y),
        0.0, 1.0);
    return (point - (from + side * along)).length();
}

// How near two shapes that do not overlap come: the nearest that a corner of one comes to a side of the
// other.
double gapBetween(const Path& one, const Path& other) {
    double gap = INFINITY;
    // Both ways round are needed, as a corner of one may face the middle of a side whose own
    // corners are far off.
    for (const auto& [corners, sides] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        for (const Spot& corner : corners->spots) {
            for (std::size_t index = 0; index < sides->spots.size(); ++index) {
                const Point from = sides->spots[index].at;
                // The remainder joins the last corner to the first, closing the outline.
                const Point to = sides->spots[(index + 1) % sides->spots.size()].at;
                gap = std::min(gap, distanceToSide(corner.at, from, to));
            }
        }
    }
    return gap;
}

TEST(Shape, NoTwoShapesOnTheTransformationsGridTouch) {
    Draw draw = Draw::scripted({2, 2, 1, 1, 3});
    const Sheet sheet = setQuestionAlone(inspect::questionCalled("H3.8"), draw);
    std::vector<const Path*> shapes;
    for (const Path& path : sheet.embeddedFigures().front().paths) {
        // Open lines and unfilled outlines are not shapes to keep apart.
        if (path.closed && path.style.fill != Ink::None) shapes.push_back(&path);
    }
    // Stopping here keeps the loops below from passing with too few shapes to compare.
    ASSERT_EQ(shapes.size(), 6U);
    for (std::size_t one = 0; one < shapes.size(); ++one) {
        // The gap is the same either way round, so each pair is measured once: 15 pairs for six
        // shapes.
        for (std::size_t other = one + 1; other < shapes.size(); ++other)
            EXPECT_GE(gapBetween(*shapes[one], *shapes[other]), 1) << "shapes " << one << " and " << other;
    }
}

TEST(Shape, Vectors) {
    // From D to A, then 2(1, 2) + 5(3, 4).
    expectMarks("H3.9", {3, 1, 2, 3, 4, 2, 5},
                {
                    {"all right", "vect3 vdot1 vectans1=17 vectans2=24", {1, 1, 1}},
                    {"one component", "vect8 vdot2 vectans1=17 vectans2=14", {0, 0, 0}},
                });
}

// A parallelogram has no lines of symmetry and rotational order 2. Zero must be typed to count.
TEST(Shape, NamesAndSymmetry) {
    expectMarks(
        "F3.1", {2, 3, 3},
        {
            {"a parallelogram", "shapeselect2 shapeselect7 U3fqu1ansbox3=0 U3fqu1ansbox4=2", {2, 1, 1}},
            {"an empty box is not zero", "shapeselect1 shapeselect5", {0, 0, 0}},
        });
    expectMarks("F3.1", {1, 1, 2},
                {{"no rotational symmetry is order 1", "U3fqu1ansbox3=1 U3fqu1ansbox4=0", {0, 1, 0}}});
}

// The boxes ask for vertices, edges and faces in that order: 6, 9 and 5 for the prism. The
// cylinder's curved surface counts as a face and its two rims as edges.
TEST(Shape, SolidsNetsAndElevations) {
    expectMarks("F3.2", {1}, {{"a prism", boxes("U3fqu2inputbox", {"6", "9", "5"}) + " netbutton1", {3, 1}}});
    expectMarks("F3.2", {2},
                {{"a cylinder", boxes("U3fqu2inputbox", {"0", "2", "3"}) + " netbutton2", {3, 1}}});
    expectMarks("F3.2", {3},
                {{"a pyramid", boxes("U3fqu2inputbox", {"5", "8", "5"}) + " netbutton4", {3, 1}}});
    expectMarks("F3.3", {2}, {{"the front", "elevationbutton2", {1}}, {"the side", "elevationbutton3", {0}}});
}

TEST(Shape, SimilarShapes) {
    // The second side is drawn again because it equals the first.
    const std::vector<double> draws{3, 23, 3, 7, 2};
    // The scale is 2.3, so 3 becomes 6.9 and 7 becomes 16.1. Subtracting instead gives 6.9 − 3 =
    // 3.9 and 16.1 − 3.9 = 12.2.
    expectMarks("F3.6", draws,
                {
                    {"all right", boxes("U3fqu6inputbox", {"2.30", "7"}), {2}},
                    {"by subtracting", boxes("U3fqu6inputbox", {"3.9", "12.2"}), {0}},
                });
}

}  // namespace
}  // namespace tickmark
