/*
 * Imports accounts from a CSV file into the running fixture's data directory, then checks through
 * logins and profile requests what the service makes of them. A login's var1 ends with the
 * student's number, or 0 when it is refused, which shows both whether an account exists and the
 * order in which accounts were added. Ada, from the fixture, is number 1.
 */
#include "service/import.h"

#include <fstream>

#include "fixture.h"

namespace tickmark::service {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

class Import : public ServiceTest {
protected:
    ImportResult import(const std::string& csv) {
        // The temporary stream closes the file at the end of this statement, before the import
        // reads it.
        std::ofstream(data.path / "class.csv") << csv;
        return importAccounts(data.path, data.path / "class.csv");
    }
};

TEST_F(Import, ReadsWhatASpreadsheetWritesAndLeavesExistingAccountsAlone) {
    const ImportResult result = import(
        "\xEF\xBB\xBFSchool,User id,Password\r\n"
        R"("St Mary's, Leeds",zoë,"say ""hi""")"
        "\r\n,,\r\n"
        "oak hill,ADA,other\r\n"
        "Oak Hill,bob,6\" ruler");
    EXPECT_EQ(result.added, 2);
    EXPECT_THAT(result.takenLines, ElementsAre(4));
    EXPECT_EQ(logIn(), "0,2,1");
    EXPECT_EQ(logIn({{"schoolname", "St Mary's, Leeds"}, {"userid", "zoë"}, {"passwordid", "say \"hi\""}}),
              "0,2,2");
    EXPECT_EQ(logIn({{"userid", "bob"}, {"passwordid", "6\" ruler"}}), "0,2,3");
}

TEST_F(Import, OneFaultyRowAddsNobody) {
    for (const std::string row :
         {"Oak Hill,cy", "Oak Hill,cy,a,b", "Oak Hill,,a", "Oak Hill,cy,\"a", "Oak Hill,zo\xEB,a",
          "Oak Hill,cy\u200B,a", "School,User id,Password", "school name,USER ID,password"})
        EXPECT_THAT([&] { import("Oak Hill,bob,secret\n" + row); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("class.csv, line 2: ")));
    EXPECT_THAT([&] { import("School,User id,Password\n\nSchool,User id,Password\n"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("class.csv, line 3: the heading is repeated")));
    EXPECT_EQ(logIn({{"userid", "bob"}, {"passwordid", "secret"}}), "1,2,0");
    EXPECT_EQ(logIn({{"schoolname", "School"}, {"userid", "User id"}, {"passwordid", "Password"}}), "1,2,0");
    EXPECT_THROW(importAccounts(data.path, data.path / "missing.csv"), std::runtime_error);
}

// Through either form, with its own password: the first class that arrives completes it, and the first exam
// year, which only registration gives; any later one is told what stands, and logs in.
TEST_F(Import, AnImportedAccountTakesTheFirstClassThatArrivesForIt) {
    import("Oak Hill,bob,secret\n");
    const Fields bob = with(ada, {{"userid", "bob"}, {"passwordid", "secret"}, {"classname", "9C"}});
    // A wrong password is refused by both forms, even while the account still has no class.
    EXPECT_EQ(client->post("addclassuser3.php", with(bob, {{"passwordid", "guess"}}))["success"], "false");
    EXPECT_EQ(client->post("addclassuser2.php", with(bob, {{"passwordid", "guess"}}))["success"], "false");

    const std::tuple<const char*, const char*, const char*> tries[]{{"addclassuser3.php", "9C", ""},
                                                                    {"addclassuser3.php", "9D", ""},
                                                                    {"addclassuser2.php", "9E", "2027"}};
    for (const auto& [endpoint, className, examYear] : tries) {
        Client window(server->address());
        const Response response = window.post(endpoint, with(bob, {{"classname", className}}));
        EXPECT_EQ(response["success"], "2") << endpoint << " " << className;
        EXPECT_EQ(response["classname"], "9C");
        EXPECT_EQ(response["examyear"], examYear);
        // Hands the window's login to the fixture's client, which was logged in as Ada, so that
        // the profile below can be fetched as bob, student 2.
        client->cookie = window.cookie;
    }
    student = "2";
    EXPECT_THAT(fetch("editprofile1c.php"), StartsWith("Oak Hill,9C,bob,2027,"));
    EXPECT_EQ(client->post("addclassuser2.php", with(bob, {{"examyear", "2028"}}))["examyear"], "2027");
}

}  // namespace
}  // namespace tickmark::service
