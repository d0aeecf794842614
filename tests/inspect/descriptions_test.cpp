/*
 * Checks descriptionFaults, which compares the words describing a figure with what the figure
 * shows and returns its faults as text. The tables build small figures from a description and some
 * labels, then expect either no fault or exactly one, matched by a phrase of its message. Graphs
 * are tried too, since each plotted curve brings words of its own, and the last test runs the same
 * check over the notes panel of each question.
 */
#include "inspect/descriptions.h"

#include <gmock/gmock.h>

#include "figures/graph.h"
#include "inspect/contents.h"
#include "notes/notes.h"

namespace tickmark::inspect {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The labels are all given the default position, as these cases turn on their text alone.
Figure triangleWithLabels(std::string description, const std::vector<Markup>& labels) {
    Figure figure(std::move(description));
    for (const Markup& label : labels) figure.label({}, label);
    return figure;
}

TEST(Descriptions, HoldEveryValueThatTheFigureShows) {
    struct Case {
        std::string description;
        std::vector<Markup> labels;
    };
    const std::vector<Case> whole{
        {"A triangle ABC with base 5cm and height 7cm", {"$A$", "$B$", "$C$", "5cm", "7cm"}},
        {"A sector of angle 40 degrees and radius 3 over 4 m", {"40°", "$frac(3, 4)$ m"}},
        {"The lines y equals minus 2x and y equals x squared", {"$y = -2x$", "$y = x^2$"}},
        {"A rectangle whose width is to be found", {"[width] cm"}},
        {"Two bars. Across: Fruit", {"**Fruit**"}},
    };
    for (const auto& [description, labels] : whole)
        EXPECT_THAT(descriptionFaults(triangleWithLabels(description, labels)), IsEmpty()) << description;

    // A value must be found whole: 15 does not say the 1, nor 2.5 the 2, and 40° needs its degrees
    // as well as its number. In the first case 5cm is said, so the single fault is for 7cm.
    const std::vector<Case> short_{
        {"A triangle with base 5cm", {"5cm", "7cm"}},
        {"A number line with a circle at 15", {"1"}},
        {"A sector of angle 40", {"40°"}},
        {"A point at 2.5", {"2"}},
        {"Point A", {"$B$"}},
    };
    for (const auto& [description, labels] : short_)
        EXPECT_THAT(descriptionFaults(triangleWithLabels(description, labels)),
                    testing::ElementsAre(HasSubstr("leaves out")))
            << description;
}

TEST(Descriptions, ReadAloudWithoutSigns) {
    for (const std::string description :
         {"A point at (−2, 3)", "A point at (-2, 3)", "A sector of 3/4 of a circle", "The curve y = x^2"}) {
        EXPECT_THAT(descriptionFaults(Figure(description)), testing::ElementsAre(HasSubstr("holds")))
            << description;
    }
    // A dash between words passes, and so does a negative number said as "minus 2".
    EXPECT_THAT(descriptionFaults(Figure("A graph from minus 2 to 3, of a distance–time journey")),
                IsEmpty());
}

TEST(Descriptions, EndEachSentenceWhole) {
    // The last word alone does not decide: "7 cm long" is whole, while "two long" in the table
    // below is a fault.
    for (const std::string description :
         {"A kite with two short equal sides, and two long equal sides", "The side opposite A is a",
          "B is on a bearing of 94 degrees from A. Each has a north line", "A rod 7 cm long",
          "Four sides of 3 cm each"}) {
        EXPECT_THAT(descriptionFaults(Figure(description)), IsEmpty()) << description;
    }
    // The second case breaks off in its first sentence, with a whole one after it, so looking only
    // at the end of the description would miss it.
    for (const std::string description :
         {"A four-sided shape with two short equal sides next to each other, and two long",
          "A line from (0, 0) to. Across: x", "Two bars, red and", "A triangle with three equal"}) {
        EXPECT_THAT(descriptionFaults(Figure(description)), testing::ElementsAre(HasSubstr("stops at")))
            << description;
    }
}

// A curve is said after the figure's own words and before its axes, and words put in place of its
// description later leave it unsaid.
TEST(Descriptions, SayEachPlottedCurve) {
    Graph graph = Graph::plane("Up 3", {-4, 5}, {-5, 7}, {180, 250});
    graph.plot([](double x) { return x * x; }, "Dashed: a U-shaped curve with its lowest point at (0, 0)")
        .lineThrough({0, 1}, {1, 1}, "Solid: the line y equals 1");
    EXPECT_THAT(graph.description, testing::StartsWith("Up 3. Dashed: a U-shaped curve with its lowest point "
                                                       "at (0, 0). Solid: the line y equals 1. Across: x"));
    EXPECT_THAT(descriptionFaults(graph), IsEmpty());

    graph.description = "Up 3. Dashed: a U-shaped curve with its lowest point at (0, 0). Across: x. Up: y";
    EXPECT_THAT(descriptionFaults(graph), testing::ElementsAre(HasSubstr("does not say the curve Solid")));
}

TEST(Descriptions, LeaveTheScaleToItsRange) {
    Figure figure("Across, 0 to 10");
    // The description never says 5, which passes as a number on the scale; 0 and 10 are said as
    // the ends of the range.
    for (const int number : {0, 5, 10}) figure.label({}, number).onScale = true;
    EXPECT_THAT(descriptionFaults(figure), IsEmpty());
}

TEST(Descriptions, HoldInEveryNotesPanel) {
    for (const Unit& unit : allUnits()) {
        for (const Question& question : unit.questions)
            EXPECT_THAT(descriptionFaults(readNotes(question.notesPanel).page), IsEmpty())
                << question.notesPanel;
    }
}

}  // namespace
}  // namespace tickmark::inspect
