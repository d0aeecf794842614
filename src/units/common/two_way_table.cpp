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

    const auto missing = [&sheet](int number, int value) {
        return markedCell(sheet, firstSkill, box(numbered("twtinput", number), value).wide(3));
    };
    sheet.text("Below is a two-way table showing the subject preferences of {} students.", students);
    sheet.task("Complete the two-way table.");
    sheet.table({{"", "History", "Geography", "Total"},
                 {"Boys", missing(1, boysHistory), boysGeography, missing(2, boys)},
                 {"Girls", girlsHistory, missing(3, girlsGeography), missing(4, girls)},
                 {"Total", missing(5, history), geography, missing(6, students)}},
                Table::Look::TwoWay);

    // The page shows the boys' geography, the girls' history, the geography total and the students in all.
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
    // The boys who prefer history fit in what the page leaves for them: in their column beside the girls for
    // history, in what the geography column leaves of the students, and in their row beside the boys for
    // geography, in what the girls for history leave. The fraction of the student's own cell over their own
    // column total must then be a fraction of counts, which followingThroughFraction holds it to.
    const Quantity boysHistoryCell = Quantity::countWithin(
        std::min(students - geography - girlsHistory, students - girlsHistory - boysGeography));
    sheet.part(firstSkill, "What fraction **of the students who prefer history** are boys?")
        .fractionOfCounts("twtinput8", "twtinput9", {boysHistory, history})
        .followingThroughFraction([=](const Earlier& earlier) {
            return Fraction{earlier.as(boysHistoryCell, "twtinput1"), earlier.as(historyTotal, "twtinput5")};
        });
}

}  // namespace tickmark
