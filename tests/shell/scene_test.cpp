/*
 * Drives fades on a timeline that moves only when a test advances it, so opacity and end routines
 * can be checked at exact moments.
 */
#include "shell/scene.h"

#include <gtest/gtest.h>

namespace tickmark {
namespace {

using namespace std::chrono_literals;

TEST(Fade, EasesQuadraticallyAndRunsItsEndRoutineOnce) {
    Timeline timeline;
    SceneObject panel(timeline, nullptr);
    int ends = 0;
    panel.show();
    panel.fadeOut(slow, [&] { ++ends; });

    timeline.advance(250ms);
    // A quarter of the way in, 2 × 0.25² = 0.125 of the fade is done, which leaves 0.875.
    EXPECT_DOUBLE_EQ(panel.opacity(), 0.875);
    timeline.advance(749ms);
    EXPECT_EQ(ends, 0);
    timeline.advance(5s);
    EXPECT_EQ(panel.opacity(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timeline.idle());
}

TEST(Fade, ANewOneReplacesTheRunningOneWithItsEndRoutine) {
    Timeline timeline;
    SceneObject panel(timeline, nullptr);
    panel.fadeOut(quick, [] { FAIL(); });
    timeline.advance(400ms);
    panel.fadeIn(slow);
    timeline.advance(slow);
    EXPECT_EQ(panel.opacity(), 1);
}

TEST(Fade, AnEndRoutineCanStopAnotherThatEndsAtTheSameMoment) {
    Timeline timeline;
    SceneObject first(timeline, nullptr);
    auto second = std::make_unique<SceneObject>(timeline, nullptr);
    // Both fades fall due in one advance, so destroying second here must also drop its end
    // routine, or its FAIL would run.
    first.fadeOut(slow, [&] { second.reset(); });
    second->fadeOut(slow, [] { FAIL(); });
    timeline.advance(slow);
    EXPECT_TRUE(timeline.idle());
}

}  // namespace
}  // namespace tickmark
