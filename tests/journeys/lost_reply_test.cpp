// A write whose reply is lost on the way back is sent again by the network layer, by itself. The service
// answers the repeat as it answered the write, so the window says what was stored, and one copy is stored.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <ostream>

#include "catalogue/catalogue.h"
#include "service/import.h"
#include "stored.h"
#include "support/driver.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

// The test runs a row as reach, then the tap on button, then expect. So reach stops just short of
// that press, and expect does its own waiting, since nothing settles the window between the tap
// and it.
struct LostReply {
    const char* name;
    std::function<void(Driver&)> reach;  // to where one press sends the write
    const char* button;                  // that press
    std::function<void(Driver&)> expect;
};

// GoogleTest finds this by its name and argument type, and prints the row's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const LostReply& write, std::ostream* out) {
    *out << write.name;
}

// What the window shows for a moment once the write has gone through.
void expectNotice(Driver& driver, const QString& notice) {
    // The notice is read before settle, as by then it may have gone.
    driver.awaitReplies();
    driver.wait(300ms);
    EXPECT_EQ(driver.text("notice"), notice);
    EXPECT_FALSE(driver.shows("errormessage")) << driver.text("errormessage").toStdString();
    driver.settle();
}

// The suffix picks the form: "" fills "school" for a new account, "b" fills "schoolb" for one that
// the school made.
void fillInAccount(Driver& driver, const QString& suffix) {
    driver.fill("school" + suffix, "Hill School");
    driver.fill("userid" + suffix, "Ada");
    driver.fill("passwordid" + suffix, "engine");
    driver.fill("classname" + suffix, "11B");
}

// Reaches the menu of the account, and one account is stored, with what the form gave it.
void expectAdmitted(Driver& driver) {
    driver.settle();
    ASSERT_EQ(driver.screen(), screens::mainMenu) << driver.text("errorlogin").toStdString();
    // Each row ends in a semicolon, so a second copy would read "Ada,11B;Ada,11B;". The imported
    // file gives no class, so 11B can only have come from the form.
    EXPECT_EQ(column(driver, "SELECT user_id || ',' || class_name FROM students"), "Ada,11B;");
    driver.click("editprofile");
    EXPECT_EQ(driver.text("information.userid"), "Ada") << "logged in to it";
}

// Box and text are captured by value: the arguments are temporaries of the table below, gone long
// before a test calls the function.
std::function<void(Driver&)> inProfile(const QString& box, const QString& text) {
    return [box, text](Driver& driver) {
        driver.registerStudent();
        driver.click("editprofile");
        driver.fill(box, text);
    };
}

const LostReply lostReplies[] = {
    {"a new password", inProfile("passwordid", "kite"), "updatebutton",
     [](Driver& driver) {
         expectNotice(driver, "Your profile is saved");
         // A new password counts two revisions, where the change of class below counts one.
         EXPECT_EQ(column(driver, "SELECT revision FROM students"), "2;") << "the profile and password, once";
         driver.click({"logout", "yesbutton"});
         driver.logIn("Hill School", "Ada", "kite");
         EXPECT_EQ(driver.screen(), screens::mainMenu) << "the password that the window said was saved";
     }},
    {"a change of class", inProfile("information.classname", "10F"), "updatebutton",
     [](Driver& driver) {
         expectNotice(driver, "Your profile is saved");
         EXPECT_EQ(column(driver, "SELECT class_name || ',' || revision FROM students"), "10F,1;");
     }},
    {"a new account",
     [](Driver& driver) {
         // Another student's visit first, as on a shared computer.
         driver.registerStudent("Ben");
         driver.click({"logout", "yesbutton"});
         driver.logIn("Hill School", "Ben", "engine");
         driver.click({"logout", "yesbutton", "createnew", "nocirclering"});
         fillInAccount(driver, "");
         // Replaces the Ada that fillInAccount typed. Cy shares Ben's school and password, so the
         // user ID is what tells the two accounts apart.
         driver.fill("userid", "Cy");
         driver.fill("examyear", "2027");
     },
     "createnew",
     [](Driver& driver) {
         driver.settle();
         ASSERT_EQ(driver.screen(), screens::mainMenu) << driver.text("errorlogin").toStdString();
         // Ordered by id, so Ben, made first, comes first; a repeat stored as another account
         // would add a third entry.
         EXPECT_EQ(column(driver, "SELECT user_id FROM students ORDER BY id"), "Ben;Cy;")
             << "one account made";
         driver.click("editprofile");
         EXPECT_EQ(driver.text("information.userid"), "Cy") << "logged in to it";
     }},
    {"completing an account that the school made",
     [](Driver& driver) {
         // The stream is a temporary, closed at the end of this statement, so the whole file is on
         // disk before the import reads it.
         std::ofstream(driver.dataDirectory.filePath("class.csv").toStdString())
             << "Hill School,Ada,engine\n";
         service::importAccounts(driver.dataDirectory.filePath("service").toStdString(),
                                 driver.dataDirectory.filePath("class.csv").toStdString());
         driver.click({"createnew", "yescirclering"});
         fillInAccount(driver, "b");
     },
     "createnew", expectAdmitted},
    {"a suggestion",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("suggestion");
         driver.type("More graphs");
     },
     "submitbutton",
     [](Driver& driver) {
         expectNotice(driver, "Thank you: your suggestion is sent");
         // The query has no filter, so a suggestion stored twice would show as "More graphs;More
         // graphs;".
         EXPECT_EQ(column(driver, "SELECT suggestion FROM suggestions"), "More graphs;");
     }},
    {"marks",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click({"higher", "specific", "stats", "begin"});
         driver.answerRightly();
     },
     "checknsave",
     [](Driver& driver) {
         driver.settle();
         EXPECT_FALSE(driver.shows("errormessage")) << driver.text("errormessage").toStdString();
         EXPECT_EQ(driver.text("begin"), "Next Question") << "saved";
         // One question was answered, so one is saved; a repeat counted as another save would not
         // leave "2,1;".
         EXPECT_EQ(column(driver, "SELECT cursor || ',' || saved_questions FROM unit_records"), "2,1;");
     }},
};

// GoogleTest builds a new fixture for each row, so each has a Driver of its own, which reach and
// expect are handed as *this.
struct Losing : Driver, testing::WithParamInterface<LostReply> {};

TEST_P(Losing, TheRepeatIsAnsweredAsTheWriteWasAndTheWindowSaysWhatWasStored) {
    const LostReply& write = GetParam();
    // A fatal failure inside reach returns from reach alone; this wrapper ends the test too,
    // before it presses a button on the wrong screen.
    ASSERT_NO_FATAL_FAILURE(write.reach(*this));
    // Counted after reach, whose own requests are in the list too: if it sent three, at 0 to 2,
    // the write is at 3. The loss is also armed only now, or it would fall on one of those.
    const auto sentBefore = web.sent.size();
    web.loseNextReply();
    tap(write.button);
    write.expect(*this);
    EXPECT_EQ(web.sent.at(sentBefore).fields.value("writekey").size(), 36) << "a key made for the write";
}

// The row's name becomes part of the test's name, so no two rows may share one.
INSTANTIATE_TEST_SUITE_P(Writes, Losing, testing::ValuesIn(lostReplies),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
