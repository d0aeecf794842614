// The real questions, through the real window and the real service.
#include <gmock/gmock.h>

#include <QQuickItem>

#include "sheet/attempt.h"
#include "support/driver.h"

namespace tickmark {
namespace {

// Steps shared by the tests below, each of which leaves the window where the next one expects to
// start. A changed step must therefore still end on the same screen, as practise does by going
// back to the menu.
struct Journey : Driver {
    // A scatter diagram with no correlation asks fewer parts, so that one is drawn again.
    void askEveryPart() {
        // The capture takes the present source before the assignment replaces it, so the new
        // function calls the old one and not itself. It draws until the sheet offers the
        // question's full total, and would not return if no draw could.
        application->questions = [source = application->questions](const Question& question) {
            auto attempt = source(question);
            while (attempt->sheet().marksAvailable() < questionMarkTotal(question))
                attempt = source(question);
            return attempt;
        };
    }

    // Everything right but the first question, which is left blank.
    void practise(const Unit& unit) {
        // Unit numbers count from one, so unit 2 presses "numberalg"; a fourth unit would need a
        // fourth name here.
        const QStringList buttons{"stats", "numberalg", "geometry"};
        click({tierButton(unit.tier), "specific", buttons[unit.number - 1], "begin"});
        for (const Question& question : unit.questions) {
            ASSERT_EQ(screen(), question.screen) << questionName(question);
            // The blank first question is still sent for marking, which keeps the percentages
            // below 100 and makes a wrong sum show.
            if (question.number > 1) answerRightly();
            click({"checknsave", "begin"});
        }
        ASSERT_EQ(screen(), unit.firstSummaryScreen);
        click({"backtomenu", "backtomenu"});
    }

    // Checks the analysis twice over: the percentage on the screen, then the mark held in the
    // session for each skill behind it.
    void expectAnalysis(Tier tier, const QStringList& unitPercentages) {
        click({tierButton(tier), "choices.summary"});
        for (const Unit& unit : unitsOf(tier)) {
            EXPECT_EQ(text(QString("unit%1resultpercent").arg(unit.number)),
                      unitPercentages[unit.number - 1]);
            for (int skill = 1; skill <= std::ssize(unit.skills); ++skill) {
                const Question& question = *questionMarking(unit, skill);
                // Skills count from one but the stored marks from nought, hence the two
                // subtractions. Skills of question 1 must hold 0, and the others their maximum.
                EXPECT_EQ(application->session.storedMarks[unit.number - 1].value(skill - 1),
                          QString::number(question.number == 1 ? 0 : maximumMarks(unit, skill)))
                    << questionName(question) << ", skill " << skill;
            }
        }
    }

    // The source is wrapped before any question is drawn, or the totals could vary. The restart
    // and fresh login come before the analysis, so that it is not read from the window that did
    // the marking.
    void completeTier(Tier tier, const QStringList& unitPercentages) {
        askEveryPart();
        registerStudent();
        for (const Unit& unit : unitsOf(tier)) ASSERT_NO_FATAL_FAILURE(practise(unit));
        restart();
        logIn("Hill School", "Ada", "engine");
        expectAnalysis(tier, unitPercentages);
    }

    // Gives back the questions that were asked.
    std::vector<std::string> answerUntilTheEnd() {
        std::vector<std::string> asked;
        // Ends at the first screen that belongs to no question. The limit of ten, twice the
        // longest test here, turns a test that never finishes into a failure instead of a hang.
        while (questionOnScreen(screen()) && asked.size() < 10) {
            asked.push_back(questionName(*questionOnScreen(screen())));
            answerRightly();
            click({"checknsave", "begin"});
        }
        return asked;
    }

    void typeInto(const QString& name, const QString& entry) {
        tabTo(name);
        type(entry);
    }

    static QString tierButton(Tier tier) { return tier == Tier::Higher ? "higher" : "foundation"; }
};

// The 8, 5 and 5 marks missing are those of each unit's blank first question: 66 / 74 is 89.2%,
// shown as 89%.
TEST_F(Journey, EveryHigherQuestion) {
    // 66 of 74, 82 of 87 and 80 of 85.
    completeTier(Tier::Higher, {"89%", "94%", "94%"});
}

// Here 85 / 99 is 85.86% and 59 / 63 is 93.65%, so 86% and 94% also show that percentages are
// rounded, not cut short.
TEST_F(Journey, EveryFoundationQuestion) {
    // 46 of 51, 85 of 99 and 59 of 63.
    completeTier(Tier::Foundation, {"90%", "86%", "94%"});
}

TEST_F(Journey, EveryTestMode) {
    using testing::ElementsAre;
    // The two tests of one question are followed directly by a tier button; the longer ones pass
    // through their results, which expectFullMarks must leave before the next can start.
    registerStudent();
    click({"higher", "qutoday"});
    EXPECT_THAT(answerUntilTheEnd(), ElementsAre("H1.1"));
    click({"foundation", "taketest", "randqu"});
    EXPECT_THAT(answerUntilTheEnd(), ElementsAre(testing::StartsWith("F")));

    const auto expectFullMarks = [this] {
        EXPECT_EQ(text("testresults"), "100.0%");
        click("backtomenu");
    };
    click({"higher", "taketest", "fivequick"});
    EXPECT_EQ(answerUntilTheEnd().size(), 5U);
    expectFullMarks();
    // Three buttons bring four questions, so a topic can hold more than one. ElementsAre checks
    // order too: by unit and number, though button54 is pressed first.
    click({"higher", "taketest", "designtest", "button54", "button12", "button21", "updatebutton"});
    EXPECT_THAT(answerUntilTheEnd(), ElementsAre("H1.11", "H1.12", "H2.4", "H3.21"));
    expectFullMarks();
    click({"foundation", "specific", "specifictopics.summary", "button7", "button29", "updatebutton",
           "usefulnotes"});
    // The notes are opened and closed with the test already under way, and both its questions must
    // still follow.
    EXPECT_TRUE(shows("scatternotes"));
    click("closebutton");
    EXPECT_THAT(answerUntilTheEnd(), ElementsAre("F1.7", "F3.2"));
    expectFullMarks();
}

// Step buttons, the points of a graph, toggles, pictures, and boxes inside formulae.
TEST_F(Journey, ByKeyboardAlone) {
    askEveryPart();
    tabToAndPress("createnew");
    key(Qt::Key_Right);  // from "Yes, complete it" to "No, I need a new one"
    key(Qt::Key_Space);
    settle();
    for (const QString box : {"school", "userid", "passwordid", "classname"}) typeInto(box, "Hill");
    typeInto("examyear", "2027");
    for (const QString name : {"createnew", "foundation", "taketest", "designtest", "button2", "button7",
                               "button15", "button16", "button44", "updatebutton"}) {
        tabToAndPress(name);
    }
    // Five topics were chosen, so five questions must come. The model is worked out inside the
    // loop because it belongs to the sheet now on the screen.
    for (int position = 1; position <= 5; ++position) {
        ASSERT_EQ(text("questionno"), QString::number(position));
        const Actions model = modelActions(attempt().sheet());
        for (const auto& [box, entry] : model.type) typeInto(box.c_str(), entry.c_str());
        for (const std::string& name : model.press) tabToAndPress(name.c_str());
        for (const QString name : {"checknsave", "begin"}) tabToAndPress(name);
    }
    EXPECT_EQ(text("testresults"), "100.0%");
}

// The minus, comma and x are dropped, leaving "125". One step left puts the cursor before the 5,
// where the letter is refused and the point goes in, giving "12.5". The attempt must hold the same
// text as the box.
TEST_F(Journey, ABoxKeepsOutWhatItDoesNotAllow) {
    registerStudent();
    click({"foundation", "qutoday"});
    fill("mmmrinput1", "-1,2x5");
    key(Qt::Key_Left);
    type("a.");
    EXPECT_EQ(text("mmmrinput1"), "12.5");
    EXPECT_EQ(attempt().answers().text("mmmrinput1"), "12.5");
}

// Once marked, a press on an answer must no longer be recorded, while a play button still works
// and starts its own animation alone.
TEST_F(Journey, AnimationsStillPlayAfterMarking) {
    registerStudent();
    click({"higher", "taketest", "designtest", "button54", "updatebutton", "checknsave", "lociselect1"});
    EXPECT_FALSE(attempt().answers().isChosen("lociselect1"));
    tap("constructionani2.playbutton");
    EXPECT_FALSE(find("constructionani1")->property("playing").toBool());
    EXPECT_TRUE(find("constructionani2")->property("playing").toBool());
}

}  // namespace
}  // namespace tickmark
