// One window serves one student after another, as a school's computers do. A registration whose answer never
// came, though it made or completed the account, is its student's alone: whatever she leaves behind, the next
// student reaches her own account and never the one before's, and every word that either is told is true.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <ostream>

#include "service/import.h"
#include "stored.h"
#include "support/driver.h"
#include "unanswered_try.h"

namespace tickmark {
namespace {

struct Pupil {
    const char* userId;
    const char* password;
    const char* className;
    const char* examYear;  // none where the school made the account
};

const Pupil hal{"hal", "lantern", "10H", "2027"};
const Pupil ivy{"ivy", "meadow", "10I", "2028"};
// dot's account was made by the school, and she completes it.
const Pupil dot{"dot", "harbour", "10D", nullptr};
const Pupil pat{"pat", "orchard", "10P", "2029"};
const Pupil eve{"eve", "willow", "10E", nullptr};

void fillIn(Driver& driver, const Pupil& pupil) {
    const bool completing = pupil.examYear == nullptr;
    const QString suffix = completing ? "b" : "";
    driver.click(completing ? "yescirclering" : "nocirclering");
    driver.fill("school" + suffix, "Hill School");
    driver.fill("userid" + suffix, pupil.userId);
    driver.fill("passwordid" + suffix, pupil.password);
    driver.fill("classname" + suffix, pupil.className);
    if (!completing) driver.fill("examyear", pupil.examYear);
}

void importTheSchoolsAccounts(Driver& driver) {
    std::ofstream(driver.dataDirectory.filePath("class.csv").toStdString())
        << "School,User id,Password\nHill School,dot,harbour\nHill School,eve,willow\n";
    service::importAccounts(driver.dataDirectory.filePath("service").toStdString(),
                            driver.dataDirectory.filePath("class.csv").toStdString());
}

// What the first student does as she leaves the window to the next.
struct Leaving {
    const char* name;
    std::function<void(Driver&)> leave;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << "then she " << leaving.name;
}

const Leaving leavings[] = {
    {"presses Back",
     [](Driver& driver) {
         driver.click({"backbutton", "createnew"});
     }},
    {"answers the question the other way",
     [](Driver& driver) { driver.click(driver.shows("schoolb") ? "nocirclering" : "yescirclering"); }},
    // The next student types over her form.
    {"walks away", [](Driver&) {}},
};

// The first student's try, and the one who comes after her.
struct Pair {
    const char* name;
    const Pupil& first;
    const Pupil& second;
    const char*
        accounts;  // each account's user id, class and exam year, in the order made, the school's first
};

void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.name;
}

const Pair pairs[] = {
    {"a new account", hal, ivy, "dot,,;eve,,;hal,10H,2027;ivy,10I,2028;"},
    {"an account that the school made", dot, pat, "dot,10D,;eve,,;pat,10P,2029;"},
    {"an account that the school made, and then another", dot, eve, "dot,10D,;eve,10E,;"},
};

using Sequence = std::tuple<Pair, Unanswered, Leaving>;

struct TwoStudents : Driver, testing::WithParamInterface<Sequence> {};

TEST_P(TwoStudents, EachReachesHerOwnAccountAndNeverTheOther) {
    const auto& [pair, unanswered, leaving] = GetParam();
    importTheSchoolsAccounts(*this);
    click("createnew");
    fillIn(*this, pair.first);
    unanswered.send(*this);
    ASSERT_EQ(text("errorlogin"), unanswered.line);
    const auto firstSent = web.sent.size();

    leaving.leave(*this);
    fillIn(*this, pair.second);
    tap("createnew");
    awaitReplies();
    EXPECT_EQ(text("errorlogin"),
              pair.second.examYear ? "Account created. Logging in." : "Account updated. Logging in.");
    settle();
    EXPECT_FALSE(shows("errormessage")) << text("errormessage").toStdString();
    ASSERT_EQ(screen(), screens::mainMenu);
    for (auto sent = web.sent.begin() + static_cast<std::ptrdiff_t>(firstSent); sent != web.sent.end();
         ++sent) {
        EXPECT_NE(sent->endpoint, "checkclassuser3.php") << "nobody logs in but by her own press";
        EXPECT_NE(sent->fields.value("userid"), pair.first.userId) << sent->endpoint.toStdString();
        EXPECT_NE(sent->fields.value("passwordid"), pair.first.password) << sent->endpoint.toStdString();
    }
    click("editprofile");
    EXPECT_EQ(text("information.userid"), pair.second.userId) << "in her own account";
    click({"closebutton", "logout", "yesbutton"});
    EXPECT_EQ(
        column(*this, "SELECT user_id || ',' || class_name || ',' || exam_year FROM students ORDER BY id"),
        pair.accounts);

    // The first student's try made or completed her account, with her password.
    logIn("Hill School", pair.first.userId, pair.first.password);
    ASSERT_EQ(screen(), screens::mainMenu);
    click("editprofile");
    EXPECT_EQ(text("information.userid"), pair.first.userId);
}

INSTANTIATE_TEST_SUITE_P(Sequences, TwoStudents,
                         testing::Combine(testing::ValuesIn(pairs), testing::ValuesIn(unansweredWays),
                                          testing::ValuesIn(leavings)),
                         [](const auto& info) {
                             return testName(std::string(std::get<0>(info.param).name) + " " +
                                             std::get<1>(info.param).name + " then she " +
                                             std::get<2>(info.param).name);
                         });

constexpr auto taken = "This user ID is taken.";
constexpr auto mayHaveMadeIt =
    "Your last try had no answer, but it may have made this account: press Back and log in with the password "
    "you gave then. If the user ID is not yours, choose another.";
constexpr auto mayHaveTriedBefore =
    "If you tried before and had no answer, that try may have made it: press Back and log in with the "
    "password you gave then. If the user ID is not yours, choose another.";

// hal's try lands unanswered, and then someone sends hal's user ID again with another password.
void halTriesThen(Driver& driver, const std::function<void(Driver&)>& between) {
    driver.click("createnew");
    fillIn(driver, hal);
    unansweredWays[0].send(driver);
    between(driver);
    driver.fill("passwordid", "not hal's");
    const auto sentBefore = driver.web.sent.size();
    driver.click("createnew");
    EXPECT_EQ(driver.web.endpoints().mid(static_cast<qsizetype>(sentBefore)),
              QStringList{"addclassuser2.php"})
        << "no login on her behalf";
    EXPECT_EQ(driver.screen(), screens::registration);
    EXPECT_FALSE(driver.shows("errormessage")) << "nothing offers the account";
    EXPECT_EQ(driver.text("errorlogin"), taken);
}

// The controller of the screen in sight, which holds what its boxes hold.
QObject* form(const Driver& driver) {
    return driver.application->shell.property("screen").value<QObject*>();
}

// Everything else that a shared window must get right: a row each.
struct Case {
    const char* name;
    std::function<void(Driver&)> run;
};

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

const Case cases[] = {
    // The window knows of her try from this form, so it says what that try may have done.
    {"another password on the form whose try had no answer",
     [](Driver& driver) {
         halTriesThen(driver, [](Driver&) {});
         EXPECT_EQ(driver.text("hint"), mayHaveMadeIt);
         EXPECT_EQ(column(driver, "SELECT user_id FROM students"), "hal;");
     }},
    // It cannot know of an earlier try, and says the whole truth in general words.
    {"another password from a new window",
     [](Driver& driver) {
         halTriesThen(driver, [](Driver& driver) {
             driver.restart();
             driver.click("createnew");
             fillIn(driver, hal);
         });
         EXPECT_EQ(driver.text("hint"), mayHaveTriedBefore);
     }},
    {"another password after another student's session",
     [](Driver& driver) {
         halTriesThen(driver, [](Driver& driver) {
             driver.click("backbutton");
             driver.registerStudent("Ben");
             driver.click({"logout", "yesbutton", "createnew"});
             fillIn(driver, hal);
         });
         EXPECT_EQ(driver.text("hint"), mayHaveTriedBefore);
     }},
    // Her try is forgotten with the user ID that it gave, so another one is another account.
    {"another user ID on the form whose try had no answer",
     [](Driver& driver) {
         driver.click("createnew");
         fillIn(driver, hal);
         unansweredWays[1].send(driver);
         driver.fill("userid", "hal2");
         driver.click("createnew");
         EXPECT_EQ(driver.screen(), screens::mainMenu);
         EXPECT_EQ(driver.web.endpoints().count("checkclassuser3.php"), 0);
         EXPECT_EQ(column(driver, "SELECT user_id FROM students ORDER BY id"), "hal;hal2;");
     }},
    {"the chosen answer pressed again, by Space",
     [](Driver& driver) {
         driver.click("createnew");
         for (const Pupil* pupil : {&dot, &hal}) {
             fillIn(driver, *pupil);
             const QString suffix = pupil == &dot ? "b" : "";
             const QString ring = pupil == &dot ? "yescirclering" : "nocirclering";
             driver.tabTo(ring);
             driver.key(Qt::Key_Space);
             driver.settle();
             EXPECT_EQ(driver.text("school" + suffix), "Hill School") << ring.toStdString();
             EXPECT_EQ(driver.text("userid" + suffix), pupil->userId);
             EXPECT_EQ(driver.text("classname" + suffix), pupil->className);
             EXPECT_EQ(form(driver)->property("password").toString(), pupil->password);
             if (pupil == &hal) {
                 EXPECT_EQ(driver.text("examyear"), "2027");
             }
         }
     }},
    {"a suggestion of spaces alone",
     [](Driver& driver) {
         driver.registerStudent();
         driver.click("suggestion");
         driver.type("   ");
         driver.tap("submitbutton");
         driver.settle();
         EXPECT_FALSE(driver.shows("suggestimprove")) << "the panel closes";
         EXPECT_TRUE(driver.web.sent.empty());
         EXPECT_FALSE(driver.shows("notice")) << driver.text("notice").toStdString();
         EXPECT_EQ(column(driver, "SELECT count(*) FROM suggestions"), "0;");
     }},
};

struct SharedWindow : Driver, testing::WithParamInterface<Case> {};

TEST_P(SharedWindow, KeepsEachStudentsWorkHersAndTellsTheTruth) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedWindow, testing::ValuesIn(cases),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
}  // namespace tickmark
