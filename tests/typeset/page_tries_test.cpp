// A page tries spacings until one fits. It keeps its figures as set from one try to the next, but hands back
// none set for another spacing: a box in a figure takes the size of the spacing tried, and a figure stands on
// the line of text round it. A try stops once the page is too tall, but not the last, which is shown whole.
#include <gmock/gmock.h>

#include "app/application.h"
#include "ui/theme.h"
#include "ui/typeset/layout.h"
#include "ui/typeset/setters.h"

namespace tickmark::typeset {
namespace {

constexpr Spacing roomy{17, 34, 36, 12};
constexpr Spacing shorter{17, 17, 32, 6};  // the same size of text, and lower boxes
constexpr Spacing tight{15, 5, 26, 2.5};

Context contextAt(const Page& page, Spacing spacing) {
    return {.page = &page, .spacing = spacing, .size = spacing.fontSize, .colour = Theme::ink};
}

QSizeF boxIn(const Drawing& figure) {
    const auto box = std::ranges::find(figure.controls, Control::Kind::Box, &Control::kind);
    return box == figure.controls.end() ? QSizeF() : box->bounds.size();
}

TEST(FigureMemo, SetsABoxInAFigureToEachSpacingTried) {
    startOffScreen();
    struct Case {
        const char* where;
        bool inCaption;
    };
    for (const auto& [where, inCaption] : {Case{"in its caption", true}, Case{"in a label", false}}) {
        Figure figure("A line");
        figure.fit(200, 200).line({0, 0}, {2, 2});
        figure.label({2, 0}, "$x$", towards::right);
        if (inCaption)
            figure.caption = "P: [p]";
        else
            figure.label({0, 2}, "[p]", towards::left);
        Sheet sheet(1);
        sheet.placedPart(firstSkill, {box("p", 1)});
        const Page page{&sheet, Qt::black};
        FigureMemo memo;
        // Five characters' room at the spacing's size, and 16 pixels more; the spacing's height.
        EXPECT_EQ(boxIn(memo.set(figure, contextAt(page, roomy))), QSizeF(69, 36)) << where;
        EXPECT_EQ(boxIn(memo.set(figure, contextAt(page, shorter))), QSizeF(69, 32)) << where;
        EXPECT_EQ(boxIn(memo.set(figure, contextAt(page, tight))), QSizeF(63, 26)) << where;
    }
}

TEST(FigureMemo, StandsAFigureOnTheTextRoundItAtEachSize) {
    startOffScreen();
    Figure figure("A line");
    figure.fit(200, 160).line({0, 0}, {2, 2});
    figure.label({2, 0}, "$x$", towards::right);
    figure.caption = "A line";
    Sheet sheet(1);
    const Page page{&sheet, Qt::black};
    FigureMemo memo;
    for (const Spacing spacing : {roomy, tight, roomy}) {
        const Drawing alone = setFigure(figure, contextAt(page, spacing));
        const Drawing kept = memo.set(figure, contextAt(page, spacing));
        EXPECT_EQ(kept.bounds(), alone.bounds()) << spacing.fontSize;
        ASSERT_EQ(kept.glyphs.size(), alone.glyphs.size());
        for (std::size_t index = 0; index < kept.glyphs.size(); ++index)
            EXPECT_EQ(kept.glyphs[index].at, alone.glyphs[index].at) << kept.glyphs[index].text.toStdString();
    }
}

TEST(PageTries, ShowAPageThatFitsAtNoSpacingWhole) {
    startOffScreen();
    constexpr int lines = 30;
    Sheet sheet(1);
    for (int line = 1; line <= lines; ++line) {
        sheet.fullWidth();  // a band each, after any of which a try could stop
        sheet.part(firstSkill, "Work out {} + {}.", line, line)
            .answer("{}", box("sum" + std::to_string(line), 2 * line));
    }
    const Drawing page = layOutQuestion({&sheet, Qt::black}, {904, 560});
    EXPECT_EQ(std::ranges::count(page.controls, Control::Kind::Box, &Control::kind), lines);
    EXPECT_THAT(page.faults.join('\n').toStdString(), testing::HasSubstr("too short"));
}

}  // namespace
}  // namespace tickmark::typeset
