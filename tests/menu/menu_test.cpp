/*
 * Drives the main menu through the names of its items and checks which of them show afterwards.
 * The fixture registers a student in its constructor, so the tests begin after registration.
 * Answers for the service have to be queued in `web` before the click that asks for them.
 */
#include "support/driver.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

struct Menu : Driver {
    Menu() { registerStudent(); }
};

TEST_F(Menu, OpensStepByStep) {
    picture("menu");
    EXPECT_FALSE(shows("choices"));
    click({"higher", "specific"});
    picture("menu-topics");
    EXPECT_TRUE(shows("highlight2") && shows("highlight3") && shows("stats"));

    // There and back within one fade.
    tap("taketest");
    wait(200ms);
    click("specific");
    EXPECT_TRUE(shows("specifictopics") && !shows("tester"));
    click("taketest");
    picture("menu-tests");

    tap("foundation");
    click("fivequick");
    EXPECT_TRUE(shows("highlight1") && !shows("highlight4") && !shows("tester"));
    click("reset");
    EXPECT_FALSE(shows("highlight1") || shows("choices"));
    // Moving about the menu must not send a request.
    EXPECT_TRUE(web.sent.empty());
}

TEST_F(Menu, ASelectionPanelForgetsItsTicksAndNeedsOneToBegin) {
    // The second press on button5 takes its tick back, and a tick on 9 puts none on 8.
    click({"higher", "taketest", "designtest", "button9", "button30", "button5", "button5", "button40"});
    picture("selection-higher");
    EXPECT_TRUE(shows("designtesthigher.dot9"));
    EXPECT_FALSE(shows("dot8") || shows("dot5"));

    click({"closebutton", "foundation", "specific", "specifictopics.summary", "updatebutton"});
    picture("selection-foundation");
    EXPECT_TRUE(shows("revisefoundation.button44"));
    EXPECT_FALSE(shows("button45") || shows("dot9") || shows("highlight1"));

    // From the first row, which has the keyboard as the panel opens.
    for (const Qt::Key pressed : {Qt::Key_Down, Qt::Key_Space}) key(pressed);
    // Down moves to question 2 and Space ticks it.
    EXPECT_TRUE(shows("dot2"));
}

TEST_F(Menu, AClosedPanelIsNeverLeftInTheWay) {
    click({"higher", "taketest", "designtest"});
    tap("closebutton");
    wait(300ms);
    // A panel left on top would catch the press on foundation, and highlight1 would not show.
    click({"suggestion", "suggestimprove.closebutton", "foundation"});
    EXPECT_FALSE(shows("designtesthigher"));
    EXPECT_TRUE(shows("highlight1"));
}

TEST_F(Menu, AFailedQuestionOfTheDayStopsItsFetchAndGivesTheMenuBack) {
    click({"higher", "specific"});
    // The second answer breaks off after three marks, so the fetch fails there and no third
    // request may follow.
    web.answerNext("var1=" + QByteArray("0,").repeated(31));
    web.answerNext("var1=0,0,0");
    click({"qutoday", "errordismiss"});
    EXPECT_EQ(web.endpoints(), (QStringList{"retrieve h skill1b.php", "retrieve h2 skill1b.php"}));
    EXPECT_FALSE(shows("fadedbackground") || shows("loadingbar2"));
    EXPECT_TRUE(shows("stats"));
}

}  // namespace
}  // namespace tickmark
