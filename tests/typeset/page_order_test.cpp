// The order in which a question page reads, to the eye and to a screen reader and the Tab key, and where its
// answers stand.
#include <gmock/gmock.h>

#include "app/application.h"
#include "inspect/contents.h"
#include "inspect/sweep.h"
#include "ui/theme.h"
#include "ui/typeset/audit.h"
#include "ui/typeset/layout.h"
#include "ui/typeset/setters.h"
#include "units/questions.h"

namespace tickmark::typeset {
namespace {

// Without a marking, layOutQuestion is handed a null pointer, which is how the tests here lay out
// a page not yet marked. With the size fixed to the theme's page, positions can be compared from
// one test to the next.
Drawing laidOut(const Sheet& sheet, const Marking* marking = nullptr) {
    return layOutQuestion({&sheet, Theme::brand, marking}, Theme::page.size());
}

// The name is left empty, and that is how at, inputsOf and the scatter diagram test tell words
// from an input. Parts count from 0, so part 0 goes with (a) and part 1 with (b); -1 is used below
// for an instruction that belongs to no one part.
Control reading(QString words, QRectF bounds, int part) {
    return {
        .kind = Control::Kind::Reading, .bounds = bounds, .description = words, .part = part, .asks = true};
}

// The name doubles as the description, so a fault that quotes either one reads the same.
Control box(QString name, QRectF bounds, int part) {
    return {.kind = Control::Kind::Box, .bounds = bounds, .description = name, .name = name, .part = part};
}

TEST(PageOrder, TheAuditFindsAPageThatReadsOutOfOrder) {
    startOffScreen();
    Drawing page;
    // The order of this list is the order of reading, and the bounds say where each control
    // stands, so the two can be made to disagree. The words of (b) end at 40 + 150 = 190, which
    // leaves room for its box at 300 under (a)'s, yet it stands at 200.
    page.controls = {
        // Part 1's box is read before its question, and so the page opens on it, not on (a)'s.
        box("early", {400, 200, 60, 30}, 1),
        reading("(a) Work out the mean.", {40, 100, 200, 20}, 0),
        box("mean", {300, 95, 60, 30}, 0),
        // (b) stands above (a), in the same column, and its box is not in line with (a)'s, though it could
        // be.
        reading("(b) Find the mode.", {40, 60, 150, 20}, 1),
        box("mode", {200, 55, 60, 30}, 1),
    };
    // Joined into one text, the faults can be searched for a phrase wherever it falls, so neither
    // their order nor any further fault upsets the test.
    const std::string faults = auditReading(page).join('\n').toStdString();
    for (const char* fault :
         {"early is read before its question (b)", "the page opens on early, not on (a)'s",
          "(b) stands above (a), in a column to its left",
          "the answer to (b) stands left of the answer to (a)"}) {
        EXPECT_THAT(faults, testing::HasSubstr(fault));
    }

    // In order, and in line, it is sound.
    page.controls = {reading("(a) Work out the mean.", {40, 60, 200, 20}, 0),
                     box("mean", {300, 55, 60, 30}, 0), reading("(b) Find the mode.", {40, 100, 150, 20}, 1),
                     box("mode", {300, 95, 60, 30}, 1)};
    // Both boxes now start at 300, and each is centred on its line: 55 + 15 and 60 + 10 are both
    // 70. An empty list matters as much as the faults above, as it shows that the audit does not
    // complain of every page.
    EXPECT_THAT(auditReading(page), testing::IsEmpty());
}

TEST(PageOrder, TheAuditFindsATableReadBeforeTheInstructionThatAsksForIt) {
    startOffScreen();
    // Two cells of a table, each a part with no line of its own, and the instruction for them below it.
    const Control instruction = reading("Complete the table.", {40, 200, 150, 20}, -1);
    Drawing page;
    // The box of part 1 is both higher on the page and earlier in the list than that of part 0, so
    // the page opens on the wrong part as well as before its instruction, which stands lowest, at
    // 200.
    page.controls = {box("second", {300, 60, 60, 30}, 1), box("first", {300, 100, 60, 30}, 0), instruction};
    const std::string faults = auditReading(page).join('\n').toStdString();
    for (const char* fault : {"second is read before the instruction that asks for it",
                              "first is read before the instruction that asks for it",
                              "the page opens on second, not on the first part's"}) {
        EXPECT_THAT(faults, testing::HasSubstr(fault));
    }

    // The instruction ends at 220 and the boxes start at 260, so position and reading order agree,
    // and part 0 comes before part 1.
    page.controls = {instruction, box("first", {300, 260, 60, 30}, 0), box("second", {300, 300, 60, 30}, 1)};
    EXPECT_THAT(auditReading(page), testing::IsEmpty());
}

TEST(PageOrder, TheAuditFindsAFigureReadBeforeTheWordsThatIntroduceIt) {
    startOffScreen();
    // Neither a part nor asks is given here, unlike in what reading() makes: these words introduce
    // the figure but ask nothing.
    const Control introduction{.kind = Control::Kind::Reading,
                               .bounds = {40, 60, 300, 20},
                               .description = "The graph shows a point."};
    const Control question = reading("(a) Where does the point move to?", {40, 100, 300, 40}, 0);
    const Control answer = box("point", {40, 150, 60, 30}, 0);
    // The figure covers 60 to 260 down the page, and the first question and its answer lie between
    // 100 and 180, so it stands beside them. The second question starts at the figure's own left
    // edge, 400, just below it at 280, which makes the figure stand over that one.
    const Control figure{
        .kind = Control::Kind::Picture, .bounds = {400, 60, 300, 200}, .description = "A graph"};
    const Control itsOwn = reading("(b) Read the graph.", {400, 280, 200, 20}, 1);
    const Control itsAnswer = box("reading", {620, 280, 60, 30}, 1);
    struct Case {
        const char* what;
        std::vector<Control> controls;
        bool isSound;
    };
    for (const Case& test : {
             Case{"beside the question, after the words that introduce it",
                  {introduction, figure, question, answer},
                  true},
             {"beside the question, between its words and its answer", {question, figure, answer}, true},
             {"beside the question, first of all", {figure, question, answer}, false},
             {"beside the question, after its answer", {question, answer, figure}, false},
             {"over a question of its own, after the answer beside it",
              {question, answer, figure, itsOwn, itsAnswer},
              false},
             {"over a question of its own, after its words",
              {question, answer, itsOwn, figure, itsAnswer},
              true},
         }) {
        Drawing page;
        page.controls = test.controls;
        // Only faults with this phrase count, so anything else that the audit may say of these
        // sketched pages does not decide the case.
        EXPECT_EQ(auditReading(page).filter("words that introduce it").isEmpty(), test.isSound) << test.what;
    }
}

// The audit looks at each page marked; unmarked, it reads the same way.
class UnmarkedPages : public testing::TestWithParam<std::string> {
    void SetUp() override { startOffScreen(); }
};

TEST_P(UnmarkedPages, ReadInOrder) {
    for (const Question* question : inspect::questionsMatching(GetParam())) {
        // The sweep is handed a check to run on a sheet, not a finished page, so the layout
        // happens inside it. The audit's QStrings become the standard strings that inspect::Faults
        // holds.
        const auto check = [](const Sheet& sheet) {
            inspect::Faults faults;
            for (const QString& fault : auditReading(laidOut(sheet))) faults.push_back(fault.toStdString());
            return faults;
        };
        EXPECT_THAT(inspect::firstFaults(*question, {.count = 80}, check), testing::IsEmpty());
    }
}

// The unit itself ends each test's name, as in Units/UnmarkedPages.ReadInOrder/H1. GoogleTest
// wants such endings unique and made of letters, digits and underscores, so a value like "H1.6"
// could not be used as it is.
INSTANTIATE_TEST_SUITE_P(Units, UnmarkedPages, testing::Values("H1", "H2", "H3", "F1", "F2", "F3"),
                         [](const auto& unit) { return unit.param; });

// The pages where answers stood out of line, or a page read out of order.
class NamedPages : public testing::Test {
protected:
    void SetUp() override { startOffScreen(); }

    // Call this before any of the lookups below. Each call replaces the page, so references from
    // control() and pointers from inputsOf() must not be kept past the next one. The same name and
    // seed are what a failure's trace gives, to set the page again.
    void lay(const char* name, int seed) {
        Draw draw(seed);
        sheet_ = std::make_unique<Sheet>(setQuestionAlone(inspect::questionCalled(name), draw));
        page_ = laidOut(*sheet_);
    }

    // Where in the reading order the first control reading with these words stands, or of that name.
    std::size_t at(const QString& words) const {
        // The first match in reading order wins. A name must match whole but a description only at
        // its start, so "(c)" finds the line that begins with that letter.
        for (std::size_t index = 0; index < page_.controls.size(); ++index) {
            const Control& control = page_.controls[index];
            if (control.name == words || control.description.startsWith(words)) return index;
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the test runs on with index 0. What it reports after that may be about the wrong
        // control.
        ADD_FAILURE() << words.toStdString() << " is not on the page";
        return 0;
    }
    // On a page with no controls, the index 0 that at() falls back on makes the vector's own at()
    // throw.
    const Control& control(const QString& words) const { return page_.controls.at(at(words)); }

    // The pointers lead into page_.controls itself and keep its order, so a caller can work out a
    // control's place in the reading order by subtraction.
    std::vector<const Control*> inputsOf(int part) const {
        std::vector<const Control*> inputs;
        for (const Control& control : page_.controls) {
            if (control.part == part && !control.name.isEmpty()) inputs.push_back(&control);
        }
        return inputs;
    }

    // Held here so that the sheet outlives lay(), and declared before page_ so that it is
    // destroyed after it.
    std::unique_ptr<Sheet> sheet_;
    Drawing page_;
};

TEST_F(NamedPages, AScatterDiagramOpensOnTheCorrelationAndTakesItsPointsAfterTheirQuestion) {
    for (const char* name : {"H1.6", "F1.7"}) {
        for (const int seed : {74, 75, 77}) {
            lay(name, seed);
            SCOPED_TRACE(testing::Message() << name << " --seed " << seed);
            const auto first =
                std::ranges::find_if(page_.controls, [](const Control& c) { return !c.name.isEmpty(); });
            ASSERT_NE(first, page_.controls.end());
            EXPECT_EQ(first->description, "Positive");
            const std::vector<const Control*> points = inputsOf(control("(c)").part);
            ASSERT_EQ(points.size(), 10U);
            for (const Control* point : points) {
                EXPECT_EQ(point->kind, Control::Kind::Point);
                // Subtracting the start of the list gives the point's index, which is signed,
                // while at() returns an unsigned one, hence the cast. With the next check, each
                // point must fall strictly between the lines of (c) and (d).
                EXPECT_GT(point - page_.controls.data(), static_cast<long>(at("(c)")));
                EXPECT_LT(point - page_.controls.data(), static_cast<long>(at("(d)")));
            }
        }
    }
}

TEST_F(NamedPages, AQuestionIsAskedBeforeItsAnswers) {
    struct Case {
        const char* name;
        const char* question;
        const char* firstAnswer;
        bool standsAbove = true;  // or else beside, as a figure that a question asks about
    };
    for (const Case& test : {Case{"H1.2", "(a-) Which of these five words", "Impossible"},
                             {"F1.4", "(a-) Which of these five words", "Impossible"},
                             {"H1.11", "A cumulative frequency graph is to be drawn", "fpinput1"},
                             {"H1.14", "Work out each frequency density", "histoinput1"},
                             {"H3.19", "y equals cos x: a wave", "tginput13", false}}) {
        for (const int seed : {1, 74, 76}) {
            lay(test.name, seed);
            SCOPED_TRACE(testing::Message() << test.name << " --seed " << seed);
            // This checks the reading order alone; the check after it compares places on the page,
            // where y grows downwards and the two may touch.
            EXPECT_LT(at(test.question), at(test.firstAnswer));
            if (test.standsAbove) {
                EXPECT_LE(control(test.question).bounds.bottom(), control(test.firstAnswer).bounds.top());
            }
        }
    }
}

TEST_F(NamedPages, ListsOfLinesReadDownOneColumn) {
    for (const char* name : {"F1.1", "F2.13", "H3.4", "F3.11"}) {
        lay(name, 74);
        SCOPED_TRACE(name);
        for (const char* next : {"(b)", "(c)", "(d)"}) {
            // The letter before is worked out from the character: 'b' less one is 'a', giving
            // "(a)". The tests here look the first line up as "(a-)", so the letter goes through
            // spokenLetter before the search.
            const QRectF above = control(spokenLetter(QString("(%1)").arg(QChar(next[1] - 1)))).bounds;
            EXPECT_EQ(control(next).bounds.left(), above.left());
            EXPECT_GT(control(next).bounds.top(), above.bottom());
        }
    }
}

// The leftmost box of each lettered line stands beside its question, in one column with the others where they
// stand in one column of the page.
TEST_F(NamedPages, TheBoxesOfAPageShareOneColumn) {
    struct Case {
        const char* name;
        int seed;
        std::vector<const char*> letters;
        bool inOneColumn = true;
    };
    // Only the letters listed are looked at, so a line can be left out, as (e) is for F2.13. H3.16
    // still has each box checked against its own question, but not against the other box.
    for (const Case& test : {Case{"F3.4", 74, {"(a-)", "(b)", "(c)", "(d)"}},
                             {"F3.14", 74, {"(a-)", "(b)", "(c)"}},
                             {"H3.15", 75, {"(a-)", "(b)", "(c)"}},
                             {"F3.6", 74, {"(a-)", "(b)"}},
                             {"H3.16", 76, {"(a-)", "(b)"}, false},
                             {"H2.12", 74, {"(c)", "(d)"}},
                             {"H2.12", 75, {"(c)", "(d)"}},
                             {"H2.1", 74, {"(a-)", "(b)", "(c)", "(d)", "(e)"}},
                             {"H3.1", 1, {"(a-)", "(b)", "(c)", "(d)"}},
                             {"F2.13", 7, {"(a-)", "(b)", "(c)", "(d)", "(f)", "(g)"}}}) {
        lay(test.name, test.seed);
        SCOPED_TRACE(testing::Message() << test.name << " --seed " << test.seed);
        std::vector<qreal> lefts;
        for (const char* letter : test.letters) {
            const Control& question = control(letter);
            const std::vector<const Control*> boxes = inputsOf(question.part);
            // This must stop the test, as front() on an empty vector is undefined.
            ASSERT_FALSE(boxes.empty()) << letter;
            lefts.push_back(boxes.front()->bounds.left());
            // Past the question's right edge means beside it; a box that had wrapped underneath
            // would start further left and fail.
            EXPECT_GT(lefts.back(), question.bounds.right()) << letter << " stands beside its question";
        }
        if (test.inOneColumn) {
            EXPECT_THAT(lefts, testing::Each(lefts.front()));
        }
    }
}

TEST_F(NamedPages, AnExpressionStartsStraightAfterItsLetter) {
    lay("H2.3", 74);
    for (const char* letter : {"(g)", "(h)", "(i)"})
        EXPECT_EQ(control(letter).bounds.left(), control("(f)").bounds.left());
    // Finds where the ink after the letter begins. Glyph runs are listed for the whole page, so a
    // run belongs to the line if the middle of its ink lies within the line's bounds, and the
    // letter's own run is passed over. If nothing else is there, the line's right edge comes back,
    // far from where an expression should start.
    const auto expressionLeft = [&](const char* letter) {
        const QRectF line = control(letter).bounds;
        qreal left = line.right();
        for (const Glyphs& run : page_.glyphs) {
            const QRectF ink = run.inkBounds();
            if (run.text != letter && line.contains(ink.center())) left = std::min(left, ink.left());
        }
        return left;
    };
    // The letter is as wide in each, so what follows it starts in the same place, give or take a glyph's
    // edge.
    EXPECT_NEAR(expressionLeft("(g)"), expressionLeft("(f)"), 3);
}

}  // namespace
}  // namespace tickmark::typeset
