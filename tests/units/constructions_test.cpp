/*
 * Checks the animated compass constructions: the marks of the questions that use them, the
 * geometry of their last frame, their descriptions in words and the room they take up. at() gives
 * the figure at a moment from 0 to 1, and the tests read its paths by position, so a change in the
 * order in which a figure lists its paths breaks them.
 */
#include "figures/constructions.h"

#include <gmock/gmock.h>

#include "units/worked_cases.h"

namespace tickmark {
namespace {

TEST(Constructions, KeysOfBothTiers) {
    expectMarks(
        "H3.21", {1, 1},
        {{"an angle; between two points", "constructionani1.playbutton U3hqu21ansbox1=2 lociselect3", {2}}});
    // The 2 that is right for the draws 1, 1 is wrong for 2, 2, so the key has to follow the
    // draws.
    expectMarks("H3.21", {2, 2},
                {{"a line; a circle", "U3hqu21ansbox1=1 lociselect2", {2}},
                 {"the others", "U3hqu21ansbox1=2 lociselect4", {0}}});
    expectMarks("F3.17", {2, 3}, {{"a disc", "U3fqu17ansbox1=1.5 lociselect4", {1}}});
}

TEST(Constructions, OnlyTheCorrectOnesHitTheMiddle) {
    // The given lines follow the paper's two corners, and the ruled line comes last.
    const auto angleMissed = [](Workmanship workmanship) {
        // The middle spot of the arms is their corner, and directions are measured from it. Their
        // mean is the bisector just as long as the angles do not wrap round between the arms: 350
        // and 10 would average 180.
        const Figure finished = Construction::angleBisector(workmanship).at(1);
        const std::vector<Spot>& arms = finished.paths[2].spots;
        const auto direction = [&](const Spot& spot) { return (spot.at - arms[1].at).angle(); };
        return std::abs(direction(finished.paths.back().spots[1]) -
                        (direction(arms[0]) + direction(arms[2])) / 2);
    };
    const auto pixelsMissed = [](Workmanship workmanship) {
        const Figure finished = Construction::perpendicularBisector(workmanship).at(1);
        const std::vector<Spot>& line = finished.paths[2].spots;
        // Comparing x alone is enough while AB lies level and the ruled line stands upright.
        return std::abs(finished.paths.back().spots[1].at.x - midpoint(line[0].at, line[1].at).x);
    };
    EXPECT_NEAR(angleMissed(Workmanship::Correct), 0, 1e-9);
    // The flawed films must miss by a clear margin, not by a rounding error, or the wrong one
    // could pass for the right one.
    EXPECT_GT(angleMissed(Workmanship::Flawed), 10);
    EXPECT_NEAR(pixelsMissed(Workmanship::Correct), 0, 1e-9);
    EXPECT_GT(pixelsMissed(Workmanship::Flawed), 20);
}

// A student who cannot see the films tells the right one by what is said of the compasses and the ruled line.
TEST(Constructions, SayWhatTheyDraw) {
    // The flawed bisector's words agree with its radii: with AB as 1, arcs of 0.6 from A and 0.8
    // from B cross where 1 − 2x = 0.64 − 0.36, so x = 0.36, about a third of the way. Equal radii
    // of two thirds cross at 0.5.
    const std::vector<std::pair<Construction, std::vector<std::string>>> cases{
        {Construction::perpendicularBisector(Workmanship::Correct),
         {"opened to about two thirds of the length of AB", "Step 2: keeping the compasses at the same width",
          "at right angles, halfway between A and B."}},
        {Construction::perpendicularBisector(Workmanship::Flawed),
         {"opened to about three fifths of the length of AB",
          "Step 2: opening the compasses wider, to four fifths of the length of AB, the point goes on B",
          "at right angles, about a third of the way from A to B."}},
        {Construction::angleBisector(Workmanship::Correct),
         {"Step 3: keeping the compasses at the same width", "halfway between the arms"}},
        {Construction::angleBisector(Workmanship::Flawed),
         {"Step 2: keeping the compasses at the same width", "Step 3: opening the compasses wider",
          "nearer the lower arm than the upper arm."}},
    };
    for (const auto& [construction, phrases] : cases) {
        for (const std::string& phrase : phrases)
            EXPECT_THAT(construction.description(), testing::HasSubstr(phrase));
    }
}

// A frame that outgrew the paper would shift the whole picture in mid-play.
TEST(Constructions, TheInstrumentsStayOnThePaper) {
    for (const auto construct : {Construction::angleBisector, Construction::perpendicularBisector}) {
        for (const Workmanship workmanship : {Workmanship::Correct, Workmanship::Flawed}) {
            for (int frame = 0; frame <= 200; ++frame) {
                // Dividing by 200.0 keeps the fraction, where a whole-number division would give 0
                // for each frame before the last.
                const Figure picture = construct(workmanship).at(frame / 200.0);
                // The second path starts at the paper's far corner; the near one is taken to be 0,
                // 0.
                const Point corner = picture.paths[1].spots[0].at;
                for (const Path& path : picture.paths) {
                    for (const Spot& spot : path.spots) {
                        // A spot is drawn at its place plus its shift, so a check of the place
                        // alone would miss instruments that are moved by shifting.
                        const Point at = spot.at + spot.shift;
                        ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= corner.x && at.y <= corner.y)
                            << "frame " << frame << " reaches " << at.x << ", " << at.y;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tickmark
