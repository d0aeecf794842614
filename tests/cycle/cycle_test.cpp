/*
 * Drives whole visits through the window, from the menu to a question, through saving and on to
 * marks, results or the menu again. The fixture swaps in plain questions, where 7 is the right
 * answer in a box, and the tests steer the service by queueing replies or failures and by holding
 * replies back. Queued outcomes are used up in request order, so each must be set before the press
 * that sends its request. One test goes back to drawn questions, and the last compares page links
 * with the catalogue.
 */
#include <gmock/gmock.h>

#include <QQuickItem>

#include "support/driver.h"
#include "support/plain_questions.h"
#include "support/replies.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

struct Cycle : Driver {
    Cycle() {
        application->questions = plainQuestion;
        registerStudent();
    }

    void openIntro(const QByteArray& progress, const QString& tier = "higher",
                   const QString& unit = "stats") {
        click({tier, "specific"});
        web.answerNext("var1=" + progress);
        click(unit);
    }

    void startDesignedTest(std::initializer_list<QString> rows) {
        click({"higher", "taketest", "designtest"});
        click(rows);
        click("updatebutton");
    }
};

TEST_F(Cycle, AUnitIsPractisedLeftAndResumed) {
    click({"higher", "specific", "stats"});
    picture("intro-new");
    EXPECT_EQ(text("begin"), "Click To Begin");
    EXPECT_FALSE(shows("summary") || shows("loadingbar2"));
    click({"begin", "checknsave", "begin"});
    ASSERT_EQ(screen(), 22);

    fill("box2", "7");
    fill("box4", "7");
    web.holdReplies();
    // Two presses while the reply is held make one save: the endpoint list below has table2 once.
    tap("checknsave");
    click("checknsave");
    picture("question-saving");
    EXPECT_FALSE(shows("begin"));
    web.releaseReplies();
    settle();
    picture("question-saved");
    EXPECT_EQ(web.endpoints(), (QStringList{"retrieve progressb.php", "edithigherunit1table.php",
                                            "edithigherunit1table2.php"}));
    Form saved = web.sent.back().fields;
    EXPECT_FALSE(saved.take("writekey").isEmpty());
    EXPECT_EQ(saved,
              (Form{{"gamerid", "1"}, {"school", "2"}, {"skill2", "1"}, {"skill3", "0"}, {"skill4", "1"}}));
    EXPECT_EQ(text("begin"), "Next Question");

    click("summary");
    EXPECT_EQ(screen(), 38);
    EXPECT_EQ(text("sumscore2") + text("sumscore3") + text("sumscore4"), "101");
    click("backtomenu");
    EXPECT_EQ(text("begin"), "Resume");
    click("begin");
    // Question 2 on screen 22 was the last one saved, so Resume goes on to question 3.
    EXPECT_EQ(screen(), 23);
    click({"backtomenu", "backtomenu"});
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Cycle, ResumeLeadsToTheSavedQuestion) {
    // A stored 0 opens the first question without fetching marks, so the progress request stays
    // the last one. The other rows fetch the unit's marks first. The 9 leads to screen 28 and not
    // 29, because question 9 is a second part.
    const struct {
        const char *tier, *unit, *progress;
        int screen;
        const char* lastRequest;
    } cases[] = {
        {"higher", "stats", "0,4", 21, "retrieve progressb.php"},
        {"higher", "stats", "9,2", 28, "retrieve h skill1b.php"},
        {"higher", "geometry", "22,1", 90, "retrieve h3 skill13h1.php"},
        {"foundation", "numberalg", "16,1", 172, "retrieve f2 skill1b.php"},
    };
    for (const auto& [tier, unit, progress, target, lastRequest] : cases) {
        openIntro(progress, tier, unit);
        EXPECT_EQ(text("begin"), "Resume");
        click("begin");
        EXPECT_EQ(screen(), target);
        EXPECT_EQ(web.sent.back().endpoint, lastRequest);
        click({"backtomenu", "backtomenu"});
    }
}

TEST_F(Cycle, TheLastQuestionLeadsToThisVisitsMarks) {
    openIntro("17,16");
    // The summary must show these fetched marks together with the one saved here, without asking
    // the service again: its own records hold no 5 for skill 1.
    web.answerNext(skillList("5"));
    click("begin");
    fill("box31", "7");
    click("checknsave");
    EXPECT_EQ(text("begin"), "View Summary");
    click("begin");
    EXPECT_EQ(text("sumscore1"), "5");
    click({"summary1higher", "summary3higher", "summary5higher"});
    EXPECT_EQ(text("sumscore31"), "1");
}

TEST_F(Cycle, EveryFailedFetchStartsTheIntroAfresh) {
    // A single number and then letters are refused as progress. Dismissing the error asks again,
    // so the next reply is queued before each dismissal. The three values further down are refused
    // when the begin button fetches the marks.
    openIntro("3");
    web.answerNext("var1=x,y");
    click("errordismiss");
    web.answerNext("var1=3,2");
    click("errordismiss");
    web.answerNext("var1=1,1,1");
    click({"begin", "errordismiss"});
    EXPECT_EQ(screen(), 20);

    click({"begin", "checknsave"});
    web.failNext();
    click({"summary", "errordismiss"});
    EXPECT_EQ(screen(), 20);
    click("backtomenu");
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Cycle, AFailedSaveIsMadeAgainWithTheSameAnswersAndCountsOnce) {
    startDesignedTest({"button2", "button34"});
    EXPECT_EQ(text("title2"), "Designed test");
    EXPECT_FALSE(shows("usefulnotes"));
    fill("box2", "7");
    web.failNext();
    web.answerNext("success=false");
    click("checknsave");
    picture("question-failed");
    click({"errordismiss", "checknsave", "errordismiss"});
    // The answers were fixed by the first check, so this box no longer counts and the third
    // request repeats the first.
    fill("box3", "7");
    click("checknsave");
    ASSERT_EQ(web.sent.size(), 3);
    EXPECT_EQ(web.sent[2].fields, web.sent[0].fields);
    EXPECT_FALSE(shows("summary"));

    click("begin");
    EXPECT_EQ(text("questionno"), "2");
    answerRightly();
    click("checknsave");
    EXPECT_EQ(text("begin"), "View Summary");
    click("begin");
    picture("results");
    EXPECT_EQ(text("testfiguresmessage"), "From answering a total of 2 questions, you scored:");
    // Question 2 earned 1 of 3 and question 34 earned 3 of 3, and 4/6 is 66.7%. The failed tries
    // add nothing to either number.
    EXPECT_EQ(text("testresults"), "66.7%") << "4 of the 6 marks that the sheets asked for";
    click("backtomenu");
    EXPECT_EQ(screen(), screens::mainMenu);
}

// The wait for a save can be given up, and its reply, when it comes, is dropped; the service keeps it all the
// same.
TEST_F(Cycle, ALateReplyChangesNothingButTheSaveStands) {
    // Escape gives up the wait and brings up the error panel, whose menu button is then pressed.
    // The held reply is let go 300 ms later, without first waiting for the menu to settle.
    const auto giveUpAndLeave = [this] {
        key(Qt::Key_Escape);
        settle();
        tap("errormenu");
        wait(300ms);
        web.releaseReplies();
        settle();
    };
    click({"higher", "taketest", "fivequick"});
    web.holdReplies();
    // A failure that comes late must not bring up an error panel over the menu.
    web.failNext();
    click("checknsave");
    giveUpAndLeave();
    EXPECT_EQ(screen(), screens::mainMenu);
    EXPECT_FALSE(shows("errormessage"));

    click({"higher", "qutoday"});
    answerRightly();
    web.holdReplies();
    click("checknsave");
    giveUpAndLeave();
    EXPECT_FALSE(shows("begin") || shows("loadingbar"));
    click({"higher", "qutoday"});
    // The wait was given up but the save reached the service, so the question offered has moved on
    // from screen 21 to 22.
    EXPECT_EQ(screen(), 22) << "question 1 now has a mark";
}

// Notes waits with Back for the marks to be saved, and opens again once they are.
TEST_F(Cycle, NotesWaitsForTheSave) {
    click({"higher", "specific", "specifictopics.summary", "button13", "updatebutton"});
    web.holdReplies();
    click({"checknsave", "usefulnotes"});
    EXPECT_FALSE(shows("boxnotes"));
    web.releaseReplies();
    settle();
    click("usefulnotes");
    EXPECT_TRUE(shows("boxnotes"));
    click({"closebutton", "begin"});
    EXPECT_EQ(screen(), screens::results);
}

TEST_F(Cycle, AFiveQuestionTestByKeyboardAlone) {
    for (const QString name : {"foundation", "taketest", "fivequick"}) tabToAndPress(name);
    for (int position = 1; position <= 5; ++position) {
        EXPECT_EQ(text("questionno"), QString::number(position));
        while (focused().startsWith("box")) {
            type("7");
            key(Qt::Key_Tab);
        }
        ASSERT_NO_FATAL_FAILURE(tabTo("checknsave"));
        // The first Return saves and the second goes on, which works only if focus moves to the
        // next button by itself. After the fifth question it opens the results.
        for (int presses = 0; presses < 2; ++presses) {
            key(Qt::Key_Return);
            settle();
        }
    }
    EXPECT_EQ(text("testresults"), "100.0%");
    tabToAndPress("backtomenu");
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Cycle, ASingleQuestionEndsOnTheMenu) {
    click({"foundation", "taketest", "randqu"});
    picture("question-single");
    EXPECT_EQ(questionOnScreen(screen())->unit->tier, Tier::Foundation);
    click("checknsave");
    EXPECT_EQ(text("begin"), "Main Menu");
    EXPECT_FALSE(shows("usefulnotes") || shows("summary"));
    click("begin");
    EXPECT_EQ(screen(), screens::mainMenu);
}

TEST_F(Cycle, AFailedQuestionOfTheDayLeavesTheUnitsInPractice) {
    web.failNext();
    // The failed request must not leave single-question mode behind, or the button after this save
    // would say Main Menu.
    click({"higher", "specific", "qutoday", "errordismiss", "stats", "begin", "checknsave"});
    EXPECT_EQ(text("begin"), "Next Question");
}

TEST_F(Cycle, AListThatHasStartedCannotBeClosed) {
    click({"higher", "taketest", "designtest", "button9"});
    // Once the test has been started, neither the close button nor another choice may take effect.
    // Question 9 opens on screen 28, where its first part is.
    tap("updatebutton");
    wait(300ms);
    tap("closebutton");
    click("specific");
    EXPECT_EQ(screen(), 28);
    EXPECT_EQ(application->session.testChoice, TestMode::DesignedTest);
}

TEST_F(Cycle, NotesScrollByKeyAndCloseWithEscape) {
    click({"higher", "specific", "specifictopics.summary", "button13", "updatebutton", "usefulnotes"});
    picture("notes");
    key(Qt::Key_End);
    picture("notes-end");
    EXPECT_TRUE(find("scroller")->property("atYEnd").toBool());
    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(focused(), "box25");
}

TEST_F(Cycle, RealQuestionsEarnFullMarksThroughTheWindow) {
    application->questions = drawnQuestions(application->shell.random);
    click({"higher", "specific", "stats", "begin"});
    for (const Question& question : unitOf(Tier::Higher, 1).questions) {
        // The begin button has to visit second parts too, since the loop runs through each
        // question of the unit.
        ASSERT_EQ(screen(), question.screen);
        answerRightly();
        click("checknsave");
        picture(QString::fromStdString(questionName(question)));
        EXPECT_THAT(attempt().marking()->verdicts, testing::Each(testing::Field(&Verdict::right, true)))
            << questionName(question);
        click("begin");
    }
    picture("summary-practised");
    EXPECT_EQ(text("sumscore1"), "8");
}

// Every page of both kinds, with every button on it.
TEST_F(Cycle, ThePagesLeadWhereTheCatalogueSays) {
    // Finds a button by its wording, so the caller need not know its number on a given page. The
    // answer "none" names no button, which follow() turns into 0.
    const auto buttonSaying = [this](std::initializer_list<QString> labels, Tier tier) {
        for (int number = 0; number <= 11; ++number) {
            const QString name =
                "summary" + QString::number(number) + QString(tierName(tier).data()).toLower();
            if (QStringList(labels).contains(text(name))) return name;
        }
        return QString("none");
    };
    // Returns the screen reached, or 0 where the button is not in sight, so 0 stands for no link
    // in the comparisons below. It goes back to the page first, because an earlier press may have
    // left it.
    const auto follow = [this](int from, const QString& button) {
        if (screen() != from) application->shell.goTo(from);
        if (!shows(button)) return 0;
        settle();
        click(button);
        return screen();
    };
    const QStringList prefixes{"U1h", "U2h", "U2h", "U1f", "U2f", "U3f"};
    // Stored pages join up within a tier: 234 to 239 are the six of Higher unit 2, so 230 leads in
    // and 239 leads on to 243. Nothing joins Higher to Foundation.
    const std::map<int, int> onAcrossUnits{{230, 234}, {239, 243}, {254, 258}, {263, 267}};
    const std::map<int, int> backAcrossUnits{{234, 230}, {243, 239}, {258, 254}, {267, 263}};
    const auto across = [](const std::map<int, int>& links, int from) {
        return links.contains(from) ? links.at(from) : 0;
    };

    for (const Unit& unit : allUnits()) {
        const QString before = "Unit " + QString::number(unit.number - 1);
        const QString after = "Unit " + QString::number(unit.number + 1);
        for (const int first : {unit.firstSummaryScreen, unit.firstSkillPageScreen}) {
            const bool stored = first == unit.firstSkillPageScreen;
            for (int page = 0; page < pageCount(unit); ++page) {
                const int from = first + page;
                SCOPED_TRACE(from);
                // Reset for each page, as opening a stored page switches to a single question and
                // that mode would carry over into the next check.
                application->session.testChoice = TestMode::Practice;
                application->shell.goTo(from);
                const QString previous = buttonSaying({"Previous", before}, unit.tier);
                const QString next = buttonSaying({"Next", after}, unit.tier);
                EXPECT_EQ(application->session.testChoice == TestMode::SingleQuestion, stored);
                EXPECT_EQ(follow(from, previous), page > 0 ? from - 1 : across(backAcrossUnits, from));
                EXPECT_EQ(follow(from, next),
                          page + 1 < pageCount(unit) ? from + 1 : across(onAcrossUnits, from));
                EXPECT_EQ(follow(from, "backtomenu"), stored ? screens::analysis : unit.introScreen);
            }
        }
        // Odd skills are tried from the summary pages and even ones from the stored pages, which
        // covers both kinds in one pass. Skill 21 has index 20, so with nine to a page it is on
        // the third page, 38 + 2 = 40, and leads to screen 28.
        for (int skill = 1; skill <= std::ssize(unit.skills); ++skill) {
            const int first = skill % 2 ? unit.firstSummaryScreen : unit.firstSkillPageScreen;
            const QString button =
                prefixes[&unit - allUnits().data()] + "objectivebutton" + QString::number(skill);
            EXPECT_EQ(follow(first + (skill - 1) / skillsPerPage, button), objectiveScreen(unit, skill));
        }
    }
}

}  // namespace
}  // namespace tickmark
