// Every rule that follows through from an earlier answer: a wrong value that the quantity can take is
// followed, and one that it cannot take is not, the part then crossed beside its true answer.
#include <gmock/gmock.h>

#include "inspect/contents.h"
#include "sheet/attempt.h"
#include "units/questions.h"

namespace tickmark {
namespace {

struct FollowedCase {
    const char* about;
    const char* question;
    std::vector<double> draws;
    // Separated by spaces, name=text, or the name of an option to press.
    std::string typed;
    // A box or an option of the part that follows through.
    std::string followed;
    bool ticked;
    // What stands beside a crossed part: the true answer, worked from the question's own values.
    std::string truth = "";
};

void PrintTo(const FollowedCase& next, std::ostream* out) {
    *out << next.question << ": " << next.about;
}

// Numbers are compared as numbers, so that the form of a shown decimal is left to the page.
bool showsTheSame(const std::string& shown, const std::string& truth) {
    const Number number = readNumber(shown);
    return number.exists() ? number == readNumber(truth) : shown == truth;
}

class FollowThrough : public testing::TestWithParam<FollowedCase> {};

TEST_P(FollowThrough, StartsOnlyFromAValueTheQuestionCouldHave) {
    const FollowedCase& next = GetParam();
    Draw draw = Draw::scripted(next.draws);
    Attempt attempt(setQuestionAlone(inspect::questionCalled(next.question), draw));
    draw.finish();
    std::istringstream words(next.typed);
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) {
            ASSERT_TRUE(attempt.press(word)) << word;
        } else {
            ASSERT_TRUE(attempt.type(word.substr(0, equals), word.substr(equals + 1))) << word;
        }
    }
    const Marking& marking = attempt.check();

    const auto& parts = attempt.sheet().parts();
    const auto holdsFollowed = [&](const Part& part) {
        return std::ranges::any_of(part.boxes(), [&](const Box& box) { return box.name == next.followed; }) ||
               std::ranges::any_of(part.offered(),
                                   [&](const Option& option) { return option.name == next.followed; });
    };
    const auto part = std::ranges::find_if(parts, holdsFollowed);
    ASSERT_NE(part, parts.end());
    const Verdict& verdict = marking.verdicts.at(static_cast<std::size_t>(part - parts.begin()));
    EXPECT_EQ(verdict.right, next.ticked);
    if (next.ticked || !part->offered().empty()) return;
    ASSERT_TRUE(verdict.reveals);
    if (part->correctsInPlace()) {
        const auto box = std::ranges::find(part->boxes(), next.followed, &Box::name);
        EXPECT_TRUE(showsTheSame(box->shown, next.truth)) << box->shown;
    } else {
        EXPECT_TRUE(showsTheSame(plainText(verdict.shown), next.truth)) << plainText(verdict.shown);
    }
}

// Boys 6 and 10, girls 12 and 9: 16 boys and 21 girls of 37 students, 18 of whom prefer history.
const std::vector<double> table{6, 10, 12, 9};
// A coin with heads 0.3, so tails 0.7, one of each 0.42 and at least one head 0.51; then one with heads 0.9,
// so tails 0.1, one of each 0.18 and at least one head 0.99.
const std::vector<double> coin{3};
const std::vector<double> biased{9};
// p = 5 and q = 12; then p = 9 and q = 11, whose quotient's upper bound is 9.5 ÷ 10.5 = 0.904…
const std::vector<double> bounds{5, 12};
const std::vector<double> quotient{9, 11};
// Classes 10-30, 30-40, 40-70 and 70-80 with frequencies 3, 5, 2 and 4: products 60, 175, 110 and 300, and a
// mean of 645 ÷ 14 = 46.07.
const std::vector<double> grouped{1, 2, 1, 3, 1, 3, 5, 2, 4};
// Sides (2x + 15) and (1x + 12): area 266 and perimeter 66 at x = 2. Then (x + 2)² = 24, so x = −2 ± 4.899.
const std::vector<double> rectangle{15, -2, 0, 0, 1, 12, 2, 10};
// Classes ending at 7000, 11000, 14000 and 17000 cm with frequencies 5, 5, 4 and 1: running totals 5, 10, 14
// and 15.
const std::vector<double> heights{3, 4, 4, 3, 3, 5, 5, 4, 0};
// Classes from 2000 to 10000 in steps of 2000. Ace Autos' frequencies 4, 4, 2 and 2 make a mean of 5333.33,
// and Best Motors' 2, 2, 4 and 4 one of 6666.67.
const std::vector<double> garages{2, 2, 2, 2, 2, 4, 4, 2, 2, 2, 4};
// A scale factor of 3.2 from sides of 6 and 7 cm, for B's 19.2 and 22.4 cm.
const std::vector<double> similar{6, 32, 7, 1};
// The line y = 4x + 2, whose perpendiculars have a gradient of −0.25.
const std::vector<double> line{3, 2, 1};
// Cheese 3, ham 4 and pepper 6 pizzas, so row 3 is the mode and 3/13 are cheese.
const std::vector<double> pizzas{2, 3, 4, 6};
// Bars 3, 5, 2 and 7: 17 students, 15/17 not by bus.
const std::vector<double> chart{3, 5, 2, 7};
// Bars 1, 1, 5 and 9: 16 students, 11/16 not by bus, and no total below 5 + 9 = 14 followed.
const std::vector<double> carBar{1, 1, 5, 9};
// x² − 2x − 15 = 0, whose solutions are −3 and 5; x² − 16 = 0, whose solutions are 4 and −4; and
// 2x² + 10x + 12 = 0, whose solutions are −2 and −3.
const std::vector<double> quadratics{3, -3, 3, -5, 4, 2, 3, 3, 0, 5, 2, 1, 7};

INSTANTIATE_TEST_SUITE_P(
    Rules, FollowThrough,
    testing::Values(
        // The page shows 10 boys for geography, 12 girls for history, 19 for geography and 37 students. The
        // boys' total lies from 10 to 37 - 12 = 25, the girls' from 12 to 37 - 10 = 27, and the history total
        // from 12 to 37 - 19 = 18.
        FollowedCase{"a boys' total two too many", "H1.1", table, "twtinput2=18 twtinput4=21 twtinput7=3",
                     "twtinput7", true},
        FollowedCase{"a girls' total one too few", "H1.1", table, "twtinput2=16 twtinput4=20 twtinput7=4",
                     "twtinput7", true},
        FollowedCase{"a slip in each total", "H1.1", table, "twtinput2=15 twtinput4=22 twtinput7=7",
                     "twtinput7", true},
        FollowedCase{"every boy the girls' history leaves", "H1.1", table,
                     "twtinput2=25 twtinput4=21 twtinput7=4", "twtinput7", true},
        FollowedCase{"more boys than the girls' history leaves", "H1.1", table,
                     "twtinput2=26 twtinput4=20 twtinput7=6", "twtinput7", false, "5"},
        FollowedCase{"every student a boy", "H1.1", table, "twtinput2=37 twtinput4=12 twtinput7=25",
                     "twtinput7", false, "5"},
        FollowedCase{"fewer boys than the table shows", "H1.1", table,
                     "twtinput2=9 twtinput4=21 twtinput7=12", "twtinput7", false, "5"},
        FollowedCase{"every girl the boys' geography leaves", "H1.1", table,
                     "twtinput2=16 twtinput4=27 twtinput7=11", "twtinput7", true},
        FollowedCase{"more girls than the boys' geography leaves", "H1.1", table,
                     "twtinput2=16 twtinput4=28 twtinput7=12", "twtinput7", false, "5"},
        FollowedCase{"fewer girls than the table shows", "H1.1", table,
                     "twtinput2=16 twtinput4=10 twtinput7=6", "twtinput7", false, "5"},
        FollowedCase{"totals that each take most of the students", "H1.1", table,
                     "twtinput2=30 twtinput4=30 twtinput7=0", "twtinput7", false, "5"},
        FollowedCase{"no boys and no girls", "H1.1", table, "twtinput2=0 twtinput4=0 twtinput7=0",
                     "twtinput7", false, "5"},
        FollowedCase{"more boys than students", "H1.1", table, "twtinput2=120 twtinput4=22 twtinput7=98",
                     "twtinput7", false, "5"},
        FollowedCase{"half a boy", "H1.1", table, "twtinput2=12.5 twtinput4=22 twtinput7=9.5", "twtinput7",
                     false, "5"},
        FollowedCase{"fewer than no boys", "H1.1", table, "twtinput2=-3 twtinput4=22 twtinput7=25",
                     "twtinput7", false, "5"},
        FollowedCase{"the twin's slip", "F1.6", table, "twtinput2=18 twtinput4=21 twtinput7=3", "twtinput7",
                     true},
        FollowedCase{"the twin's overflow", "F1.6", table, "twtinput2=27 twtinput4=21 twtinput7=6",
                     "twtinput7", false, "5"},
        // A total of a line from the student's own cell in it: the boys for history, 6, at most what the page
        // leaves them, and the girls for geography, 9, at most 19 - 10 in their column.
        FollowedCase{"a row's total from a slipped cell", "H1.1", table, "twtinput1=5 twtinput2=15",
                     "twtinput2", true},
        FollowedCase{"a column's total from a slipped cell", "F1.6", table, "twtinput1=4 twtinput5=16",
                     "twtinput5", true},
        FollowedCase{"the girls' total from a slipped cell", "H1.1", table, "twtinput3=8 twtinput4=20",
                     "twtinput4", true},
        FollowedCase{"a total from no boys for history", "H1.1", table, "twtinput1=0 twtinput2=10",
                     "twtinput2", true},
        FollowedCase{"a total from a cell above what the page leaves", "H1.1", table,
                     "twtinput1=7 twtinput2=17", "twtinput2", false, "16"},
        FollowedCase{"a total from more girls than their column leaves", "F1.6", table,
                     "twtinput3=10 twtinput4=22", "twtinput4", false, "21"},
        FollowedCase{"a total that does not add the student's cell", "H1.1", table,
                     "twtinput1=5 twtinput2=14", "twtinput2", false, "16"},
        // The boys who prefer history are at most what the page leaves for them: 37 - 19 - 12 = 6 in their
        // column, and 37 - 12 - 10 = 15 in their row, whatever the student's own totals. Their fraction of
        // the student's history total must be a fraction of counts, and the cell with the page's 12 girls
        // beside it must fit within that total.
        FollowedCase{"a slip in the cell", "H1.1", table, "twtinput1=5 twtinput5=18 twtinput8=5 twtinput9=18",
                     "twtinput8", true},
        FollowedCase{"a slip in the column, carried into the cell", "H1.1", table,
                     "twtinput1=5 twtinput5=17 twtinput8=5 twtinput9=17", "twtinput8", true},
        FollowedCase{"a wrong fraction after slips shows the true one", "H1.1", table,
                     "twtinput1=5 twtinput5=17 twtinput8=1 twtinput9=2", "twtinput8", false, "6/18"},
        FollowedCase{"the right cell over a column without room for the girls", "H1.1", table,
                     "twtinput1=6 twtinput5=17 twtinput8=6 twtinput9=17", "twtinput8", false, "6/18"},
        FollowedCase{"every one of the column a boy, beside the girls shown", "H1.1", table,
                     "twtinput1=6 twtinput5=6 twtinput8=6 twtinput9=6", "twtinput8", false, "6/18"},
        FollowedCase{"a slipped cell under the right column", "H1.1", table,
                     "twtinput1=4 twtinput5=18 twtinput8=4 twtinput9=18", "twtinput8", true},
        FollowedCase{"a slipped cell and the girls filling a slipped column", "H1.1", table,
                     "twtinput1=4 twtinput5=16 twtinput8=4 twtinput9=16", "twtinput8", true},
        FollowedCase{"a slipped cell and the girls overfilling a slipped column", "H1.1", table,
                     "twtinput1=4 twtinput5=15 twtinput8=4 twtinput9=15", "twtinput8", false, "6/18"},
        FollowedCase{"more boys than the page leaves, over a slipped column", "H1.1", table,
                     "twtinput1=7 twtinput5=17 twtinput8=7 twtinput9=17", "twtinput8", false, "6/18"},
        FollowedCase{"more boys than the column leaves", "H1.1", table,
                     "twtinput1=7 twtinput5=18 twtinput8=7 twtinput9=18", "twtinput8", false, "6/18"},
        FollowedCase{"a column larger than the geography leaves", "H1.1", table,
                     "twtinput1=7 twtinput5=19 twtinput8=7 twtinput9=19", "twtinput8", false, "6/18"},
        FollowedCase{"a column larger than the students", "H1.1", table,
                     "twtinput1=20 twtinput5=80 twtinput8=1 twtinput9=4", "twtinput8", false, "6/18"},
        FollowedCase{"the row's own slip leaves room", "H1.1", table,
                     "twtinput1=5 twtinput2=15 twtinput5=18 twtinput8=5 twtinput9=18", "twtinput8", true},
        FollowedCase{"a slipped row does not hold the cell back", "H1.1", table,
                     "twtinput1=6 twtinput2=14 twtinput5=18 twtinput8=6 twtinput9=18", "twtinput8", true},
        FollowedCase{"a row that could not be leaves the page's room", "H1.1", table,
                     "twtinput1=5 twtinput2=40 twtinput5=18 twtinput8=5 twtinput9=18", "twtinput8", true},
        FollowedCase{"half a boy in the column", "H1.1", table,
                     "twtinput1=2.5 twtinput5=18 twtinput8=5 twtinput9=36", "twtinput8", false, "6/18"},
        FollowedCase{"an empty column", "H1.1", table, "twtinput1=0 twtinput5=0 twtinput8=0 twtinput9=1",
                     "twtinput8", false, "6/18"},
        FollowedCase{"a column holding only the girls shown", "H1.1", table,
                     "twtinput1=0 twtinput5=12 twtinput8=0 twtinput9=12", "twtinput8", true},
        FollowedCase{"a column smaller than the girls shown", "H1.1", table,
                     "twtinput1=1 twtinput5=11 twtinput8=1 twtinput9=11", "twtinput8", false, "6/18"},
        FollowedCase{"a followed fraction below zero", "H1.1", table,
                     "twtinput1=5 twtinput5=18 twtinput8=-5 twtinput9=-18", "twtinput8", false, "6/18"},
        FollowedCase{"the twin's column", "F1.6", table, "twtinput1=5 twtinput5=17 twtinput8=5 twtinput9=17",
                     "twtinput8", true},
        FollowedCase{"the twin's right cell over a column without room for the girls", "F1.6", table,
                     "twtinput1=6 twtinput5=13 twtinput8=6 twtinput9=13", "twtinput8", false, "6/18"},
        FollowedCase{"the twin's slipped cell under a slipped column", "F1.6", table,
                     "twtinput1=1 twtinput5=13 twtinput8=1 twtinput9=13", "twtinput8", true},
        FollowedCase{"the twin's impossible column", "F1.6", table,
                     "twtinput1=61 twtinput5=69 twtinput8=65 twtinput9=67", "twtinput8", false, "6/18"},
        // The probability of tails, strictly between 0 and 1, and what follows from it where that is a
        // probability too. Tails that could not be are passed over for the tails that the tree draws.
        FollowedCase{"a slip in tails", "H1.3", coin, "probtree1=0.33 probtree2=0.198", "probtree2", true},
        FollowedCase{"heads copied as tails", "H1.3", coin, "probtree1=0.3 probtree2=0.18", "probtree2",
                     true},
        FollowedCase{"tails just above 0", "H1.3", coin, "probtree1=0.01 probtree3=0.9999", "probtree3",
                     true},
        FollowedCase{"tails just below 1", "H1.3", coin, "probtree1=0.99 probtree3=0.02", "probtree3", true},
        FollowedCase{"tails impossible", "H1.3", coin, "probtree1=0 probtree2=0", "probtree2", false, "0.42"},
        FollowedCase{"tails impossible, marked against the tree", "H1.3", coin, "probtree1=0 probtree3=0.51",
                     "probtree3", true},
        FollowedCase{"tails certain", "H1.3", coin, "probtree1=1 probtree3=0", "probtree3", false, "0.51"},
        FollowedCase{"tails certain beside twice heads", "H1.3", coin, "probtree1=1 probtree2=0.6",
                     "probtree2", false, "0.42"},
        FollowedCase{"tails above 1", "H1.3", coin, "probtree1=1.2 probtree2=0.72", "probtree2", false,
                     "0.42"},
        FollowedCase{"tails below 0", "H1.3", coin, "probtree1=-0.3 probtree3=0.91", "probtree3", false,
                     "0.51"},
        FollowedCase{"one of each from a slip", "H1.3", biased, "probtree1=0.5 probtree2=0.9", "probtree2",
                     true},
        FollowedCase{"one of each above 1", "H1.3", biased, "probtree1=0.9 probtree2=1.62", "probtree2",
                     false, "0.18"},
        FollowedCase{"tails left empty", "H1.3", coin, "probtree2=0 probtree3=1", "probtree3", false, "0.51"},
        // The bounds of p and q, each within the unit of rounding on its own side of the rounded value, and
        // not at it.
        FollowedCase{"bounds too near", "H1.17", bounds, "boundinput1=5.4 boundinput2=12.4 boundinput3=17.8",
                     "boundinput3", true},
        FollowedCase{"a whole unit up", "H1.17", bounds, "boundinput1=6 boundinput2=12.5 boundinput3=18.5",
                     "boundinput3", true},
        FollowedCase{"an upper bound at the rounded value", "H1.17", bounds,
                     "boundinput1=5 boundinput2=12.5 boundinput3=17.5", "boundinput3", false, "18"},
        FollowedCase{"a lower bound at the rounded value", "H1.17", bounds,
                     "boundinput7=4.5 boundinput8=12 boundinput9=16.5", "boundinput9", false, "16"},
        FollowedCase{"a product of the rounded values", "H1.17", bounds,
                     "boundinput1=5 boundinput2=12 boundinput5=60", "boundinput5", false, "68.8"},
        FollowedCase{"lower bounds too near", "H1.17", bounds,
                     "boundinput7=4.6 boundinput8=11.6 boundinput9=16.2", "boundinput9", true},
        FollowedCase{"a negative upper bound", "H1.17", bounds,
                     "boundinput1=-100 boundinput2=12.5 boundinput3=-87.5", "boundinput3", false, "18"},
        FollowedCase{"an upper bound far above", "H1.17", bounds,
                     "boundinput1=50 boundinput2=12.5 boundinput3=62.5", "boundinput3", false, "18"},
        FollowedCase{"swapped into the upper", "H1.17", bounds,
                     "boundinput1=4.5 boundinput7=5.5 boundinput2=12.5 boundinput3=17", "boundinput3", false,
                     "18"},
        FollowedCase{"swapped into the lower", "H1.17", bounds,
                     "boundinput1=4.5 boundinput7=5.5 boundinput8=11.5 boundinput9=17", "boundinput9", false,
                     "16"},
        FollowedCase{"zero lower bounds", "H1.17", bounds, "boundinput7=0 boundinput8=0 boundinput9=0",
                     "boundinput9", false, "16"},
        FollowedCase{"a negative lower bound", "H1.17", bounds,
                     "boundinput7=-4.5 boundinput8=11.5 boundinput9=7", "boundinput9", false, "16"},
        FollowedCase{"a difference from near bounds", "H1.17", bounds,
                     "boundinput1=5.4 boundinput8=11.6 boundinput4=-6.2", "boundinput4", true},
        FollowedCase{"a difference from a swapped q", "H1.17", bounds,
                     "boundinput1=5.5 boundinput8=12.5 boundinput4=-7", "boundinput4", false, "-6"},
        FollowedCase{"a product from near bounds", "H1.17", bounds,
                     "boundinput1=5.4 boundinput2=12.4 boundinput5=67.0", "boundinput5", true},
        FollowedCase{"a product from a negative bound", "H1.17", bounds,
                     "boundinput1=-5.5 boundinput2=12.5 boundinput5=-68.8", "boundinput5", false, "68.8"},
        FollowedCase{"a quotient from a unit out", "H1.17", quotient,
                     "boundinput1=10 boundinput8=10.5 boundinput6=1.0", "boundinput6", true},
        FollowedCase{"a quotient from a zero bound", "H1.17", quotient,
                     "boundinput1=9.5 boundinput8=0 boundinput6=0", "boundinput6", false, "0.9"},
        FollowedCase{"a quotient from a lower bound above q", "H1.17", quotient,
                     "boundinput1=9.5 boundinput8=11.5 boundinput6=0.8", "boundinput6", false, "0.9"},
        // Each midpoint inside its class, ends and all.
        FollowedCase{"the upper ends", "H1.10", grouped,
                     "ftinput1=30 ftinput2=40 ftinput3=70 ftinput4=80 ftinput5=90 ftinput6=200 ftinput7=140 "
                     "ftinput8=320",
                     "ftinput5", true},
        FollowedCase{"a right product beside a midpoint outside its class", "H1.10", grouped,
                     "ftinput1=200 ftinput2=31 ftinput3=55 ftinput4=75 ftinput5=60 ftinput6=155 ftinput7=110 "
                     "ftinput8=300",
                     "ftinput5", true},
        FollowedCase{"a right product beside a slipped midpoint", "H1.10", grouped,
                     "ftinput1=21 ftinput2=31 ftinput3=55 ftinput4=75 ftinput5=60 ftinput6=155 ftinput7=110 "
                     "ftinput8=300",
                     "ftinput5", true},
        FollowedCase{
            "a product from a midpoint outside its class", "H1.10", grouped,
            "ftinput1=200 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=600 ftinput6=175 ftinput7=110 "
            "ftinput8=300",
            "ftinput5", false, "60"},
        FollowedCase{"a mean from the lower ends", "H1.10", grouped,
                     "ftinput1=10 ftinput2=30 ftinput3=40 ftinput4=70 ftinput9=38.57", "ftinput9", true},
        FollowedCase{
            "a negative midpoint", "H1.10", grouped,
            "ftinput1=-20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=-60 ftinput6=175 ftinput7=110 "
            "ftinput8=300",
            "ftinput5", false, "60"},
        FollowedCase{"a midpoint far above", "H1.10", grouped,
                     "ftinput1=200 ftinput2=35 ftinput3=55 ftinput4=75 ftinput9=84.64", "ftinput9", false,
                     "46.07"},
        FollowedCase{"just below the class", "H1.10", grouped,
                     "ftinput1=9 ftinput2=35 ftinput3=55 ftinput4=75 ftinput9=43.71", "ftinput9", false,
                     "46.07"},
        FollowedCase{
            "zero everywhere", "H1.10", grouped,
            "ftinput1=0 ftinput2=0 ftinput3=0 ftinput4=0 ftinput5=0 ftinput6=0 ftinput7=0 ftinput8=0",
            "ftinput5", false, "60"},
        // Each product of the student's own could be its class's total, from its frequency times the lower
        // end to its frequency times the upper: 30 to 90 for the first class. The mean follows from such
        // products too, beside the right midpoints: 60 slipped to 80 makes a sum of 665, and 665 ÷ 14
        // = 47.50.
        FollowedCase{"a mean from a slipped product", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=80 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=47.50",
                     "ftinput9", true},
        FollowedCase{"a mean from a product at the lower end", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=30 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=43.93",
                     "ftinput9", true},
        FollowedCase{"a mean from a product at the upper end", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=90 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=48.21",
                     "ftinput9", true},
        FollowedCase{"a mean from a product just below its class", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=29 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=43.86",
                     "ftinput9", false, "46.07"},
        FollowedCase{"a mean from a product just above its class", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=91 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=48.29",
                     "ftinput9", false, "46.07"},
        // The second class holds 5 values from 30 to 40, so 150 to 200; the fourth 4 from 70 to 80.
        FollowedCase{"a mean from two slipped products", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=60 ftinput6=200 ftinput7=110 "
                     "ftinput8=280 ftinput9=46.43",
                     "ftinput9", true},
        FollowedCase{"a mean from a product that no class could hold", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=60 ftinput6=175 ftinput7=110 "
                     "ftinput8=3000 ftinput9=238.93",
                     "ftinput9", false, "46.07"},
        FollowedCase{"a mean from a product left empty", "H1.10", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=60 ftinput6=175 ftinput7=110 "
                     "ftinput9=24.64",
                     "ftinput9", false, "46.07"},
        FollowedCase{"the twin's mean from a slipped product", "F1.12", grouped,
                     "ftinput1=20 ftinput2=35 ftinput3=55 ftinput4=75 ftinput5=80 ftinput6=175 ftinput7=110 "
                     "ftinput8=300 ftinput9=47.5",
                     "ftinput9", true},
        FollowedCase{"the twin's ends", "F1.12", grouped,
                     "ftinput1=10 ftinput2=30 ftinput3=40 ftinput4=70 ftinput9=38.57", "ftinput9", true},
        FollowedCase{"the twin's zeros", "F1.12", grouped,
                     "ftinput1=0 ftinput2=0 ftinput3=0 ftinput4=0 ftinput9=0", "ftinput9", false, "46.07"},
        // The rectangle's area and perimeter at x = 2, which are more than nothing.
        FollowedCase{"an area after a slip", "H3.13", rectangle,
                     "alginput1=2 alginput2=40 alginput3=180 alginput4=268", "alginput4", true},
        FollowedCase{"an area of nothing", "H3.13", rectangle,
                     "alginput1=0 alginput2=0 alginput3=0 alginput4=0", "alginput4", false, "266"},
        FollowedCase{"a negative area", "H3.13", rectangle,
                     "alginput1=-10 alginput2=0 alginput3=20 alginput4=-20", "alginput4", false, "266"},
        FollowedCase{"a perimeter after a slip", "H3.13", rectangle, "alginput5=6 alginput6=50 alginput7=62",
                     "alginput7", true},
        FollowedCase{"a perimeter of nothing", "H3.13", rectangle, "alginput5=0 alginput6=0 alginput7=0",
                     "alginput7", false, "66"},
        FollowedCase{"a negative perimeter", "H3.13", rectangle, "alginput5=6 alginput6=-20 alginput7=-8",
                     "alginput7", false, "66"},
        // The completed square, which has two solutions only where it equals more than nothing.
        FollowedCase{"a square after a slip", "H3.13", rectangle, "alginput8=-3 alginput9=40 alginput10=3.32",
                     "alginput10", true},
        FollowedCase{"a square of nothing", "H3.13", rectangle, "alginput8=-2 alginput9=0 alginput11=-2",
                     "alginput11", false, "-6.90"},
        FollowedCase{"a negative square", "H3.13", rectangle, "alginput8=-2 alginput9=-24 alginput10=-2",
                     "alginput10", false, "2.90"},
        // Each running total also adds its frequency to the one above as the student wrote it, where that
        // counts at least its own row and leaves room for this one among the 15 buildings.
        FollowedCase{"a running total after a slip", "H1.11", heights,
                     "fpinput4=9 fpinput5=14000 fpinput6=13", "fpinput6", true},
        FollowedCase{"a slip carried to the last row", "H1.11", heights,
                     "fpinput4=9 fpinput6=13 fpinput7=17000 fpinput8=14", "fpinput8", true},
        FollowedCase{"a slip up carried past all the buildings", "H1.11", heights,
                     "fpinput6=15 fpinput7=17000 fpinput8=16", "fpinput8", false, "15"},
        FollowedCase{"a first total other than its frequency", "H1.11", heights,
                     "fpinput2=4 fpinput3=11000 fpinput4=9", "fpinput4", false, "10"},
        FollowedCase{"a total above that leaves out its own row", "H1.11", heights,
                     "fpinput4=4 fpinput5=14000 fpinput6=8", "fpinput6", false, "14"},
        FollowedCase{"a running total beside a wrong bound", "H1.11", heights,
                     "fpinput4=9 fpinput5=13000 fpinput6=13", "fpinput6", false, "14"},
        // The mode, any row that holds the most beside the student's own pepper count.
        FollowedCase{"a mode from a slip in pepper", "F1.2", pizzas, "freqinput3=2 freqinput4=2",
                     "freqinput4", true},
        FollowedCase{"a mode from pepper as many as ham", "F1.2", pizzas, "freqinput3=4 freqinput4=3",
                     "freqinput4", true},
        FollowedCase{"a mode from no pepper beside its symbols", "F1.2", pizzas, "freqinput3=0 freqinput4=2",
                     "freqinput4", false, "3"},
        FollowedCase{"a mode beside pepper left empty", "F1.2", pizzas, "freqinput4=2", "freqinput4", false,
                     "3"},
        FollowedCase{"a row that the table does not have", "F1.2", pizzas, "freqinput3=2 freqinput4=4",
                     "freqinput4", false, "3"},
        // The garage with the higher of the student's own means, each a mean of prices from 2000 to 10000.
        FollowedCase{"the garage of a slipped mean", "H1.9", garages,
                     "fbinput1=7000 fbinput2=6666.67 fpring1", "fpring1", true},
        FollowedCase{"the lower garage beside the right means", "H1.9", garages,
                     "fbinput1=5333.33 fbinput2=6666.67 fpring1", "fpring1", false},
        FollowedCase{"the garage of a mean at the top of the classes", "H1.9", garages,
                     "fbinput1=10000 fbinput2=6666.67 fpring1", "fpring1", true},
        FollowedCase{"the garage of a mean above every class", "H1.9", garages,
                     "fbinput1=10000.01 fbinput2=6666.67 fpring1", "fpring1", false},
        FollowedCase{"the garage beside a mean below every class", "H1.9", garages,
                     "fbinput1=5333.33 fbinput2=1999.99 fpring1", "fpring1", false},
        FollowedCase{"the garage beside a mean at the bottom of the classes", "H1.9", garages,
                     "fbinput1=5333.33 fbinput2=2000 fpring1", "fpring1", true},
        FollowedCase{"a garage beside equal means", "H1.9", garages, "fbinput1=6000 fbinput2=6000 fpring1",
                     "fpring1", false},
        FollowedCase{"the garage beside a mean left empty", "H1.9", garages, "fbinput2=5000 fpring1",
                     "fpring1", false},
        FollowedCase{"the twin's garage of a slipped mean", "F1.11", garages,
                     "fbinput1=5333.33 fbinput2=4000 fpring1", "fpring1", true},
        // A length from the student's own scale factor, which enlarges A to the larger B: to any places from
        // 1 where it does not end, as 22.4 ÷ 7.7 = 2.909090… does not; whole where it ends, or as a
        // calculator shows it where that is longer, as 22.4 ÷ 1.048576 = 21.3623046875 is.
        FollowedCase{"a length from a slipped factor", "F3.6", similar,
                     "U3fqu6inputbox1=3.5 U3fqu6inputbox2=6.4", "U3fqu6inputbox2", true},
        FollowedCase{"a length that does not end, rounded", "F3.6", similar,
                     "U3fqu6inputbox1=3 U3fqu6inputbox2=7.47", "U3fqu6inputbox2", true},
        FollowedCase{"a length that does not end, to 4 places", "F3.6", similar,
                     "U3fqu6inputbox1=7.7 U3fqu6inputbox2=2.9091", "U3fqu6inputbox2", true},
        FollowedCase{"a length that does not end, to 8 places", "F3.6", similar,
                     "U3fqu6inputbox1=7.7 U3fqu6inputbox2=2.90909091", "U3fqu6inputbox2", true},
        FollowedCase{"a length that does not end, with a zero for its fourth place", "F3.6", similar,
                     "U3fqu6inputbox1=7.7 U3fqu6inputbox2=2.9090", "U3fqu6inputbox2", false, "7"},
        FollowedCase{"a length longer than a calculator shows, as it shows it", "F3.6", similar,
                     "U3fqu6inputbox1=1.048576 U3fqu6inputbox2=21.36230469", "U3fqu6inputbox2", true},
        FollowedCase{"a length that ends, rounded", "F3.6", similar,
                     "U3fqu6inputbox1=1.048576 U3fqu6inputbox2=21.36", "U3fqu6inputbox2", false, "7"},
        FollowedCase{"a length that does not end, rounded to a whole number", "F3.6", similar,
                     "U3fqu6inputbox1=2.9 U3fqu6inputbox2=8", "U3fqu6inputbox2", false, "7"},
        FollowedCase{"a length from a factor from B to A", "F3.6", similar,
                     "U3fqu6inputbox1=0.3125 U3fqu6inputbox2=71.68", "U3fqu6inputbox2", false, "7"},
        FollowedCase{"a length from a factor of 1", "F3.6", similar, "U3fqu6inputbox1=1 U3fqu6inputbox2=22.4",
                     "U3fqu6inputbox2", false, "7"},
        // A perpendicular gradient from the student's own, which rises as the sketch does.
        FollowedCase{"a perpendicular to a slipped gradient", "H2.12", line,
                     "U2qu12ansbox7=8 U2qu12ansbox8=-0.125", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular that ends, rounded", "H2.12", line,
                     "U2qu12ansbox7=8 U2qu12ansbox8=-0.13", "U2qu12ansbox8", false, "-0.25"},
        FollowedCase{"a perpendicular that ends, with a zero after it", "H2.12", line,
                     "U2qu12ansbox7=8 U2qu12ansbox8=-0.1250", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular that does not end, rounded", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.333", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular that does not end, to 1 place", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.3", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular that does not end, to 4 places", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.3333", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular that does not end, to 8 places", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.33333333", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular as a calculator shows it", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.3333333333", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular with a zero for its fourth place", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=-0.3330", "U2qu12ansbox8", false, "-0.25"},
        FollowedCase{"a perpendicular rounded up to 4 places", "H2.12", line,
                     "U2qu12ansbox7=6 U2qu12ansbox8=-0.1667", "U2qu12ansbox8", true},
        FollowedCase{"a perpendicular cut short at 4 places", "H2.12", line,
                     "U2qu12ansbox7=6 U2qu12ansbox8=-0.1666", "U2qu12ansbox8", false, "-0.25"},
        FollowedCase{"a perpendicular rounded to a whole number", "H2.12", line,
                     "U2qu12ansbox7=3 U2qu12ansbox8=0", "U2qu12ansbox8", false, "-0.25"},
        FollowedCase{"a perpendicular to a falling gradient", "H2.12", line,
                     "U2qu12ansbox7=-4 U2qu12ansbox8=0.25", "U2qu12ansbox8", false, "-0.25"},
        FollowedCase{"a perpendicular to a level line", "H2.12", line, "U2qu12ansbox7=0 U2qu12ansbox8=0",
                     "U2qu12ansbox8", false, "-0.25"},
        // The pepper pizzas, a count of at least one, since the pepper row's pictogram shows its symbols, and
        // no more than a tally of the table can hold.
        FollowedCase{"a slip in pepper", "F1.2", pizzas, "freqinput3=5 freqinput5=1 freqinput6=4",
                     "freqinput5", true},
        FollowedCase{"one pepper pizza", "F1.2", pizzas, "freqinput3=1 freqinput5=3 freqinput6=8",
                     "freqinput5", true},
        FollowedCase{"no pepper beside its symbols", "F1.2", pizzas, "freqinput3=0 freqinput5=3 freqinput6=7",
                     "freqinput5", false, "3/13"},
        FollowedCase{"a full tally of pepper", "F1.2", pizzas, "freqinput3=15 freqinput5=3 freqinput6=22",
                     "freqinput5", true},
        FollowedCase{"more pepper than a tally holds", "F1.2", pizzas,
                     "freqinput3=16 freqinput5=3 freqinput6=23", "freqinput5", false, "3/13"},
        FollowedCase{"pepper left empty", "F1.2", pizzas, "freqinput5=3 freqinput6=7", "freqinput5", false,
                     "3/13"},
        // The total of the bar chart: those not by bus no fewer than the tallest other bar, 7, nor than one
        // for each other bar, so at least 2 + 7 = 9; and no more than the bus bar and three bars of 10, 32.
        FollowedCase{"a slip in the total", "F1.3", chart, "freqinput7=16 freqinput8=7 freqinput9=8",
                     "freqinput8", true},
        FollowedCase{"every other bar at the top", "F1.3", chart, "freqinput7=32 freqinput8=30 freqinput9=32",
                     "freqinput8", true},
        FollowedCase{"more not by bus than the other bars hold", "F1.3", chart,
                     "freqinput7=33 freqinput8=31 freqinput9=33", "freqinput8", false, "15/17"},
        FollowedCase{"every bar at the top beside a bus bar of 2", "F1.3", chart,
                     "freqinput7=40 freqinput8=38 freqinput9=40", "freqinput8", false, "15/17"},
        FollowedCase{"the bus bar and the tallest other", "F1.3", chart,
                     "freqinput7=9 freqinput8=7 freqinput9=9", "freqinput8", true},
        FollowedCase{"fewer not by bus than the car bar", "F1.3", chart,
                     "freqinput7=8 freqinput8=6 freqinput9=8", "freqinput8", false, "15/17"},
        FollowedCase{"the bus bar and one for each other", "F1.3", chart,
                     "freqinput7=5 freqinput8=3 freqinput9=5", "freqinput8", false, "15/17"},
        FollowedCase{"a total of 13 beside a car bar of 9", "F1.3", carBar,
                     "freqinput7=13 freqinput8=8 freqinput9=13", "freqinput8", false, "11/16"},
        FollowedCase{"a total of 14 beside a car bar of 9", "F1.3", carBar,
                     "freqinput7=14 freqinput8=9 freqinput9=14", "freqinput8", true},
        FollowedCase{"the bus bar alone", "F1.3", chart, "freqinput7=2 freqinput8=0 freqinput9=2",
                     "freqinput8", false, "15/17"},
        FollowedCase{"a total below the bus bar", "F1.3", chart, "freqinput7=1 freqinput8=1 freqinput9=1",
                     "freqinput8", false, "15/17"},
        FollowedCase{"a total of nothing", "F1.3", chart, "freqinput7=0 freqinput8=0 freqinput9=1",
                     "freqinput8", false, "15/17"},
        // The solutions of the student's own brackets, which must have an x, whether the page prints the x
        // alone or the student types its number.
        FollowedCase{"simple brackets after a slip", "H2.10", quadratics,
                     "quadinput1=3 quadinput2=5 quadinput3=-5 quadinput4=-3", "quadinput3", true},
        FollowedCase{"the brackets' numbers kept as solutions", "H2.10", quadratics,
                     "quadinput1=3 quadinput2=5 quadinput3=3 quadinput4=5", "quadinput3", false, "−3 or 5"},
        FollowedCase{"a root of a bracket that is not whole", "H2.10", quadratics,
                     "quadinput1=3 quadinput2=-4.5 quadinput3=-3 quadinput4=4.5", "quadinput3", true},
        FollowedCase{"a difference of squares after a slip", "H2.10", quadratics,
                     "quadinput5=4 quadinput6=4 quadinput7=-4 quadinput8=-4", "quadinput7", true},
        FollowedCase{"a bracket left empty", "H2.10", quadratics, "quadinput5=4 quadinput7=-4 quadinput8=0",
                     "quadinput7", false, "4 or −4"},
        FollowedCase{"brackets after a slip", "H2.10", quadratics,
                     "quadinput9=1 quadinput10=5 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-5",
                     "quadinput13", true},
        FollowedCase{"a bracket with no x", "H2.10", quadratics,
                     "quadinput9=0 quadinput10=5 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-1",
                     "quadinput13", false, "−2 or −3"},
        FollowedCase{"a bracket whose root is not whole", "H2.10", quadratics,
                     "quadinput9=2 quadinput10=3 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-1.5",
                     "quadinput13", true},
        FollowedCase{"a root not whole, rounded", "H2.10", quadratics,
                     "quadinput9=2 quadinput10=3 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-2",
                     "quadinput13", false, "−2 or −3"},
        // The root of (3x + 2) is −2/3, which no decimal that ends is.
        FollowedCase{
            "a root that does not end, to 2 places", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-0.67 quadinput14=-1",
            "quadinput13", true},
        FollowedCase{
            "a root that does not end, to 3 places, in the other box", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-0.667",
            "quadinput13", true},
        FollowedCase{
            "a root that does not end, to 4 places", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-0.6667 quadinput14=-1",
            "quadinput13", true},
        FollowedCase{
            "a root that does not end, as a calculator shows it", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-1 quadinput14=-0.6666666667",
            "quadinput13", true},
        FollowedCase{
            "a root that does not end, with a zero for its third place", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-0.670 quadinput14=-1",
            "quadinput13", false, "−2 or −3"},
        FollowedCase{
            "a root that does not end, cut short", "H2.10", quadratics,
            "quadinput9=3 quadinput10=2 quadinput11=1 quadinput12=1 quadinput13=-0.66 quadinput14=-1",
            "quadinput13", false, "−2 or −3"}),
    [](const testing::TestParamInfo<FollowedCase>& info) {
        std::string name = fmt::format("{}_{}", info.param.question, info.param.about);
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
}  // namespace tickmark
