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
    // Shared out in reading order: b and c down the first column, then d and e down the second.
    EXPECT_LT(find("b").top(), find("c").top());
    EXPECT_EQ(find("d").top(), find("b").top());
    EXPECT_EQ(find("e").top(), find("c").top());
    EXPECT_GT(find("d").left(), find("b").right());
}

TEST_F(ReadingOrder, BoxesLineUpBesideTheirOwnPrompts) {
    Sheet sheet(1);
    sheet.heading("Sums");
    sheet.part(firstSkill, "$12 =$").answer(box("sum", 12));
    sheet.part(firstSkill, "$123 + 456 =$").answer(box("longer sum", 579));
    sheet.heading("Costs");
    sheet.part(firstSkill, "What does the journey cost, in pounds?").answer("£{}", box("pounds", 9));
    sheet.part(firstSkill, "How far is the journey, in miles?").answer(box("miles", 5));
    sheet.heading("Reasons");
    sheet.part(firstSkill, "Why?").answer(box("why", 1));
    sheet.part(firstSkill, "Write the ratio of the three amounts in its simplest form, as 1 : m : n.")
        .answer(box("ratio", 1));
    laidOut(sheet);

    // Equals signs line up, so that each box stands as close to its own as the other does.
    EXPECT_EQ(find("sum").left(), find("longer sum").left());
    EXPECT_EQ(find("sum").left() - find("12 equals").right(),
              find("longer sum").left() - find("456 equals").right());
    // A pound sign stands before the column of boxes, not in it.
    EXPECT_EQ(find("pounds").left(), find("miles").left());
    // A prompt far shorter than the other keeps its box near.
    EXPECT_LT(find("why").left(), find("Why?").right() + 30);
    EXPECT_GT(find("ratio").left(), find("why").left() + 150);
}

TEST_F(ReadingOrder, TablesWithTheSameHeadingsShareTheirColumns) {
    Sheet sheet(1);
    sheet.table({{"Step", "Result"}, {"Start", "1"}});
    sheet.table({{"Step", "Result"}, {"Add a great deal more", "1000000"}});
    laidOut(sheet);

    std::vector<QRectF> headings;
    for (const Control& control : page_.controls) {
        if (control.description == "Step") headings.push_back(control.bounds);
    }
    ASSERT_EQ(headings.size(), 2U);
    EXPECT_EQ(headings[0].left(), headings[1].left());
}

}  // namespace
}  // namespace tickmark::typeset
