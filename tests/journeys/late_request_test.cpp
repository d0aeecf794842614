// A request that the student gave up on may still reach the service, after they have done something newer.
// It never undoes what came after it, nothing is stored twice, and what the panel said was true all along.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "catalogue/catalogue.h"
#include "sheet/attempt.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using testing::HasSubstr;

struct LateWrite {
    const char* name;
    std::function<void(Driver&)> reach;  // to where one press sends the write
    const char* button;                  // that press
    const char* panelSays;               // after Escape
    std::function<void(Driver&)> newer;  // once the panel is dismissed, with the service answering again
    std::function<void(Driver&)> expectNewerKept;
};

void PrintTo(const LateWrite& write, std::ostream* out) {
    *out << write.name;
}

SQLite::Database database(const Driver& driver) {
    return SQLite::Database(driver.dataDirectory.filePath("service/tickmark.db").toStdString());
}

std::string storedSuggestions(const Driver& driver) {
    SQLite::Database stored = database(driver);
    SQLite::Statement rows(stored, "SELECT suggestion FROM suggestions ORDER BY id");
    std::string texts;
    while (rows.executeStep()) texts += rows.getColumn(0).getString() + ";";
    return texts;
}

void openProfileAndSet(Driver& driver, const QString& box, const QString& text) {
    driver.registerStudent();
    driver.click("editprofile");
    driver.fill(box, text);
}

const LateWrite lateWrites[] = {
    {"profile", [](Driver& driver) { openProfileAndSet(driver, "information.classname", "10F"); },
     "updatebutton", "Your changes may not have been saved",
     [](Driver& driver) {
         driver.click("editprofile");
         EXPECT_EQ(driver.text("information.classname"), "11B") << "the change has not arrived";
         driver.fill("information.classname", "10G");
         driver.click("updatebutton");
     },
     [](Driver& driver) {
         driver.click("editprofile");
         EXPECT_EQ(driver.text("information.classname"), "10G");
     }},
    {"password", [](Driver& driver) { openProfileAndSet(driver, "passwordid", "kite"); }, "updatebutton",
     "Type your new password again too",
     [](Driver& driver) {
         driver.click("editprofile");
         driver.fill("passwordid", "comet");
         driver.click("updatebutton");
     },
     [](Driver& driver) {
         driver.click({"logout", "yesbutton"});
         driver.logIn("Hill School", "Ada", "kite");
         EXPECT_EQ(driver.text("errorlogin"), "Account not recognised. Please try again.");
         driver.logIn("Hill School", "Ada", "comet");
         EXPECT_EQ(driver.screen(), screens::mainMenu);
     }},
    {"suggestion",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("suggestion");
         driver.type("More graphs");
     },
     "submitbutton", "Your suggestion may not have been sent, but it is kept",
     [](Driver& driver) {
         driver.click("suggestion");
         EXPECT_EQ(driver.text("suggestion"), "More graphs");
         driver.click("submitbutton");
     },
     [](Driver& driver) { EXPECT_EQ(storedSuggestions(driver), "More graphs;"); }},
    {"marks",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "specific", "stats", "begin"});
         driver.answerRightly();
     },
     "checknsave", "Your answers may not be saved",
     [](Driver& driver) {
         driver.click({"checknsave", "begin"});
         driver.click("checknsave");  // the next question, unanswered
     },
     [](Driver& driver) {
         EXPECT_EQ(driver.text("marks"),
                   QString("0 of %1 marks").arg(driver.attempt().sheet().marksAvailable()));
         SQLite::Database stored = database(driver);
         SQLite::Statement row(stored, "SELECT cursor, saved_questions, best_marks FROM unit_records");
         ASSERT_TRUE(row.executeStep());
         EXPECT_EQ(row.getColumn(0).getInt(), 3) << "practice goes on after the second question";
         EXPECT_EQ(row.getColumn(1).getInt(), 0b11);
         const std::string best = row.getColumn(2).getString();
         const Question& first = *questionNamed("H1.1");
         for (const int skill : questionSkills(first))
             EXPECT_EQ(best.at(skill - 1), maximumMarks(*first.unit, skill)) << "the first question's marks";
         EXPECT_FALSE(row.executeStep());
     }},
};

struct ArrivingLate : Driver, testing::WithParamInterface<LateWrite> {};

TEST_P(ArrivingLate, AfterSomethingNewerItLosesNothingAndStoresNothingTwice) {
    const LateWrite& write = GetParam();
    ASSERT_NO_FATAL_FAILURE(write.reach(*this));
    web.holdNextRequest();
    tap(write.button);
    settle();
    key(Qt::Key_Escape);
    settle();
    EXPECT_THAT(text("errormessage").toStdString(), HasSubstr(write.panelSays));
    click("errordismiss");

    ASSERT_NO_FATAL_FAILURE(write.newer(*this));
    const int screenBefore = screen();
    web.passOnHeldRequest();
    settle();
    EXPECT_EQ(screen(), screenBefore);
    EXPECT_FALSE(shows("errormessage")) << "the late reply is nobody's";
    write.expectNewerKept(*this);
}

INSTANTIATE_TEST_SUITE_P(Writes, ArrivingLate, testing::ValuesIn(lateWrites),
                         [](const auto& info) { return testName(info.param.name); });

// The change given up on arrives while the profile is open again. The newer change, made from what the
// profile showed before it arrived, is refused with words that say why, and the profile then shows the
// change that arrived, so that nothing is lost without a word.
TEST_F(Driver, AChangeThatArrivesWhileTheProfileIsOpenAgainIsShownNotLost) {
    openProfileAndSet(*this, "information.classname", "10F");
    web.holdNextRequest();
    tap("updatebutton");
    settle();
    key(Qt::Key_Escape);
    settle();
    click({"errordismiss", "editprofile"});

    web.passOnHeldRequest();
    settle();
    fill("information.classname", "10G");
    click("updatebutton");
    EXPECT_THAT(text("errormessage").toStdString(),
                HasSubstr("Profile not changed. Your profile was changed after you opened it"));
    click({"errordismiss", "editprofile"});
    EXPECT_EQ(text("information.classname"), "10F");

    fill("information.classname", "10G");
    click({"updatebutton", "editprofile"});
    EXPECT_EQ(text("information.classname"), "10G");
}

// Sent again by the panel's advice after the first has arrived, a suggestion is still stored once; the same
// words sent after it has gone through are a suggestion of their own.
TEST_F(Driver, ASuggestionSentAgainAfterItArrivedIsStoredOnce) {
    registerStudent();
    click("suggestion");
    type("More graphs");
    web.holdNextRequest();
    tap("submitbutton");
    settle();
    key(Qt::Key_Escape);
    settle();
    web.passOnHeldRequest();
    settle();
    click({"errordismiss", "suggestion", "submitbutton"});
    EXPECT_EQ(storedSuggestions(*this), "More graphs;");

    click("suggestion");
    type("More graphs");
    click("submitbutton");
    EXPECT_EQ(storedSuggestions(*this), "More graphs;More graphs;");
}

// A login given up on may still be answered after another student has logged in on the same computer. The
// login that it brings is nobody's, and must not take the place of the newer one.
TEST_F(Driver, ALoginThatArrivesAfterAnotherStudentsLeavesTheNewerLoggedIn) {
    registerStudent("Ada");
    click({"logout", "yesbutton"});
    registerStudent("Ben");
    click({"logout", "yesbutton"});
    fill("school", "Hill School");
    fill("userid", "Ada");
    fill("passwordid", "engine");
    web.holdNextRequest();
    tap("logingo");
    settle();
    key(Qt::Key_Escape);
    settle();
    logIn("Hill School", "Ben", "engine");
    ASSERT_EQ(screen(), screens::mainMenu);

    web.passOnHeldRequest();
    settle();
    click("editprofile");
    EXPECT_FALSE(shows("errormessage")) << text("errormessage").toStdString();
    EXPECT_EQ(text("information.userid"), "Ben");
}

}  // namespace
}  // namespace tickmark
