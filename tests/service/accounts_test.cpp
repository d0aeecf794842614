/*
 * Checks the accounts by posting forms to the service's endpoints, and looks into its database or
 * its count of hashes where an answer alone cannot show enough. The fixture's `client` is logged
 * in as `ada`, `postAsStranger` sends without that login, and `with` lays changes over a set of
 * fields, so a test names just what differs. Time is not waited for where days or hours matter:
 * the tests move the stored expiry or hand the throttle a time of their own.
 */
#include <sodium.h>

#include <fstream>

#include "fixture.h"
#include "service/secrets.h"
#include "service/throttle.h"

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Accounts : public ServiceTest {
protected:
    // The placeholder is the profile's last field. The last comma is sure to be the separator,
    // because commas inside the other values arrive as %2C.
    std::string placeholder() {
        const std::string profile = fetch("editprofile1c.php");
        return profile.substr(profile.rfind(',') + 1);
    }
    // Sends a whole profile, as the endpoint expects, with the placeholder in place of a password,
    // which leaves the password as it is unless `changes` holds a new one.
    Response update(const Fields& changes) {
        const Fields unchanged =
            with(ada, {{"gamerid", student}, {"yearnow", "2027"}, {"passwordid", placeholder()}});
        return client->post("editprofileupdate2b.php", with(unchanged, changes));
    }
};

TEST_F(Accounts, LoginNeedsTheRightSchoolUserAndPassword) {
    // The answer is 0 for success or 1 for refusal, then the number sent as `school`, then the
    // student's id, which is 0 when refused.
    EXPECT_EQ(logIn(), "0,2,1");
    EXPECT_EQ(logIn({{"schoolname", "OAK hill "}, {"userid", "Ada"}, {"school", "1"}}), "0,1,1");

    const Fields mistakes[]{{{"passwordid", "Analytical engine"}},
                            {{"userid", "eve"}},
                            {{"userid", "' OR 1=1 --"}},
                            {{"schoolname", "Elm Hill"}},
                            {{"schoolname", ""}}};
    // Each mistake alters one field, and the answer is the same for them all, so it does not tell
    // which part was wrong.
    for (const Fields& mistake : mistakes) {
        const Response response = postAsStranger("checkclassuser3.php", with(ada, mistake));
        EXPECT_EQ(response["var1"], "1,2,0") << formEncoded(mistake);
        EXPECT_THAT(response.head, Not(HasSubstr("Set-Cookie")));
    }
}

// Whether its account exists or not, every answer about a password works one hash with the stored hashes'
// settings, so that its time tells nothing.
TEST_F(Accounts, EveryAnswerAboutAPasswordWorksOneHashOfTheSameCost) {
    const std::string stored =
        openDatabase(data.path).execAndGet("SELECT password_hash FROM students").getString();
    // Cuts the salt and the hash off the end: the inner search finds the last dollar sign, the
    // outer one the sign before it. What stays reads like $argon2id$v=19$m=19456,t=2,p=1.
    const std::string settings = stored.substr(0, stored.rfind('$', stored.rfind('$') - 1));
    ASSERT_THAT(settings, StartsWith("$argon2id$v=19$m="));

    struct Case {
        const char* endpoint;
        Fields changes;
        const char* field;
        const char* reply;
    };
    // The order matters for the last case: it registers eve, and after that the cases with an
    // unknown user id would meet an account.
    const Case cases[]{
        {"checkclassuser3.php", {}, "var1", "0,2,1"},
        {"checkclassuser3.php", {{"passwordid", "a guess"}}, "var1", "1,2,0"},
        {"checkclassuser3.php", {{"userid", "eve"}}, "var1", "1,2,0"},
        {"checkclassuser3.php", {{"schoolname", "Elm Hill"}}, "var1", "1,2,0"},
        {"addclassuser3.php", {{"passwordid", "a guess"}}, "success", "false"},
        {"addclassuser3.php", {{"userid", "eve"}}, "success", "false"},
        {"addclassuser2.php", {{"passwordid", "a guess"}}, "success", "false"},
        {"addclassuser2.php", {{"userid", "eve"}}, "success", "2"},
    };
    for (const Case& next : cases) {
        const long before = hashesWorked().count;
        EXPECT_EQ(postAsStranger(next.endpoint, with(ada, next.changes))[next.field], next.reply)
            << next.endpoint << " " << formEncoded(next.changes);
        // The count has to rise by exactly one. None would make the answer quicker than the
        // others, and two would make it slower.
        EXPECT_EQ(hashesWorked().count, before + 1) << next.endpoint << " " << formEncoded(next.changes);
        EXPECT_EQ(hashesWorked().lastSettings, settings);
    }
}

// The refusal of an unknown user id checks its password against this hash; one that libsodium could not read
// would be refused at once, with no work, and the count above would not show it.
TEST(NobodysHash, IsReadAsAHashOfTheSettingsOfEveryOtherAndMatchesNoPassword) {
    const std::string real = hashPassword("a password");
    const std::string nobody = hashOfNobody();
    const auto settings = [](const std::string& hash) {
        return hash.substr(0, hash.rfind('$', hash.rfind('$') - 1));
    };
    ASSERT_EQ(settings(nobody), settings(real));
    // "$argon2id$v=19$m=KIB,t=PASSES,p=1": read back, they are the settings that it needs no other hash for.
    const std::string& written = settings(real);
    // `stoull` stops at the first character that is no digit, so m=19456,t=2 gives 19456 and then
    // 2.
    const unsigned long long kibibytes = std::stoull(written.substr(written.find("m=") + 2));
    const unsigned long long passes = std::stoull(written.substr(written.find("t=") + 2));
    // libsodium takes the memory in bytes, here 19456 * 1024 = 19922944. It returns 0 just when it
    // can read the hash and the settings agree; a hash that it cannot read gives -1.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(nobody.c_str(), passes, kibibytes * 1024), 0);
    for (const char* guess : {"", "a password", "AAAA"})
        EXPECT_FALSE(passwordMatches(nobody, guess)) << guess;
}

TEST_F(Accounts, AUserIdIsUniqueWithinItsSchoolWhateverTheCase) {
    // Returns the student's id, or "false" if the user id is taken. With the password of the
    // existing account, a registration counts as a login and returns that account's id.
    const auto enrol = [&](const std::string& school, const std::string& user,
                           const std::string& password = "another password") {
        return postAsStranger(
            "addclassuser2.php",
            with(ada, {{"schoolname", school}, {"userid", user}, {"passwordid", password}}))["success"];
    };
    EXPECT_EQ(enrol("OAK HILL", "ADA"), "false");
    EXPECT_EQ(enrol("OAK HILL", "ADA", "analytical engine"), "1") << "Ada's own account";
    EXPECT_EQ(enrol("École", "ada"), "2");
    EXPECT_EQ(enrol("éCOLE", "Ada", "a third password"), "false");
    // An E followed by a combining accent has to equal the single letter É.
    EXPECT_EQ(enrol("E\u0301cole", "ada", "a third password"), "false");

    // École already has an ada, so the move is refused, and the new password sent with it must not
    // be stored either.
    EXPECT_EQ(update({{"schoolname", "école"}, {"passwordid", "new"}})["success"], "false");
    EXPECT_EQ(logIn(), "0,2,1") << "a refused update changes nothing";
    // A change of case alone must not collide with the student's own account.
    EXPECT_EQ(update({{"userid", "ADA"}})["success"], "true");
}

TEST_F(Accounts, ANameWithInvisibleCharactersIsRefused) {
    const Fields invisible[]{{{"userid", "ada\u200B"}},          // a zero-width space
                             {{"userid", "\u202Eada"}},          // writing from right to left
                             {{"schoolname", "Oak\u2060Hill"}},  // a word joiner
                             {{"classname", "10\u00ADB"}},       // a soft hyphen
                             {{"userid", "\uFEFFada"}}};         // a byte order mark
    for (const Fields& fault : invisible) {
        const Response response =
            postAsStranger("addclassuser2.php", with(with(ada, {{"userid", "bob"}}), fault));
        // Bob is a free user id, so a refusal comes from the invisible character and not from a
        // name already taken.
        EXPECT_EQ(response.status, 400) << formEncoded(fault);
        EXPECT_EQ(update(fault).status, 400) << formEncoded(fault);
    }
    EXPECT_EQ(client->post("addclassuser3.php", with(ada, {{"classname", "10\u200BB"}})).status, 400);
    EXPECT_THAT(fetch("editprofile1c.php"), StartsWith("Oak Hill,10B,ada,2027,"));
}

TEST_F(Accounts, NamesThatLookAlikeAreTheSameName) {
    const Fields lookalikes[]{{{"schoolname", "Oak\u00A0Hill"}},            // a no-break space
                              {{"schoolname", "\uFF2F\uFF41\uFF4B Hill"}},  // full-width letters
                              {{"schoolname", "Oak Hill\u2003"}},           // an em space at the end
                              {{"userid", "\u1D2C\u1D30\u1D2C"}}};          // modifier letters
    for (const Fields& lookalike : lookalikes) {
        EXPECT_EQ(postAsStranger("addclassuser2.php", with(ada, lookalike))["success"], "1")
            << "Ada's own account: " << formEncoded(lookalike);
        EXPECT_EQ(logIn(lookalike), "0,2,1") << formEncoded(lookalike);
    }
    // A missing letter makes another school and so a new account. Its id is 2, which also shows
    // that none of the lookalikes above created one.
    EXPECT_EQ(postAsStranger("addclassuser2.php", with(ada, {{"schoolname", "Oak Hil"}}))["success"], "2");
}

TEST_F(Accounts, NamesStoredBeforeLookAlikesWereComparedKeepWorking) {
    // As they were kept when only case and composed accents were compared.
    const std::string other = hashPassword("other");
    // The server is stopped before its database is rewritten, and `restart` below has it open the
    // older form.
    server.reset();
    asEarlierRelease(data.path);
    auto database = openDatabase(data.path);
    // The NULL lets SQLite number the rows, so the three get the ids 2, 3 and 4 that the logins
    // below expect.
    SQLite::Statement add(database, "INSERT INTO students VALUES (NULL, ?, '', ?, '', ?, ?, ?)");
    // The keys are in the older form: lower case, but with the no-break space, the full-width
    // letter and the invisible character still in them.
    for (const auto& [school, user, schoolKey, userKey] :
         {std::tuple{"Oak\u00A0Hill", "ada", "oak\u00A0hill", "ada"},
          std::tuple{"Oak Hill", "\uFF22en", "oak hill", "\uFF42en"},
          std::tuple{"Oak Hill", "gina\u200B", "oak hill", "gina\u200B"}}) {
        add.bind(1, school);
        add.bind(2, user);
        add.bind(3, schoolKey);
        add.bind(4, userKey);
        add.bind(5, other);
        add.exec();
        // A statement that has run must be reset before it can be bound and run again.
        add.reset();
    }
    database.exec("PRAGMA user_version = 1");
    restart();

    EXPECT_EQ(logIn(), "0,2,1");
    // This school now looks the same as the first account's, yet its ada still reaches her own
    // account, 2.
    EXPECT_EQ(logIn({{"schoolname", "Oak\u00A0Hill"}, {"passwordid", "other"}}), "0,2,2");
    // Plain letters find the account whose user id was stored with a full-width B, and the
    // registration of ben below finds it taken.
    EXPECT_EQ(logIn({{"userid", "BEN"}, {"passwordid", "other"}}), "0,2,3");
    EXPECT_EQ(logIn({{"userid", "gina\u200B"}, {"passwordid", "other"}}), "0,2,4");
    EXPECT_EQ(postAsStranger("addclassuser2.php", with(ada, {{"userid", "ben"}}))["success"], "false");

    // Gina may keep her name, but may not take another invisible character.
    Client gina(server->address());
    gina.post("checkclassuser3.php", with(ada, {{"userid", "gina\u200B"}, {"passwordid", "other"}}));
    const Fields profile = with(
        ada, {{"gamerid", "4"}, {"userid", "gina\u200B"}, {"yearnow", "2028"}, {"passwordid", "\1hidden\1"}});
    EXPECT_EQ(gina.post("editprofileupdate2b.php", profile)["success"], "true");
    EXPECT_EQ(gina.post("editprofileupdate2b.php", with(profile, {{"userid", "gina\u200C"}})).status, 400);
    EXPECT_EQ(logIn({{"userid", "gina\u200B"}, {"passwordid", "other"}}), "0,2,4");
}

TEST_F(Accounts, AStudentIdOpensNothingWithoutItsOwnCookie) {
    Client eve(server->address());
    ASSERT_EQ(eve.post("addclassuser2.php", with(ada, {{"userid", "eve"}}))["success"], "2");
    // The database keeps a hash of the login's token. Sent as a cookie in place of the token, it
    // must open nothing.
    const std::string storedHash =
        openDatabase(data.path).execAndGet("SELECT token_hash FROM logins WHERE student = 1").getString();

    const Fields fields =
        with(ada, {{"gamerid", student}, {"yearnow", "1999"}, {"skill1", "8"}, {"suggestion", "None"}});
    // Tries the valid cookie of another student, the stored hash and no cookie. Eve's cookie is
    // copied into the list because the loop overwrites it.
    for (const std::string& cookie :
         {std::string(eve.cookie), "tickmark_login=" + storedHash, std::string()}) {
        eve.cookie = cookie;
        for (const char* endpoint :
             {"editprofile1c.php", "editprofileupdate2b.php", "logsuggestion.php", "retrieve progressb.php",
              "retrieve f2 skill1b.php", "edithigherunit1table.php"}) {
            const Response response = eve.post(endpoint, fields);
            EXPECT_EQ(response.status, 401) << endpoint;
            EXPECT_EQ(response["success"], "false");
        }
    }
    // The year is still 2027 and not the 1999 sent above, so the refused requests changed nothing.
    EXPECT_EQ(fetch("retrieve progressb.php"), "0,0");
    EXPECT_THAT(fetch("editprofile1c.php"), StartsWith("Oak Hill,10B,ada,2027,"));
}

TEST_F(Accounts, ALoginOutlivesARestartAndEndsAfterThirtyDays) {
    // 2592000 seconds are 30 days, or 720 hours. Moving the expiry back by 719 hours leaves one
    // hour, so the login still works; one more hour ends it.
    EXPECT_THAT(client->post("checkclassuser3.php", ada).head, HasSubstr("; Max-Age=2592000; HttpOnly"));
    restart();
    openDatabase(data.path).exec("UPDATE logins SET expires = expires - 719 * 3600");
    EXPECT_EQ(client->post("editprofile1c.php", identity(student)).status, 200);
    openDatabase(data.path).exec("UPDATE logins SET expires = expires - 3600");
    EXPECT_EQ(client->post("editprofile1c.php", identity(student)).status, 401);
}

TEST_F(Accounts, OnlyANewPasswordEndsTheOtherLogins) {
    // A second login to the same account, which a change of class must leave alone and a change of
    // password must end.
    Client atHome(server->address());
    atHome.post("checkclassuser3.php", ada);

    EXPECT_EQ(update({{"classname", "11A"}})["success"], "true");
    EXPECT_EQ(atHome.post("editprofile1c.php", identity(student)).status, 200);
    EXPECT_EQ(logIn(), "0,2,1");

    EXPECT_EQ(update({{"passwordid", "difference engine"}})["success"], "true");
    EXPECT_EQ(atHome.post("editprofile1c.php", identity(student)).status, 401);
    // The client that changed the password stays logged in.
    EXPECT_EQ(client->post("editprofile1c.php", identity(student)).status, 200);
    EXPECT_EQ(logIn(), "1,2,0");
    EXPECT_EQ(logIn({{"passwordid", "difference engine"}}), "0,2,1");
}

TEST_F(Accounts, ThePlaceholderIsNobodysPassword) {
    // An update reads the placeholder as no change of password, so an account that had it as its
    // password could not be told apart.
    const Fields eve = with(ada, {{"userid", "eve"}, {"passwordid", placeholder()}});
    EXPECT_EQ(postAsStranger("addclassuser2.php", eve)["success"], "false");
    EXPECT_EQ(logIn({{"passwordid", placeholder()}}), "");
}

TEST_F(Accounts, NoSecretReachesTheDisk) {
    EXPECT_THAT(openDatabase(data.path).execAndGet("SELECT password_hash FROM students").getString(),
                StartsWith("$argon2id$v=19$m=19456,t=2,"));
    // Looks through whatever lies in the data directory, so files that SQLite keeps beside the
    // database are searched too.
    for (const auto& file : std::filesystem::directory_iterator(data.path)) {
        std::ifstream stream(file.path());
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find("analytical engine"), std::string::npos);
        // The part after the equals sign is the token itself, of which the database may hold just
        // the hash.
        EXPECT_EQ(bytes.find(client->cookie.substr(client->cookie.find('=') + 1)), std::string::npos);
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
    }
}

TEST_F(Accounts, AwkwardCharactersSurviveTheRoundTrip) {
    const Fields awkward{{"schoolname", "St Mary's, Leeds"},
                         {"classname", "A&B+C=100%2C"},
                         {"userid", "zoë 李"},
                         {"passwordid", "p,&+% ß"},
                         {"yearnow", "27"}};
    ASSERT_EQ(update(awkward)["success"], "true");
    // Commas come back as %2C to keep the fields apart, and so a percent sign must come back as
    // %25: 100%2C turns into 100%252C.
    EXPECT_EQ(fetch("editprofile1c.php"), "St Mary's%2C Leeds,A&B+C=100%252C,zoë 李,27," + placeholder());
    EXPECT_EQ(logIn(awkward), "0,2,1");

    // Sent as raw form data to check the decoding: a plus is a space, %2B a plus, %0A a newline
    // and %CF%80 the two UTF-8 bytes of π, while a bare comma stays a comma.
    EXPECT_EQ(
        client->postRaw("logsuggestion.php", "gamerid=1&school=2&suggestion=More+%CF%80,%0Ax%2B1")["success"],
        "true");
    EXPECT_EQ(openDatabase(data.path).execAndGet("SELECT suggestion FROM suggestions").getString(),
              "More π,\nx+1");
}

// Each endpoint that takes a password shares one account's spacing of attempts: a registration of its user id
// counts as a guess, but is refused as a taken user id even once the queue is full.
struct Guessing {
    const char* endpoint;
    int lastStatus;  // of the guess that finds the queue full
    const char* lastSuccess;
};

class GuessingInParallel : public ServiceTest, public testing::WithParamInterface<Guessing> {};

TEST_P(GuessingInParallel, IsTurnedAwayWhileOtherAccountsWork) {
    // Bob is registered before the guesses start, so that his login at the end shows another
    // account at work during the wait.
    postAsStranger("addclassuser2.php", with(ada, {{"userid", "bob"}}));
    // Nine guesses fill the queue; their turns are up to 23 seconds away.
    std::vector<std::unique_ptr<Client>> guessers;
    const std::string guess = formEncoded(with(ada, {{"passwordid", "guess"}}));
    // Twelve guesses are three more than the queue holds, so the last one surely finds it full.
    // Each has a connection of its own, as its answer may be held back until its turn.
    for (int count = 0; count < 12; ++count) {
        guessers.push_back(std::make_unique<Client>(server->address()));
        guessers.back()->send(std::string("POST /maths/Exam%20Units/") + GetParam().endpoint +
                              " HTTP/1.1\r\nContent-Length: " + std::to_string(guess.size()) + "\r\n\r\n" +
                              guess);
        fetch("retrieve progressb.php");  // keeps the guesses in order
    }
    EXPECT_EQ(guessers.front()->receive()["success"], "false");
    const Response last = guessers.back()->receive();
    EXPECT_EQ(last.status, GetParam().lastStatus);
    EXPECT_EQ(last["success"], GetParam().lastSuccess);
    // The right password is turned away too while the queue is full.
    EXPECT_EQ(postAsStranger("checkclassuser3.php", ada).status, 429) << "the queue is the account's own";
    EXPECT_EQ(logIn({{"userid", "bob"}}), "0,2,2");
}

INSTANTIATE_TEST_SUITE_P(Endpoints, GuessingInParallel,
                         testing::Values(Guessing{"addclassuser3.php", 429, "false"},
                                         Guessing{"addclassuser2.php", 200, "false"}),
                         [](const auto& info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // so .php has to go.
                             std::string name = info.param.endpoint;
                             return name.substr(0, name.find('.'));
                         });

TEST(Throttle, EachWrongPasswordWaitsLongerUntilForgivenOrForgotten) {
    const Throttle::Clock::time_point now(1h);
    Throttle throttle;
    for (const StudentId student : {1, 2}) {
        // The gaps between turns grow by doubling, 1, 2, 4 and then 8 seconds, and stay at 8,
        // which adds up to 1, 3, 7, 15 and 23. The tenth attempt gets no turn. Student 2 gets the
        // same row, so the queues are separate.
        for (const auto wait : {0s, 0s, 0s, 0s, 1s, 3s, 7s, 15s, 23s})
            EXPECT_EQ(throttle.book(student, now), now + wait);
        EXPECT_EQ(throttle.book(student, now), std::nullopt);
    }
    throttle.forgive(1);
    EXPECT_EQ(throttle.book(1, now), now);

    // After a minute the queue has run empty, so a turn comes at once, but the earlier attempts
    // still count and the next waits the full 8 seconds. After an hour they are forgotten, and two
    // attempts at the same moment both go straight through.
    EXPECT_EQ(throttle.book(2, now + 1min), now + 1min);
    EXPECT_EQ(throttle.book(2, now + 1min), now + 1min + 8s);
    EXPECT_EQ(throttle.book(2, now + 1h), now + 1h);
    EXPECT_EQ(throttle.book(2, now + 1h), now + 1h);
}

}  // namespace
}  // namespace tickmark::service
