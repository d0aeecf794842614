// A box's name reads as the page does: its part's letter, its question or cell, its place, and its unit.
#include <gmock/gmock.h>

#include "app/application.h"
#include "ui/typeset/layout.h"

// GoogleTest looks for PrintTo in the namespace of the type it prints, and QString's is the global
// one, so this stands outside tickmark.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tickmark::typeset {
namespace {

// Names come in the order of the layout's controls, so the ElementsAre checks below test the order
// of the boxes as well as their words.
QStringList boxNames(const Sheet& sheet) {
    QStringList names;
    for (const Control& control : layOutQuestion({&sheet, Qt::black}, {904, 560}).controls) {
        if (control.kind == Control::Kind::Box) names << control.description;
    }
    return names;
}

TEST(BoxNames, SayTheirPartPlaceAndUnit) {
    startOffScreen();
    Sheet sheet(1);
    sheet.part(firstSkill, "Work out its area.").answer("{} cm²", box("area", 12));
    // None of these boxes is given a name: each takes it from its place, before the fraction, on
    // top or underneath.
    sheet.part(firstSkill, "Write 7/2 as a mixed number.")
        .answer("${} frac({}, {})$", box("whole", 3), box("top", 1), box("bottom", 2));
    // Each box is named by the maths just before it, so the second is "y equals", without the
    // comma that parts the two.
    sheet.part(firstSkill, "Solve the equations.").answer("$x =$ {}, $y =$ {}", box("x", 1), box("y", 2));
    sheet.part(firstSkill, "Where is the midpoint?").answer("$({}, {})$", box("across", 1), box("up", 2));
    // A name given by called is used in place of one worked out from the line, and starts with a
    // capital: "stem" becomes "Stem".
    sheet.part(firstSkill, "Write a key.")
        .answer("{} | {} means {}", box("stem", 3).called("stem"), box("leaf", 4).called("leaf"),
                box("value", 34).called("value"));
    // The word before a box names it and the unit after it follows, so "Sand {} kg" gives "Sand,
    // followed by kilograms". The question's own "10 kg" is read out in full too.
    sheet.part(firstSkill, "Share 10 kg.")
        .answer("Sand {} kg Cement {} kg", box("sand", 4), box("cement", 6));
    sheet.part(firstSkill, "Simplify $sqrt(12)$.").answer("${} sqrt({})$", box("times", 2), box("root", 3));
    // Only the first box is given a name; the second is "Power" because it stands in the exponent.
    sheet.part(firstSkill, "Write 5000 in standard form.")
        .answer("${} × 10^{}$", box("mantissa", 5).called("the number before times 10"), box("power", 3));
    sheet.part(firstSkill, "Write the ratio $1 : m$.")
        .answer("${} : {}$", box("one", 1).called("the first number"), box("m", 2).called("the number m"));
    // The maths is shared out between the boxes: what stands before the first names it, and what
    // lies between the two, ")^2 =", names the second as "Close bracket all squared equals".
    sheet.part(firstSkill, "Complete the square.")
        .answer("$(x - {})^2 = {}$", box("half", 3), box("rest", 13));

    // The first part's letter is expected as "(a-)" and the others bare. U+2063 is Unicode's
    // invisible separator: it shows nothing, but a name without it would not match.
    EXPECT_THAT(
        boxNames(sheet),
        testing::ElementsAre(
            "(a-) Work out its area. Followed by square centimetres",
            "(b) Write 7/2 as a mixed number. Whole number", "(b) Write 7/2 as a mixed number. Numerator",
            "(b) Write 7/2 as a mixed number. Denominator", "(c) Solve the equations. \u2063x equals",
            "(c) Solve the equations. \u2063y equals", "(d) Where is the midpoint? First of the pair",
            "(d) Where is the midpoint? Second of the pair", "(e) Write a key. Stem", "(e) Write a key. Leaf",
            "(e) Write a key. Value", "(f) Share 10 kilograms. Sand, followed by kilograms",
            "(f) Share 10 kilograms. Cement, followed by kilograms",
            "(g) Simplify the square root of 12. Number before the root",
            "(g) Simplify the square root of 12. Number under the root",
            "(h) Write 5000 in standard form. The number before times 10",
            "(h) Write 5000 in standard form. Power", "(i) Write the ratio 1 to m. The first number",
            "(i) Write the ratio 1 to m. The number m", "(j) Complete the square. Open bracket x minus",
            "(j) Complete the square. Close bracket all squared equals"));
}

TEST(BoxNames, InATableSayTheirRowColumnAndTheLetterThatAsksForThem) {
    startOffScreen();
    Sheet sheet(1);
    sheet.task("Complete the table.");
    sheet.table({{"", "History", "Total"}, {"Boys", box("boys", 5), "9"}, {"Girls", "3", box("total", 7)}},
                Table::Look::TwoWay);
    // Gives the boxes already in the table to a part, so both share the letter a, and the next
    // part is b.
    sheet.placedPart(firstSkill, {box("boys", 5), box("total", 7)});
    sheet.part(firstSkill, "How many boys prefer history?").number("more", 5);
    // A box that stands for its row's first cell is named by the next cell.
    sheet.task("Complete this table too.");
    sheet.table({{"$x$", "$y$"}, {"2", "6"}, {box("x", 3), "9"}});
    sheet.placedPart(firstSkill, {box("x", 3)});
    // Lines side by side, each over its own table in the band below.
    sheet.columns();
    sheet.task("Fill in $y$.");
    sheet.nextColumn();
    sheet.task("Fill in $z$.");
    // Starts a second band, so that each table stands under the line that asks for it.
    sheet.columns();
    sheet.table({{"$x$", "$y$"}, {"1", box("y", 2)}, {"2", "4"}});
    sheet.nextColumn();
    sheet.table({{"$x$", "$z$"}, {"1", box("z", 1)}, {"2", "4"}});
    // Letters follow the order of these calls: the box for y gets (d) and the one for z gets (e).
    sheet.placedPart(firstSkill, {box("y", 2)});
    sheet.placedPart(firstSkill, {box("z", 1)});

    // The two-way table names a box by its bare headings, as in "Girls, Total". A plain one gives
    // the row's known value first: in the row that starts with 1, the box under y is "x is 1, y".
    EXPECT_THAT(boxNames(sheet), testing::ElementsAre("(a-) Boys, History", "(a-) Girls, Total",
                                                      "(b) How many boys prefer history?", "(c) y is 9, x",
                                                      "(d) x is 1, y", "(e) x is 1, z"));
    QStringList readings;
    for (const Control& control : layOutQuestion({&sheet, Qt::black}, {904, 560}).controls) {
        if (control.kind == Control::Kind::Reading) readings << control.description;
    }
    // A cell with no box is read as its row, column and value: the 9 in the Boys row gives "Boys,
    // Total: 9". IsSupersetOf lets the sheet have other readings besides these.
    EXPECT_THAT(readings, testing::IsSupersetOf({"Boys, Total: 9", "Girls, History: 3",
                                                 "(a-) Complete the table.", "x is 2, y: 6"}));
    // The 9 that names its row's box is said by the box, before it is filled in, and not again alone after
    // it.
    EXPECT_TRUE(std::ranges::none_of(readings, [](const QString& words) { return words.endsWith("y: 9"); }));
}

}  // namespace
}  // namespace tickmark::typeset
