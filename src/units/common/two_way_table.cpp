// Complete a two-way table, then read a difference and a fraction from it.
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

    const auto missing = [&sheet](int number, int value) {
        return markedCell(sheet, firstSkill, box(numbered("twtinput", number), value).wide(3));
    };
    sheet.text("Below is a two-way table showing the subject preferences of {} students.", boys + girls);
    sheet.task("Complete the two-way table.");
    sheet.table({{"", "History", "Geography", "Total"},
                 {"Boys", missing(1, boysHistory), boysGeography, missing(2, boys)},
                 {"Girls", girlsHistory, missing(3, girlsGeography), missing(4, girls)},
                 {"Total", missing(5, history), boysGeography + girlsGeography, missing(6, boys + girls)}},
                Table::Look::TwoWay);

    // A total holds the cell that the page shows in its row or column, and is at most the number of students.
    const auto totalHolding = [&](int shown) { return Quantity::countBetween(shown, boys + girls); };
    sheet.part(firstSkill, "What is the difference between the number of boys and the number of girls?")
        .number("twtinput7", std::abs(boys - girls))
        .followingThrough([boysTotal = totalHolding(boysGeography),
                           girlsTotal = totalHolding(girlsHistory)](const Earlier& earlier) {
            return earlier.own("twtinput7") ==
                   (earlier.as(boysTotal, "twtinput2") - earlier.as(girlsTotal, "twtinput4")).abs();
        });
    sheet.part(firstSkill, "What fraction **of the students who prefer history** are boys?")
        .fractionOfCounts("twtinput8", "twtinput9", {boysHistory, history})
        .followingThroughFraction([historyTotal = totalHolding(girlsHistory)](const Earlier& earlier) {
            const Number ownHistory = earlier.as(historyTotal, "twtinput5");
            return Fraction{earlier.as(Quantity::countWithin(ownHistory), "twtinput1"), ownHistory};
        });
}

}  // namespace tickmark
