#include <gmock/gmock.h>

#include "app/application.h"
#include "ui/typeset/layout.h"

namespace tickmark::typeset {
namespace {

class ReadingOrder : public testing::Test {
protected:
    void SetUp() override { startOffScreen(); }

    const Drawing& laidOut(const Sheet& sheet) {
        page_ = layOutQuestion({&sheet, Qt::black}, {904, 560});
        return page_;
    }

    // Where the control of that name, or the first text that reads with these words, stands.
    QRectF find(const QString& name) const {
        for (const Control& control : page_.controls) {
            if (control.name == name) return control.bounds;
        }
        for (const Control& control : page_.controls) {
            if (control.name.isEmpty() && control.description.contains(name)) return control.bounds;
        }
        ADD_FAILURE() << name.toStdString() << " is not on the page";
        return {};
    }

    Drawing page_;
};

TEST_F(ReadingOrder, AHeadingStandsAboveAllTheLinesThatItHeads) {
    // Its lines run on from the first column into the second.
    Sheet sheet(1);
    sheet.columns();
    sheet.part(firstSkill, "One").answer(box("a", 1));
    sheet.heading("Work these out.");
    for (const char* name : {"b", "c"}) sheet.part(firstSkill, "Two").answer(box(name, 2));
    sheet.nextColumn();
    for (const char* name : {"d", "e"}) sheet.part(firstSkill, "Three").answer(box(name, 3));
    laidOut(sheet);

    const QRectF heading = find("Work these out.");
    EXPECT_LT(find("a").bottom(), heading.top());
    for (const char* name : {"b", "c", "d", "e"}) EXPECT_GT(find(name).top(), heading.bottom()) << name;
    // In reading order, down one column, where they fit, rather than in two that would also read across.
    EXPECT_LT(find("b").top(), find("c").top());
    EXPECT_LT(find("c").top(), find("d").top());
    EXPECT_LT(find("d").top(), find("e").top());
}

TEST_F(ReadingOrder, TheBoxesOfAPageShareOneColumn) {
    Sheet sheet(1);
    sheet.heading("Sums");
    sheet.part(firstSkill, "$12 =$").answer(box("sum", 12));
    sheet.part(firstSkill, "$123 + 456 =$").answer(box("longer sum", 579));
    sheet.heading("Costs");
    sheet.part(firstSkill, "What does the journey cost, in pounds?").answer("£{}", box("pounds", 9));
    sheet.part(firstSkill, "Why?").answer(box("why", 1));
    // Too long for its line beside a box: it wraps, and its box joins the others.
    sheet
        .part(firstSkill,
              "A regular polygon has an exterior angle of 32.7 degrees to one decimal place, which is a "
              "very long way of saying it. How many sides does it have?")
        .answer(box("sides", 11));
    // In a column of its own, further on, where its prompt ends right of the others.
    sheet.columns();
    sheet.text("Some words that fill the first column.");
    sheet.nextColumn();
    sheet.part(firstSkill, "Which letter is alternate to angle $c$?").answer(box("letter", 1));
    laidOut(sheet);

    const qreal column = find("letter").left();
    for (const char* name : {"sum", "longer sum", "why", "sides"})
        EXPECT_EQ(find(name).left(), column) << name;
    // A pound sign stands before the column of boxes, not in it.
    EXPECT_EQ(find("pounds").left(), column);
    // An expression starts straight after its letter, however far its box stands.
    EXPECT_EQ(find("12 equals").left(), find("456 equals").left());
    EXPECT_LT(find("Why?").right(), column - 100);
    EXPECT_GT(find("sides").top(), find("A regular polygon").top());
}

TEST_F(ReadingOrder, AnAnswerTooWideForTheColumnKeepsItsOwnPlace) {
    Sheet sheet(1);
    sheet.part(firstSkill, "Write down the longest number that you know of, in full, with all of its digits.")
        .answer(box("long", 1).wide(60));
    sheet.part(firstSkill, "$2 + 2 =$").answer(box("four", 4));
    sheet.part(firstSkill, "$3 + 3 =$").answer(box("six", 6));
    laidOut(sheet);

    EXPECT_EQ(find("four").left(), find("six").left());
    EXPECT_GT(find("long").top(), find("Write down the longest").top());
    EXPECT_LT(find("long").left(), find("four").left());
}

TEST_F(ReadingOrder, TablesWithTheSameHeadingsShareTheirColumns) {
    Sheet sheet(1);
    sheet.table({{"Step", "Result"}, {"Start", "1"}});
    sheet.table({{"Step", "Result"}, {"Add a great deal more", "1000000"}});
    laidOut(sheet);

    // The second column's cells, each read with its heading, stand centred at one place.
    std::vector<QRectF> results;
    for (const Control& control : page_.controls) {
        if (control.description.startsWith("Result: ")) results.push_back(control.bounds);
    }
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].center().x(), results[1].center().x());
}

}  // namespace
}  // namespace tickmark::typeset
