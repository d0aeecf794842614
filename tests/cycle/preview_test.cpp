/*
 * Renders attempts, notes and whole screens through one Preview and compares the images.
 */
#include "app/preview.h"

#include <gtest/gtest.h>

#include "support/plain_questions.h"

namespace tickmark {
namespace {

TEST(Preview, ShowsTheSameScreenAlikeWhateverCameBefore) {
    Preview preview;
    const Question& question = *questionNamed("H1.2");
    const auto checked = plainQuestion(question);
    checked->check();

    QList<QImage> pictures{preview.ofAttempt(question, plainQuestion(question)),
                           preview.ofAttempt(question, checked), preview.ofNotes(question)};
    for (const int screen : {1, 2, 3, 4, 29, 152, 172, 226, 243}) pictures << preview.ofScreen(screen);
    for (const QImage& picture : pictures) {
        EXPECT_EQ(picture.size(), QSize(960, 640));
        // Images compare by their pixels, so a count of 1 means that no two of the twelve are
        // alike, the checked and unchecked attempts included.
        EXPECT_EQ(pictures.count(picture), 1);
    }
    // Drawn again after all the others, to show that none of them leaves a trace.
    EXPECT_EQ(preview.ofAttempt(question, plainQuestion(question)), pictures.first());
}

}  // namespace
}  // namespace tickmark
