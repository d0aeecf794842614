// Put nine numbers into an ordered stem-and-leaf diagram, then give their mode, median and range.
#include "units/common/data_handling.h"
#include "units/common/wording.h"

namespace tickmark {

void stemAndLeaf(Sheet& sheet, Draw& draw) {
    // The ranges do not overlap, so the times come out in order, and only the seventh is repeated.
    std::array<int, 9> times{};
    for (const int place : {0, 1, 2, 3, 4, 5, 7, 8}) {
        const int lowestLeaf = 1 + 3 * (place % 3);
        times[place] = 10 * (place / 3) + draw.integer(lowestLeaf, lowestLeaf + 2);
    }
    times[6] = times[7];

    sheet.text("Here are the times, in minutes, that nine students took to get to school.");
    sheet.display("{}", listOf({times[0], times[8], times[3], times[2], times[5], times[7], times[4],
                                times[1], times[6]}));

    sheet.columns({6, 5});
    Part& stems = sheet.part(firstSkill, "Fill in the stems, with the smallest at the top.");
    Part& leaves = sheet.part(firstSkill, "Fill in the leaves, to make an **ordered** diagram.");
    std::vector<std::vector<Markup>> rows;
    for (int stem = 0; stem < 3; ++stem) {
        const Box stemBox =
            box(numbered("sl", 1 + stem), stem).wide(2).describedAs(numbered("Stem of row ", stem + 1));
        stems.place(stemBox);
        rows.push_back({stemBox});
        for (int place = 3 * stem; place < 3 * stem + 3; ++place) {
            const Box leafBox = box(numbered("sl", 4 + place), times[place] % 10).wide(2);
            leaves.place(leafBox.describedAs(fmt::format("Row {}, leaf {}", stem + 1, place % 3 + 1)));
            rows.back().push_back(leafBox);
        }
    }
    sheet.table(rows, Table::Look::StemAndLeaves);
    // Any true key is right: a stem of tens and a leaf of one figure that make its time. "0 | 0 means 0" is
    // true whatever a stem stands for, so it is no key. The one shown is the last time in the diagram.
    const int keyed = times[8];
    sheet.part(firstSkill, "Write a key.")
        .answer("{} | {} means {}", box("sl13", keyed / 10).wide(2).called("stem, before the bar"),
                box("sl14", keyed % 10).wide(2).called("leaf, after the bar"),
                box("sl15", keyed).wide(3).called("the number that they mean"))
        .rightWhen([](const Answers& own) {
            const Number stem = own["sl13"];
            const Number leaf = own["sl14"];
            const bool isDigit = leaf.isWhole() && leaf >= 0 && leaf <= 9;
            return stem.isWhole() && stem >= 0 && isDigit && 10 * stem + leaf == own["sl15"] &&
                   own["sl15"] > 0;
        })
        .below();

    sheet.nextColumn();
    sheet.part(secondSkill, "Find the mode.").answer("{} minutes", box("sl16", times[7]).wide(3));
    sheet.part(secondSkill, "Find the median.").answer("{} minutes", box("sl17", times[4]).wide(3));
    sheet.part(secondSkill, "Find the range.").answer("{} minutes", box("sl18", times[8] - times[0]).wide(3));
}

}  // namespace tickmark
