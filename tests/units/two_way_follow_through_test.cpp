// Over many tables of both tiers: one total, or the cell that the fraction reads, changed alone to every
// value from below nothing to beyond the students, is followed through exactly where the page's numbers allow
// it.
#include <gmock/gmock.h>

#include "inspect/contents.h"
#include "units/questions.h"

namespace tickmark {
namespace {

// The right table, read from the model answers. The page shows the boys' geography, the girls' history, the
// geography total and the number of students.
struct Table {
    explicit Table(const Answers& right)
        : boysHistory(*right["twtinput1"].toInt()),
          boys(*right["twtinput2"].toInt()),
          girls(*right["twtinput4"].toInt()),
          history(*right["twtinput5"].toInt()),
          students(*right["twtinput6"].toInt()) {}

    int boysGeography() const { return boys - boysHistory; }
    int girlsHistory() const { return history - boysHistory; }
    int geography() const { return students - history; }

    int boysHistory, boys, girls, history, students;
};

// The bounds that the page's numbers give, both ends counting.
bool isWithin(const Number& value, int lowest, int highest) {
    return value.isWhole() && value >= lowest && value <= highest;
}

const Part& partHolding(const Sheet& sheet, std::string_view box) {
    const auto holds = [&](const Part& part) {
        return std::ranges::any_of(part.boxes(), [&](const Box& each) { return each.name == box; });
    };
    return *std::ranges::find_if(sheet.parts(), holds);
}

class TwoWayTableSweep : public testing::TestWithParam<const char*> {};

TEST_P(TwoWayTableSweep, FollowsEachChangedValueExactlyWhereThePageAllowsIt) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Draw draw(seed);
        const Sheet sheet = setQuestionAlone(inspect::questionCalled(GetParam()), draw);
        const Answers right = sheet.modelAnswers();
        const Table table(right);
        const Part& difference = partHolding(sheet, "twtinput7");
        const Part& fraction = partHolding(sheet, "twtinput8");
        const Number trueDifference = std::abs(table.boys - table.girls);

        const auto judged = [&](const Part& part, std::map<std::string, std::string> changes) {
            Answers answers = right;
            for (auto& [box, text] : changes) answers.typed[box] = text;
            return part.judge(answers);
        };
        // Both terms doubled, so that a half is typed as a whole number over another.
        const auto asFraction = [](const Number& top, const Number& bottom) {
            return std::map<std::string, std::string>{{"twtinput8", (2 * top).text()},
                                                      {"twtinput9", (2 * bottom).text()}};
        };

        // A boys' total holds the page's boys for geography, and leaves room for its girls for history; the
        // girls' total the other way about. Each is changed with the other total right.
        const std::array totals{std::tuple{"twtinput2", table.boysGeography(),
                                           table.students - table.girlsHistory(), table.girls},
                                std::tuple{"twtinput4", table.girlsHistory(),
                                           table.students - table.boysGeography(), table.boys}};

        for (int whole = -2; whole <= table.students + 2; ++whole) {
            for (const Number& value : {Number(whole), Number(2 * whole + 1, 2)}) {
                SCOPED_TRACE(fmt::format("{} at seed {}, a changed value of {}", GetParam(), seed, value));
                // Followed within its bounds, and right anyway where the difference is the true one.
                for (const auto& [box, lowest, highest, other] : totals) {
                    const Number given = (value - other).abs();
                    EXPECT_EQ(judged(difference, {{box, value.text()}, {"twtinput7", given.text()}}).right,
                              isWithin(value, lowest, highest) || given == trueDifference)
                        << box;
                }

                // The boys for history fit in the column beside the page's girls, and in the row beside its
                // boys for geography.
                auto cell = asFraction(value, table.history);
                cell["twtinput1"] = value.text();
                EXPECT_EQ(judged(fraction, cell).right, isWithin(value, 0, table.boysHistory)) << "the cell";

                // A history total holds the page's girls and leaves room for the geography column. Carried
                // into the cell, it is followed. Under the right cell, only the right total holds that cell
                // beside the page's girls, since the page leaves the cell no more room.
                const bool columnIsPossible =
                    isWithin(value, table.girlsHistory(), table.students - table.geography());
                const Number carried = value - table.girlsHistory();
                auto column = asFraction(carried, value);
                column["twtinput1"] = carried.text();
                column["twtinput5"] = value.text();
                EXPECT_EQ(judged(fraction, column).right, columnIsPossible)
                    << "the history total, carried into the cell";
                auto underRightCell = asFraction(table.boysHistory, value);
                underRightCell["twtinput5"] = value.text();
                EXPECT_EQ(judged(fraction, underRightCell).right, value == table.history)
                    << "the history total under the right cell";

                // A wrong fraction shows the true one, whatever it follows from.
                column["twtinput8"] = column["twtinput9"] = "1";
                EXPECT_EQ(plainText(judged(fraction, column).shown),
                          fmt::format("{}/{}", table.boysHistory, table.history));
            }
        }
    }
}

// The cell and the history total changed together, each from one below its range to one above: the fraction
// of the two is followed exactly where each is possible alone and the cell, with the page's girls for history
// beside it, fits within the total.
TEST_P(TwoWayTableSweep, FollowsACellAndItsColumnTogetherWhereTheyFitBesideThePagesCell) {
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Draw draw(seed);
        const Sheet sheet = setQuestionAlone(inspect::questionCalled(GetParam()), draw);
        const Answers right = sheet.modelAnswers();
        const Table table(right);
        const Part& fraction = partHolding(sheet, "twtinput8");
        for (int cell = -1; cell <= table.boysHistory + 1; ++cell) {
            for (int total = table.girlsHistory() - 1; total <= table.history + 1; ++total) {
                SCOPED_TRACE(fmt::format("{} at seed {}: {} boys over a history total of {}, beside {} girls",
                                         GetParam(), seed, cell, total, table.girlsHistory()));
                Answers answers = right;
                answers.typed["twtinput1"] = answers.typed["twtinput8"] = std::to_string(cell);
                answers.typed["twtinput5"] = answers.typed["twtinput9"] = std::to_string(total);
                const bool followed = isWithin(cell, 0, table.boysHistory) &&
                                      isWithin(total, table.girlsHistory(), table.history) &&
                                      cell + table.girlsHistory() <= total;
                const bool isTrue = cell * table.history == table.boysHistory * total && total > 0;
                EXPECT_EQ(fraction.judge(answers).right, followed || isTrue);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothTiers, TwoWayTableSweep, testing::Values("H1.1", "F1.6"),
                         [](const auto& question) { return std::string(question.param).replace(2, 1, "_"); });

}  // namespace
}  // namespace tickmark
