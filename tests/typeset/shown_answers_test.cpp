// Where the right answer stands beside a wrong one: beside its boxes and its cross wherever the line has
// room.
#include <gmock/gmock.h>

#include "app/application.h"
#include "inspect/contents.h"
#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/layout.h"
#include "units/questions.h"

namespace tickmark::typeset {
namespace {

constexpr qreal baseline = 100;

// A lettered line as a marked page holds it: its question's words from the left, its box, its cross and the
// right answer on its green patch, beside the cross or under the box.
struct Line {
    const char* what;
    QString question;
    QString shown;
    bool shownBeside = false;
    bool questionAbove = false;   // with the answer on a line of its own under it
    bool somethingAlong = false;  // words of another column straight after the cross
    bool isFault = false;
};

void put(Drawing& page, Drawing words, QPointF at) {
    words.move(at);
    page.shapes.insert(page.shapes.end(), words.shapes.begin(), words.shapes.end());
    page.glyphs.insert(page.glyphs.end(), words.glyphs.begin(), words.glyphs.end());
}

Drawing pageOf(const Line& line) {
    Drawing page;
    const Drawing words = setGlyphs(line.question, Face::Text, 17, Theme::ink);
    const qreal questionLine = line.questionAbove ? baseline - 50 : baseline;
    page.controls.push_back({.kind = Control::Kind::Reading,
                             .bounds = words.bounds().translated(40, questionLine),
                             .description = "(a) " + line.question,
                             .part = 0,
                             .asks = true});
    put(page, words, {40, questionLine});

    const qreal boxLeft = line.questionAbove ? 40 : 40 + words.width + 14;
    const QRectF box(boxLeft, baseline - 20, 70, 30);
    const QRectF tick(box.right() + 2, baseline - 16, 25, 20);
    page.controls.push_back(
        {.kind = Control::Kind::Box, .bounds = box, .description = "(a)", .name = "sum", .part = 0});
    page.controls.push_back(
        {.kind = Control::Kind::Tick, .bounds = tick, .description = "Wrong. The answer is 1080", .part = 0});

    Drawing shown = setGlyphs(line.shown, Face::Bold, 15, Theme::right);
    const QRectF patch = shown.bounds().adjusted(-6, -4, 6, 3);
    shown.shapes.push_back(roundedPatch(patch, 6, Theme::tint(Theme::right, 0.11F)));
    put(page, shown,
        line.shownBeside ? QPointF(tick.right() + 10, baseline)
                         : QPointF(boxLeft + 10, box.bottom() + 4 - patch.top()));
    if (line.somethingAlong)
        put(page, setGlyphs("(b) The next column", Face::Text, 17, Theme::ink),
            {tick.right() + 30, baseline});
    return page;
}

// Room is the line's width after its question, and the gap after a question, up to the page's edge or the
// next thing along the line, and the gap between columns: there the boxes, the cross and the right answer
// fit side by side.
TEST(ShownAnswers, TheAuditFindsARightAnswerUnderItsBoxesWhereTheLineHasRoom) {
    startOffScreen();
    const QString shortQuestion = "What is the interior angle sum of an 8-sided polygon?";
    const QString longQuestion =
        "A regular polygon has an exterior angle of 25.7 degrees to 1dp, so how many sides has it got?";
    const QString longAnswer = "6x\u00B2 + 76x + 224 or 224 + 76x + 6x\u00B2";
    for (const Line& line : {
             Line{"under, with room to spare", shortQuestion, "1080", false, false, false, true},
             {"beside", shortQuestion, "1080", true},
             {"under, with room only if the question stood above", longQuestion, longAnswer},
             {"under, on a line of its own", longQuestion, longAnswer, false, true, false, true},
             {"under, with another column along the line", shortQuestion, "1080", false, false, true},
         }) {
        const std::string faults = answersUnderTheirBoxes(pageOf(line)).join('\n').toStdString();
        if (line.isFault)
            EXPECT_THAT(faults, testing::ContainsRegex(
                                    "^the right answer to \\(a\\) stands under its boxes, with [0-9]+ px of "
                                    "its line to spare$"))
                << line.what;
        else
            EXPECT_THAT(faults, testing::IsEmpty()) << line.what;
    }
}

// Where a right answer fell under its boxes, as the column of answers stood too far right for it: an 8- or
// a 10-sided polygon's angle sum, the perimeter beside a rectangle, and a formula after "x =".
TEST(ShownAnswers, StandBesideTheirBoxesOnThePagesWhereTheyFellUnder) {
    startOffScreen();
    struct Case {
        const char* name;
        int seed;
    };
    for (const Case& test : {Case{"H3.1", 1},
                             {"H3.1", 23},
                             {"F3.4", 1},
                             {"F3.4", 23},
                             {"H3.13", 1},
                             {"F2.13", 1},
                             {"F2.13", 7}}) {
        Draw draw(test.seed);
        const Sheet sheet = setQuestionAlone(inspect::questionCalled(test.name), draw);
        const Marking allWrong = sheet.mark({});
        const Drawing page = layOutQuestion({&sheet, Theme::brand, &allWrong}, Theme::page.size());
        EXPECT_THAT(answersUnderTheirBoxes(page), testing::IsEmpty()) << test.name << " --seed " << test.seed;
    }
}

}  // namespace
}  // namespace tickmark::typeset
