// Complete a two-way table, then read a difference and a fraction from it.
#include <algorithm>

#include "sheet/rules.h"
#include "units/common/data_handling.h"

namespace tickmark {

void twoWayTable(Sheet& sheet, Draw& draw) {
    const int boysHistory = draw.integer(5, 30);
    const int boysGeography = draw.integer(5, 30);
    const int girlsHistory = draw.integer(5, 30);
    const int girlsGeography = draw.integer(5, 30);
    const int boys = boysHistory + boysGeography;
    const int girls = girlsHistory + girlsGeography;
    const int history = boysHistory + girlsHistory;
    const int geography = boysGeography + girlsGeography;
    const int students = boys + girls;

    // The page shows the boys' geography, the girls' history, the geography total and the students in all.
    // A cell fits in what the page leaves for it: in its column beside the page's cell there, in what the
    // other column leaves of the students, and in its row beside the page's cell there, in what the other
    // row's page cell leaves.
    const Quantity boysHistoryCell = Quantity::countWithin(
        std::min(students - geography - girlsHistory, students - girlsHistory - boysGeography));
    const Quantity girlsGeographyCell =
        Quantity::countWithin(std::min(geography - boysGeography, students - girlsHistory - boysGeography));
    const auto missing = [&sheet](int number, int value) {
        return markedCell(sheet, firstSkill, box(numbered("twtinput", number), value).wide(3));
    };
    // A line's total also follows from the student's own cell in it, so that a slip in the cell costs only
    // its own mark.
    const auto totalOf = [&sheet](int number, int value, const char* ownCell, const Quantity& cell,
                                  int pageCell) {
        const Box total = box(numbered("twtinput", number), value).wide(3);
        sheet.placedPart(firstSkill, {total}).followingThrough([=](const Earlier& earlier) {
            return earlier.own(total.name) == earlier.as(cell, ownCell) + pageCell;
        });
        return Markup(total);
    };
    sheet.text("Below is a two-way table showing the subject preferences of {} students.", students);
    sheet.task("Complete the two-way table.");
    sheet.table({{"", "History", "Geography", "Total"},
                 {"Boys", missing(1, boysHistory), boysGeography,
                  totalOf(2, boys, "twtinput1", boysHistoryCell, boysGeography)},
                 {"Girls", girlsHistory, missing(3, girlsGeography),
                  totalOf(4, girls, "twtinput3", girlsGeographyCell, girlsHistory)},
                 {"Total", totalOf(5, history, "twtinput1", boysHistoryCell, girlsHistory), geography,
                  missing(6, students)}},
                Table::Look::TwoWay);

    // A total holds the page's cell in its line, and leaves room among the students for what the page shows
    // in the line beside it: the history total leaves the whole geography column.
    const Quantity boysTotal = Quantity::countBetween(boysGeography, students - girlsHistory);
    const Quantity girlsTotal = Quantity::countBetween(girlsHistory, students - boysGeography);
    const Quantity historyTotal = Quantity::countBetween(girlsHistory, students - geography);
    sheet.part(firstSkill, "What is the difference between the number of boys and the number of girls?")
        .number("twtinput7", std::abs(boys - girls))
        .followingThrough([=](const Earlier& earlier) {
            return earlier.own("twtinput7") ==
                   (earlier.as(boysTotal, "twtinput2") - earlier.as(girlsTotal, "twtinput4")).abs();
        });
    // The student's own cell over her own column total, which together leave room in that total for the
    // page's girls for history: 20 over a history total of 20 is no fraction of a column that shows 19 girls.
    // The two totals of the difference have no cell of the page between them, the students in all being a
    // box of the student's own, so each is judged alone.
    sheet.part(firstSkill, "What fraction **of the students who prefer history** are boys?")
        .fractionOfCounts("twtinput8", "twtinput9", {boysHistory, history})
        .followingThroughFraction(
            [=](const Earlier& earlier) {
                return Fraction{earlier.as(boysHistoryCell, "twtinput1"),
                                earlier.as(historyTotal, "twtinput5")};
            },
            girlsHistory);
}

}  // namespace tickmark
