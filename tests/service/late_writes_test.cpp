// A request that its student gave up on may still arrive, after a newer one or twice. None overwrites what
// came after it, and none is stored twice.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <ostream>

#include "fixture.h"
#include "service/import.h"

namespace tickmark::service {
namespace {

using testing::StartsWith;

struct Sent {
    std::string endpoint;
    Fields fields;
};

// Public, for the table of writes.
class LateWrites : public ServiceTest {
public:
    using ServiceTest::client;
    using ServiceTest::fetch;
    using ServiceTest::logIn;
    using ServiceTest::postAsStranger;
    using ServiceTest::student;

    Response post(const Sent& sent) { return client->post(sent.endpoint, sent.fields); }
    std::string revision() { return client->post("editprofile1c.php", identity(student))["revision"]; }
    // A change to the profile as it is now, made as the application makes it.
    Sent profileChange(const Fields& changes) {
        const Response profile = client->post("editprofile1c.php", identity(student));
        const std::string list = profile["var1"];
        const Fields unchanged = with(ada, {{"gamerid", student},
                                            {"yearnow", "2027"},
                                            {"passwordid", list.substr(list.rfind(',') + 1)},
                                            {"revision", profile["revision"]}});
        return {"editprofileupdate2b.php", with(unchanged, changes)};
    }
    Sent suggestion(const std::string& text, const std::string& key) {
        return {"logsuggestion.php", with(identity(student), {{"suggestion", text}, {"suggestionkey", key}})};
    }
    Sent marks(const Fields& skills) {
        return {"edithigherunit1table3.php", with(identity(student), skills)};
    }
    Sent fullMarksFor(std::string_view name) {
        const Question& question = *questionNamed(name);
        return {saveEndpoint(question), fullMarks(student, question)};
    }
    std::string storedSuggestions() {
        std::string texts;
        SQLite::Database database = openDatabase(data.path);
        SQLite::Statement rows(database, "SELECT suggestion FROM suggestions ORDER BY id");
        while (rows.executeStep()) texts += rows.getColumn(0).getString() + ";";
        return texts;
    }
    void import(const std::string& csv) {
        std::ofstream(data.path / "class.csv") << csv;
        importAccounts(data.path, data.path / "class.csv");
    }
};

TEST_F(LateWrites, AProfileChangeThatComesAgainAfterANewerOneIsRefused) {
    const Sent first = profileChange({{"classname", "10F"}});
    EXPECT_EQ(post(first)["success"], "true");
    EXPECT_EQ(post(profileChange({{"classname", "10G"}}))["success"], "true");

    const Response late = post(first);
    EXPECT_EQ(late.status, 409);
    EXPECT_EQ(late["success"], "false");
    EXPECT_THAT(fetch("editprofile1c.php"), StartsWith("Oak Hill,10G,ada,2027,"));
}

TEST_F(LateWrites, AStaleChangeThatAsksForWhatIsStoredIsAnsweredAsDone) {
    const Sent first = profileChange({{"classname", "10F"}});
    EXPECT_EQ(post(first)["success"], "true");
    EXPECT_EQ(post(first)["success"], "true") << "the same change, twice";

    // A new password cannot be compared with the stored one, so without its key it is never taken as done.
    const Sent password = profileChange({{"passwordid", "difference engine"}});
    EXPECT_EQ(post(password)["success"], "true");
    EXPECT_EQ(post(password).status, 409);
}

TEST_F(LateWrites, ASuggestionSentThreeTimesIsStoredOnce) {
    const Sent once = suggestion("More graphs", "5f0c2a9e-1d2b-4c1a-9e77-0b8c6a1d3e42");
    for (int sending = 0; sending < 3; ++sending) EXPECT_EQ(post(once)["success"], "true");
    EXPECT_EQ(storedSuggestions(), "More graphs;");

    // Another student's key is theirs alone.
    student = client->post("addclassuser2.php", with(ada, {{"userid", "bob"}}))["success"];
    EXPECT_EQ(post(suggestion("More graphs", "5f0c2a9e-1d2b-4c1a-9e77-0b8c6a1d3e42"))["success"], "true");
    EXPECT_EQ(storedSuggestions(), "More graphs;More graphs;");
}

TEST_F(LateWrites, AKeyIsLettersFiguresAndHyphensAndShort) {
    for (const std::string& key : std::vector<std::string>{"", "a b", "a'b", "ключ", std::string(65, 'a')})
        EXPECT_EQ(post(suggestion("More graphs", key)).status, 400) << key;
    EXPECT_EQ(post(suggestion("More graphs", std::string(64, 'a'))).status, 200);
    EXPECT_EQ(post({"editprofileupdate2b.php", profileChange({{"revision", "-1"}}).fields}).status, 400);
}

// Each write the application makes is sent, then a newer write, then the first again, as a request that its
// student gave up on arrives late. What the newer write stored stands.
struct Write {
    const char* name;
    std::function<Sent(LateWrites&)> first;
    std::function<void(LateWrites&)> newer;
    std::function<void(LateWrites&)> expectNewerKept;
    bool keyed = true;  // sent with a key by the application, as all but a login are
};

void PrintTo(const Write& write, std::ostream* out) {
    *out << write.name;
}

struct EveryWrite : LateWrites, testing::WithParamInterface<Write> {};

const Write writes[] = {
    {"a profile change",
     [](LateWrites& test) {
         return test.profileChange({{"classname", "10F"}});
     },
     [](LateWrites& test) {
         test.post(test.profileChange({{"classname", "10G"}}));
     },
     [](LateWrites& test) { EXPECT_THAT(test.fetch("editprofile1c.php"), StartsWith("Oak Hill,10G,")); }},
    {"a password change",
     [](LateWrites& test) {
         return test.profileChange({{"passwordid", "first"}});
     },
     [](LateWrites& test) {
         test.post(test.profileChange({{"passwordid", "second"}}));
     },
     [](LateWrites& test) {
         EXPECT_EQ(test.logIn({{"passwordid", "first"}}), "1,2,0");
         EXPECT_EQ(test.logIn({{"passwordid", "second"}}), "0,2,1");
     }},
    {"a profile change, then a password change",
     [](LateWrites& test) {
         return test.profileChange({{"userid", "ada.l"}});
     },
     [](LateWrites& test) {
         test.post(test.profileChange({{"userid", "ada.l"}, {"passwordid", "second"}}));
     },
     [](LateWrites& test) {
         EXPECT_EQ(test.logIn({{"userid", "ada.l"}, {"passwordid", "second"}}), "0,2,1");
     }},
    {"a suggestion", [](LateWrites& test) { return test.suggestion("More graphs", "k1"); },
     [](LateWrites& test) { test.post(test.suggestion("More graphs, please", "k2")); },
     [](LateWrites& test) { EXPECT_EQ(test.storedSuggestions(), "More graphs;More graphs, please;"); }},
    {"marks, then better marks",
     [](LateWrites& test) {
         return test.marks({{"skill5", "0"}, {"skill6", "1"}});
     },
     [](LateWrites& test) {
         test.post(test.marks({{"skill5", "1"}, {"skill6", "2"}}));
     },
     [](LateWrites& test) {
         EXPECT_THAT(test.fetch("retrieve h skill1b.php"), StartsWith("0,0,0,0,1,2,0,"));
         EXPECT_EQ(test.fetch("retrieve progressb.php"), "0,1") << "one question saved, practice unmoved";
     }},
    {"marks, then the next question's", [](LateWrites& test) { return test.fullMarksFor("H1.1"); },
     [](LateWrites& test) { test.post(test.fullMarksFor("H1.2")); },
     [](LateWrites& test) {
         EXPECT_EQ(test.fetch("retrieve progressb.php"), "3,2") << "practice goes on at 3";
     }},
    {"a new account, then a change to it",
     [](LateWrites&) {
         return Sent{"addclassuser2.php", with(ada, {{"userid", "bob"}})};
     },
     [](LateWrites& test) {
         test.client->post("checkclassuser3.php", with(ada, {{"userid", "bob"}}));
         test.student = "2";
         test.post(test.profileChange({{"userid", "bob"}, {"classname", "10G"}}));
     },
     [](LateWrites& test) {
         EXPECT_THAT(test.fetch("editprofile1c.php"), StartsWith("Oak Hill,10G,bob,"));
         EXPECT_EQ(test.logIn({{"userid", "bob"}}), "0,2,2") << "and no second account";
     }},
    {"completing an account that the school made, then a change to it",
     [](LateWrites& test) {
         test.import("Oak Hill,bob,secret\n");
         return Sent{"addclassuser3.php",
                     with(ada, {{"userid", "bob"}, {"passwordid", "secret"}, {"classname", "9C"}})};
     },
     [](LateWrites& test) {
         test.student = "2";
         test.post(test.profileChange({{"userid", "bob"}, {"classname", "9D"}}));
     },
     [](LateWrites& test) { EXPECT_THAT(test.fetch("editprofile1c.php"), StartsWith("Oak Hill,9D,bob,")); }},
    {"a login, then a new password",
     [](LateWrites&) {
         return Sent{"checkclassuser3.php", ada};
     },
     [](LateWrites& test) {
         test.post(test.profileChange({{"passwordid", "second"}}));
     },
     [](LateWrites& test) {
         EXPECT_EQ(test.logIn(), "1,2,0") << "the old password opens nothing";
         EXPECT_EQ(test.client->post("editprofile1c.php", identity(test.student)).status, 200)
             << "the login that changed it goes on";
     },
     false},
};

TEST_P(EveryWrite, ArrivingAgainAfterANewerWriteChangesNothing) {
    const Sent first = GetParam().first(*this);
    post(first);
    GetParam().newer(*this);
    const std::string before = revision();
    post(first);
    post(first);
    GetParam().expectNewerKept(*this);
    EXPECT_EQ(revision(), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, EveryWrite, testing::ValuesIn(writes), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
});

// As the application of an earlier release sends them, without a revision or a key: a change is applied as
// it comes, and moves the revision on, so that a stale change from a newer application is still refused.
TEST_F(LateWrites, RequestsWithoutTheNewFieldsWorkAsTheyAlwaysHave) {
    const Sent stale = profileChange({{"classname", "10F"}});
    Sent old = profileChange({{"classname", "10G"}});
    old.fields.erase("revision");
    EXPECT_EQ(post(old)["success"], "true");
    EXPECT_EQ(post(stale).status, 409);
    EXPECT_THAT(fetch("editprofile1c.php"), StartsWith("Oak Hill,10G,"));

    Sent plain = suggestion("More graphs", "unused");
    plain.fields.erase("suggestionkey");
    post(plain);
    post(plain);
    EXPECT_EQ(storedSuggestions(), "More graphs;More graphs;") << "each request is a suggestion of its own";
}

TEST_F(LateWrites, AFileOfTheEarlierReleaseOpensWithItsAccountsAndSuggestions) {
    EXPECT_EQ(post(suggestion("Before", "k"))["success"], "true");
    server.reset();
    asEarlierRelease(data.path);
    restart();

    EXPECT_EQ(revision(), "0");
    EXPECT_EQ(logIn(), "0,2,1");
    EXPECT_EQ(post(suggestion("After", "k"))["success"], "true");
    EXPECT_EQ(post(suggestion("After", "k"))["success"], "true");
    EXPECT_EQ(storedSuggestions(), "Before;After;");
    const Sent first = profileChange({{"classname", "10F"}});
    EXPECT_EQ(post(first)["success"], "true");
    EXPECT_EQ(post(profileChange({{"classname", "10G"}}))["success"], "true");
    EXPECT_EQ(post(first).status, 409);
}

TEST_F(LateWrites, TheKeysOfTheLastReleasesSuggestionsAreKept) {
    server.reset();
    asLastRelease(data.path);
    openDatabase(data.path).exec(
        "INSERT INTO suggestions (student, suggestion, sending_key) VALUES (1, 'Before', 'k')");
    restart();
    EXPECT_EQ(post(suggestion("Before", "k"))["success"], "true");
    EXPECT_EQ(storedSuggestions(), "Before;");
}

// The same writes, as the application sends them, with the key that it made for each. The reply is lost, and
// the network sends the write again at once; later it comes once more, after the newer write. Each time it is
// answered as it was the first time, and it is done once.
struct EveryKeyedWrite : LateWrites, testing::WithParamInterface<Write> {};

Fields keyed(const Fields& fields, const std::string& key = "3b1f7c2e-0d4a-4f7e-9a61-5c2d8e9b0a17") {
    return with(fields, {{"writekey", key}});
}

TEST_P(EveryKeyedWrite, IsAnsweredAgainAsItWasTheFirstTimeAndDoneOnce) {
    Sent write = GetParam().first(*this);
    write.fields = keyed(write.fields);
    const auto answer = [](const Response& response) {
        const bool loggedIn = response.head.find("Set-Cookie: ") != std::string::npos;
        return std::tuple(response.status, response["success"], loggedIn);
    };
    const Response first = post(write);
    ASSERT_EQ(first.status, 200) << first.body;
    EXPECT_EQ(answer(post(write)), answer(first)) << "sent again at once";

    GetParam().newer(*this);
    const std::string before = revision();
    EXPECT_EQ(answer(post(write)), answer(first)) << "sent again after a newer write";
    EXPECT_EQ(revision(), before);
    GetParam().expectNewerKept(*this);
}

std::vector<Write> keyedWrites() {
    std::vector<Write> keyed;
    std::ranges::copy_if(writes, std::back_inserter(keyed), &Write::keyed);
    return keyed;
}

INSTANTIATE_TEST_SUITE_P(Writes, EveryKeyedWrite, testing::ValuesIn(keyedWrites()), [](const auto& info) {
    std::string name = info.param.name;
    std::erase_if(name, [](unsigned char c) { return !std::isalnum(c); });
    return name;
});

// The network may send a write again while its first arrival is still at work, on a connection of its own.
TEST_F(LateWrites, AWriteThatArrivesTwiceAtOnceIsDoneOnce) {
    const auto sendTwiceAtOnce = [this](const Sent& sent, const std::string& cookie) {
        Client first(server->address()), again(server->address());
        first.cookie = again.cookie = cookie;
        const std::string body = formEncoded(keyed(sent.fields));
        first.sendPost(sent.endpoint, body);
        again.sendPost(sent.endpoint, body);
        return std::vector{first.receive()["success"], again.receive()["success"]};
    };
    using Answers = std::vector<std::string>;
    const Sent password = profileChange({{"passwordid", "second"}});
    EXPECT_EQ(sendTwiceAtOnce(password, client->cookie), (Answers{"true", "true"}));
    EXPECT_EQ(revision(), "2") << "the profile and the password, each moved on once";
    EXPECT_EQ(logIn({{"passwordid", "second"}}), "0,2,1");

    const Sent bob{"addclassuser2.php", with(ada, {{"userid", "bob"}})};
    EXPECT_EQ(sendTwiceAtOnce(bob, ""), (Answers{"2", "2"}));
    EXPECT_EQ(postAsStranger("addclassuser2.php", with(ada, {{"userid", "cy"}}))["success"], "3");
}

// A registration that gives an account's own school, user id and password is that account's student, from any
// window and with any key or none, as the first arrival of a registration whose reply was lost would be. No
// other password logs in, and each is refused as a taken user id is.
TEST_F(LateWrites, ARegistrationWithAnAccountsOwnPasswordLogsInToItAndNoOtherDoes) {
    const Fields bob = with(ada, {{"userid", "bob"}});
    ASSERT_EQ(postAsStranger("addclassuser2.php", keyed(bob))["success"], "2");
    const Fields retries[]{keyed(bob), keyed(bob, "another"), bob, with(bob, {{"classname", "9Z"}})};
    for (const Fields& retry : retries) {
        Client window(server->address());
        const Response response = window.post("addclassuser2.php", retry);
        EXPECT_EQ(response["success"], "2") << formEncoded(retry);
        EXPECT_EQ(response["classname"], "10B") << "the class that stands";
        EXPECT_EQ(window.post("editprofile1c.php", identity("2")).status, 200) << "logged in";
    }
    const Fields guesses[]{keyed(with(bob, {{"passwordid", "guess"}})), with(bob, {{"passwordid", "guess"}})};
    for (const Fields& guess : guesses) {
        const Response guessed = postAsStranger("addclassuser2.php", guess);
        EXPECT_EQ(guessed.status, 200);
        EXPECT_EQ(guessed.body, "success=false") << "as any taken user id";
        EXPECT_EQ(guessed.head.find("Set-Cookie"), std::string::npos);
    }
    EXPECT_EQ(openDatabase(data.path).execAndGet("SELECT group_concat(class_name) FROM students").getString(),
              "10B,10B")
        << "no account made, and none changed";
}

}  // namespace
}  // namespace tickmark::service
