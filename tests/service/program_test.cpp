// tickmark-service as a process: how it starts, stops and survives.
#include <SQLiteCpp/SQLiteCpp.h>

#include <atomic>
#include <fstream>
#include <list>
#include <thread>

#include "fixture.h"
#include "process.h"
#include "service/secrets.h"
#include "service/store.h"

namespace tickmark::service {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Program : public testing::Test {
protected:
    void start() {
        service.emplace(std::vector<std::string>{"--data", data});
        address = service->readAddress();
    }

    ScratchDirectory scratch;
    const std::filesystem::path data = scratch.path / "data";
    std::optional<Process> service;
    std::string address;
};

TEST_F(Program, ImportsServesAndStopsCleanly) {
    std::ofstream(scratch.path / "class.csv") << "Oak Hill,ada,analytical engine\n";
    Process import({"import", "--data", data, scratch.path / "class.csv"});
    EXPECT_EQ(import.readLine(), "Imported 1 account.");
    EXPECT_EQ(import.wait(), 0);

    start();
    Client client(address);
    EXPECT_EQ(client.post("addclassuser3.php", ada)["success"], "1");
    EXPECT_EQ(service->stop(SIGTERM), 0);
    EXPECT_EQ(service->readLine(), "");
    EXPECT_FALSE(exists(data / "tickmark.db-wal")) << "all the data is in the one file";
}

TEST_F(Program, WhenItCannotStartItSaysWhyInOneLine) {
    start();
    const std::string port = std::to_string(std::stoi(address.substr(address.rfind(':') + 1)));
    std::ofstream(scratch.path / "tickmark.db") << "This is not a database, whatever its name may say.";

    const std::pair<std::vector<std::string>, std::string> cases[]{
        {{"--data", data, "--port", port}, "cannot listen on 127.0.0.1 port " + port},
        {{"--data", data / "tickmark.db" / "below"}, "cannot keep data in"},
        {{"--data", scratch.path}, "not a database"},
        {{"import", "--data", data, "missing.csv"}, "cannot read missing.csv"},
    };
    for (const auto& [arguments, reason] : cases) {
        Process failing(arguments);
        EXPECT_THAT(failing.readLine(), HasSubstr(reason));
        EXPECT_EQ(failing.readLine(), "");
        EXPECT_EQ(failing.wait(), 1);
    }
}

TEST_F(Program, IdleConnectionsCannotUseUpItsFileDescriptors) {
    start();
    // The sanitizers need descriptors of their own the first time they meet each type.
    Client(address).post("checkclassuser3.php", ada);
    service->limit(RLIMIT_NOFILE, 40);
    std::list<Client> idlers;
    for (int count = 0; count < 100; ++count) idlers.emplace_back(address).send("POST /ma");

    EXPECT_EQ(Client(address).post("checkclassuser3.php", ada)["var1"], "1,2,0");
}

// Stands in for a disk that takes no more writes, not even where the log has room, with a limit on file size,
// which needs no privileges.
TEST_F(Program, WithAFullDiskASaveFailsButNothingElseDoes) {
    start();
    Client client(address);
    const std::string student = client.post("addclassuser2.php", ada)["success"];
    const auto save = [&](std::string_view name) {
        return client.post(saveEndpoint(*questionNamed(name)), fullMarks(student, *questionNamed(name)));
    };
    ASSERT_EQ(save("H1.1")["success"], "true");

    service->limit(RLIMIT_FSIZE, 0);
    {
        // Its reads share transactions with the failing saves.
        const std::jthread reader([&, cookie = client.cookie](std::stop_token stop) {
            Client other(address);
            other.cookie = cookie;
            do {
                ASSERT_EQ(other.post("retrieve progressb.php", identity(student))["var1"], "2,1");
            } while (!stop.stop_requested());
        });
        for (int attempt = 0; attempt < 50; ++attempt) {
            const Response response = save("H1.2");
            ASSERT_EQ(response.status, 503);
            ASSERT_EQ(response["success"], "false");
        }
    }
    EXPECT_THAT(service->readLine(), StartsWith("tickmark-service: a request failed: "));

    service->limit(RLIMIT_FSIZE, RLIM_INFINITY);
    EXPECT_EQ(save("H1.3")["success"], "true");
    service->stop(SIGKILL);
    Store store(data);
    EXPECT_EQ(store.record(1, unitOf(Tier::Higher, 1)).savedQuestions, 0b101U);
}

// A disk with room for nothing more than the files already have: the log, once copied back, is written again
// from its start.
TEST_F(Program, WithRoomOnlyForTheFilesAsTheyAreSavesGoOn) {
    start();
    Client client(address);
    const std::string student = client.post("addclassuser2.php", ada)["success"];
    // The questions of a unit in turn, so that each save moves its cursor and changes the record.
    int saves = 0;
    const auto saveNext = [&] {
        const Question& question = *questionWithId(Tier::Higher, 1 + saves++ % 17);
        return client.post(saveEndpoint(question), fullMarks(student, question))["success"];
    };
    ASSERT_EQ(saveNext(), "true");

    service->limit(RLIMIT_FSIZE,
                   std::max(file_size(data / "tickmark.db"), file_size(data / "tickmark.db-wal")) + 100);
    while (saves < 200) ASSERT_EQ(saveNext(), "true") << "save " << saves;
}

// Another program has the file open, so the log that it leaves is not copied back when it closes. Its space
// goes back to the disk as well, unless that program is still reading, which the start does not wait for.
TEST_F(Program, CopiesBackALogLeftByAnotherProgramWhenItStarts) {
    for (const bool stillReading : {false, true}) {
        SCOPED_TRACE(stillReading ? "while the other program reads" : "once it has stopped reading");
        service.reset();
        remove_all(data);
        Store other(data);
        other.transact([&] {
            for (int count = 0; count < 1000; ++count)
                other.addStudent({.userId = std::string(100, 'a') + std::to_string(count)}, "");
        });
        const std::uintmax_t copied = file_size(data / "tickmark.db");
        const std::uintmax_t logged = file_size(data / "tickmark.db-wal");
        ASSERT_GT(logged, 100 * 1024);
        SQLite::Database reader((data / "tickmark.db").string());
        if (stillReading) {
            reader.exec("BEGIN");
            ASSERT_EQ(reader.execAndGet("SELECT count(*) FROM students").getInt(), 1000);
        }

        start();
        EXPECT_GT(file_size(data / "tickmark.db"), copied);
        EXPECT_EQ(file_size(data / "tickmark.db-wal"), stillReading ? logged : 0) << "while the service runs";
        Client client(address);
        EXPECT_EQ(client.post("addclassuser2.php", ada)["success"], "1001");
    }
}

TEST_F(Program, EverySaveAnsweredTrueSurvivesBeingKilled) {
    constexpr int rounds = 8;
    constexpr int clients = 24;
    // Each round has new students, so that every save changes something.
    {
        Store store(data);
        store.transact([&] {
            for (int count = 0; count < rounds * clients; ++count) {
                const StudentId student = *store.addStudent({.userId = std::to_string(count)}, "");
                store.addLogin(student, hashLoginToken("token"), loginLifetime);
            }
        });
    }

    std::vector<std::vector<const Question*>> confirmed(rounds * clients + 1);  // by student
    for (int round = 0; round < rounds; ++round) {
        start();
        std::atomic<int> untilKill = 50 + 170 * round;
        const auto saveUntilKilled = [&](int student) {
            Client client(address);
            client.cookie = "tickmark_login=token";
            for (int id = 1; const Question* question = questionWithId(Tier::Higher, id); ++id) {
                const Response response =
                    client.post(saveEndpoint(*question), fullMarks(std::to_string(student), *question));
                if (response.status == 0) return;
                ASSERT_EQ(response["success"], "true");
                confirmed[student].push_back(question);
                if (--untilKill == 0) service->stop(SIGKILL);
            }
        };
        std::vector<std::jthread> threads;
        for (int index = 1; index <= clients; ++index)
            threads.emplace_back(saveUntilKilled, round * clients + index);
        threads.clear();
        ASSERT_LE(untilKill, 0);
    }

    start();
    EXPECT_EQ(openDatabase(data).execAndGet("PRAGMA integrity_check").getString(), "ok");
    Store store(data);
    for (int student = 1; student <= rounds * clients; ++student) {
        for (const Question* question : confirmed[student]) {
            const UnitRecord record = store.record(student, *question->unit);
            for (const int skill : questionSkills(*question))
                ASSERT_EQ(record.bestMarks[skill - 1], maximumMarks(*question->unit, skill))
                    << "student " << student << " lost " << questionName(*question);
        }
    }
}

}  // namespace
}  // namespace tickmark::service
