// A service that stops answering never traps the student: each error panel beyond the menu leads there.
#include <gmock/gmock.h>

#include "support/driver.h"
#include "support/plain_questions.h"
#include "units/cycle/unit_screen.h"

namespace tickmark {
namespace {

using testing::HasSubstr;

struct ServiceDown : Driver {
    enum class Way { Mouse, Escape, TabAndEnter };

    ServiceDown() {
        application->questions = plainQuestion;
        registerStudent();
    }

    // Uses fatal assertions, which end just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void takeTheWayOut(Way way) {
        ASSERT_TRUE(shows("errormessage")) << "no error panel on screen " << screen();
        EXPECT_THAT(text("errormessage").toStdString(), HasSubstr("Main menu"));
        switch (way) {
            case Way::Mouse: click("errormenu"); break;
            case Way::Escape: key(Qt::Key_Escape); break;
            case Way::TabAndEnter:
                ASSERT_NO_FATAL_FAILURE(tabTo("errormenu"));
                key(Qt::Key_Return);
                break;
        }
        settle();
    }

    // The tier chosen before the failure must survive, and nothing of the failed visit may stay in
    // sight, the begin button included.
    void expectTheMenuAsItWas(Tier tier) {
        EXPECT_EQ(screen(), screens::mainMenu);
        EXPECT_EQ(application->session.tierSelected, tier);
        for (const QString left : {"errormessage", "fadedbackground", "loadingbar", "loadingbar2", "begin"})
            EXPECT_FALSE(shows(left)) << left.toStdString() << " is left in sight";
    }

    static QString tierButton(Tier tier) { return tier == Tier::Higher ? "higher" : "foundation"; }
    static QString unitButton(const Unit& unit) {
        // Both tiers use the same three button names, so the unit number alone picks one; numbers
        // start at 1.
        return QStringList{"stats", "numberalg", "geometry"}.at(unit.number - 1);
    }
    void openIntro(const Unit& unit) { click({tierButton(unit.tier), "specific", unitButton(unit)}); }
};

TEST_F(ServiceDown, EveryUnitIntroThatCannotFetchLeadsToTheMenuAndLaterIntoTheUnit) {
    int row = 0;
    for (const Unit& unit : allUnits()) {
        SCOPED_TRACE(analysisTitle(unit).toStdString());
        // Depends on the order of Way. With six units and three ways, each tier meets all three:
        // units 1 to 3 get Mouse, Escape and TabAndEnter in turn, first for Higher and then for
        // Foundation.
        const auto way = static_cast<Way>(row++ % 3);
        web.failNext();
        openIntro(unit);
        ASSERT_EQ(screen(), unit.introScreen);
        // The row has already been raised, so 1 means the first unit.
        if (row == 1) picture("intro-unreachable");
        ASSERT_NO_FATAL_FAILURE(takeTheWayOut(way));
        expectTheMenuAsItWas(unit.tier);

        openIntro(unit);
        EXPECT_EQ(screen(), unit.introScreen);
        // The one queued failure is used up, so the same unit now opens, and as one not yet begun.
        EXPECT_EQ(text("begin"), "Click To Begin");
        click("backtomenu");
    }
}

TEST_F(ServiceDown, SummaryFromAQuestionLeadsToTheMenuWithTheMarksKept) {
    const Unit& unit = unitOf(Tier::Higher, 1);
    openIntro(unit);
    click("begin");
    fill("box1", "7");
    click("checknsave");
    // Set after the save, so the mark reaches the service and just the summary's fetch fails. The
    // 1 read at the end comes from that save.
    web.failNext();
    click("summary");
    picture("summary-unreachable");
    ASSERT_NO_FATAL_FAILURE(takeTheWayOut(Way::Mouse));
    expectTheMenuAsItWas(Tier::Higher);

    openIntro(unit);
    EXPECT_EQ(text("begin"), "Resume");
    click("summary");
    EXPECT_EQ(screen(), unit.firstSummaryScreen);
    EXPECT_EQ(text("sumscore1"), "1");
}

// Each of these reaches a request that fails, and then the same one while the service answers.
TEST_F(ServiceDown, EveryOtherFailureBeyondTheMenuLeadsThere) {
    const Unit& unit = unitOf(Tier::Foundation, 2);
    const struct {
        const char* name;
        // Called with true and then with false; the failure is queued right before the press whose
        // request it should hit.
        std::function<void(bool failing)> request;
        int reached;  // once the service answers
        // Escape takes the way out, but on a panel where that would lose the marks.
        Way way = Way::Escape;
    } rows[] = {
        {"resume",
         [&](bool failing) {
             // The intro needs progress to offer Resume, so that reply is queued first and the
             // failure waits until the intro is open.
             web.answerNext("var1=1,1");
             openIntro(unit);
             if (failing) web.failNext();
             click("begin");
         },
         resumeScreen(unit, 1).value()},
        {"save",
         [&](bool failing) {
             click({"foundation", "taketest", "randqu"});
             if (failing) web.failNext();
             click("checknsave");
             // A save alone leaves the question on screen; this press goes on to the menu, where a
             // single question ends.
             if (!failing) click("begin");
         },
         screens::mainMenu, Way::TabAndEnter},
        {"analysis",
         [&](bool failing) {
             if (failing) web.failNext();
             click({"foundation", "choices.summary"});
         },
         screens::analysis},
    };
    for (const auto& [name, request, reached, way] : rows) {
        SCOPED_TRACE(name);
        request(true);
        ASSERT_NO_FATAL_FAILURE(takeTheWayOut(way));
        expectTheMenuAsItWas(Tier::Foundation);

        // The second run starts from the menu that the failure led to, without a new login.
        request(false);
        EXPECT_EQ(screen(), reached);
        EXPECT_FALSE(shows("errormessage") || shows("fadedbackground"));
        while (screen() != screens::mainMenu) click("backtomenu");
    }
}

}  // namespace
}  // namespace tickmark
