// Measures the service against what the machine itself can do, and prints the ratios.
// Usage: service-bench [DIRECTORY]. The databases go under DIRECTORY (by default the current one), which
// should be on a real disk.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <random>
#include <thread>

#include "measuring.h"
#include "service/client.h"
#include "service/scratch_directory.h"
#include "service/secrets.h"
#include "service/server.h"
#include "service/store.h"

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;

constexpr int clientCount = 200;
constexpr int classSize = 30;
constexpr int rounds = 5;
constexpr auto roundLength = 2s;
constexpr const char* password = "correct horse";

std::atomic<int> errors = 0;

// Gives the yardstick for the service's saves: one connection, one statement, and a commit for
// each execution, since no transaction is open round them.
double bareCommitsPerSecond(const std::filesystem::path& parent) {
    const ScratchDirectory directory(parent);
    SQLite::Database database((directory.path / "bare.db").string(),
                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With a write-ahead log, FULL syncs the log at every commit, while NORMAL would leave most
    // commits unsynced and make this rate far too high to compare with durable saves.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    database.exec("CREATE TABLE marks (student INTEGER PRIMARY KEY, marks INTEGER)");
    // The remainder keeps the table at 100 rows however long the round lasts: the 250th save
    // overwrites the row of student 50.
    SQLite::Statement save(database, "INSERT OR REPLACE INTO marks VALUES (?1 % 100, ?1)");
    int count = 0;
    // The reset belongs to the loop's step because SQLite refuses to bind a statement that has
    // been run and not reset.
    for (const auto end = Clock::now() + roundLength; Clock::now() < end; save.reset()) {
        save.bind(1, ++count);
        save.exec();
    }
    return count / Seconds(roundLength).count();
}

// A running service whose students are all logged in and have a record in every unit.
class School {
public:
    // Fills the database directly through the store before the server starts on the same
    // directory. One transaction holds all the students, so even 100,000 of them cost a single
    // commit.
    School(const std::filesystem::path& parent, int students)
        : directory_(parent), savesMade_(students * allUnits().size()) {
        // Hashed once and shared by every student, because a password hash is slow by design and
        // one for each student would dominate the setup.
        const std::string passwordHash = hashPassword(password);
        Store store(directory_.path);
        store.transact([&] {
            for (int number = 1; number <= students; ++number) {
                const StudentId student =
                    *store.addStudent({"School", "10B", std::to_string(number), "2027"}, passwordHash);
                // The login token is simply the student's id as text, which lets a Saver act as
                // any student by sending that id as its cookie, without logging in first.
                store.addLogin(student, hashLoginToken(std::to_string(student)), loginLifetime);
                for (const Unit& unit : allUnits()) store.setRecord(student, unit, UnitRecord(unit));
            }
        });
        server_.emplace(Options{directory_.path});
    }

    // Starts the clients, lets them run for 300 ms so that connecting and starting threads are
    // left out, then divides the saves finished in the window by its measured length. `count` is
    // declared before the threads, so it outlives them: they are joined when `clients` is
    // destroyed.
    double savesPerSecond() {
        std::atomic<int> count = 0;
        std::vector<std::jthread> clients;
        for (int index = 0; index < clientCount; ++index) {
            clients.emplace_back([&, index](std::stop_token stop) {
                Saver saver(*this, index);
                for (; !stop.stop_requested(); ++count) saver.save();
            });
        }
        std::this_thread::sleep_for(300ms);
        const int before = count;
        const double seconds = secondsFor([] { std::this_thread::sleep_for(roundLength); });
        const double rate = (count - before) / seconds;
        // Asking all of them to stop first lets them wind down together. The destructors alone
        // would stop and join them one after another.
        for (std::jthread& client : clients) client.request_stop();
        return rate;
    }

    // Logs in the students numbered 1 to classSize, so the school needs at least that many.
    double secondsForClassToLogIn() {
        // One place for each pupil and one for the timing thread: 31 for a class of 30. Nobody
        // passes until all have arrived, so making the clients and their fields stays out of the
        // time.
        std::latch ready(classSize + 1);
        std::vector<std::jthread> pupils;
        for (int number = 1; number <= classSize; ++number) {
            pupils.emplace_back([&, number] {
                Client client(server_->address());
                const std::string id = std::to_string(number);
                const Fields fields{
                    {"school", "2"}, {"schoolname", "School"}, {"userid", id}, {"passwordid", password}};
                ready.arrive_and_wait();
                if (client.post("checkclassuser3.php", fields)["var1"] != "0,2," + id) ++errors;
            });
        }
        return secondsFor([&] {
            ready.arrive_and_wait();
            // Destroying the threads joins them, so the time runs until the last pupil has a
            // reply.
            pupils.clear();
        });
    }

    // Logins refused in turns: a wrong password for each of `count` students from `firstStudent`, and a user
    // id that no account has. Each account is guessed at only once, so that no spacing of its guesses starts.
    void timeRefusals(Samples& wrongPassword, Samples& unknownUser, int firstStudent, int count) {
        Client client(server_->address());
        const auto refuse = [&](const std::string& userId) {
            const Fields fields{
                {"school", "2"}, {"schoolname", "School"}, {"userid", userId}, {"passwordid", "a guess"}};
            return secondsFor([&] {
                if (client.post("checkclassuser3.php", fields)["var1"] != "1,2,0") ++errors;
            });
        };
        for (int student = firstStudent; student < firstStudent + count; ++student) {
            wrongPassword.push_back(refuse(std::to_string(student)));
            unknownUser.push_back(refuse("nobody " + std::to_string(student)));
        }
    }

    // One student keeps saving while `meanwhile` runs; each save's time is added to `seconds`.
    void timeSavesDuring(Samples& seconds, const auto& meanwhile) {
        // The thread's destructor asks it to stop and joins it when this method returns, after
        // `meanwhile` is done. Until then only that thread writes to `seconds`, so it needs no
        // lock, but `meanwhile` must not touch the same list.
        const std::jthread student([&](std::stop_token stop) {
            Saver saver(*this, 0);
            while (!stop.stop_requested()) seconds.push_back(secondsFor([&] { saver.save(); }));
        });
        meanwhile();
    }

private:
    // Each saver has its own share of the records, and picks among them at random. It always saves the
    // question at the record's cursor, so no save is one that the service could skip.
    class Saver {
    public:
        Saver(School& school, int index)
            : savesMade_(school.savesMade_), client_(school.server_->address()), index_(index) {}

        void save() {
            // Splits the records into blocks of clientCount, picks a block at random and takes the
            // saver's own place in it. With 600 records there are three blocks, and saver 7 gets
            // record 7, 207 or 407. No two indexes share a record, so the counters need no lock.
            // There must be at least clientCount records, or the remainder is taken by zero.
            const std::size_t record = random_() % (savesMade_.size() / clientCount) * clientCount + index_;
            const Unit& unit = allUnits()[record % allUnits().size()];
            // The counter lives in the School and not in the Saver, because each round makes new
            // Savers and the record's cursor in the service carries on from the round before.
            // After the last question it wraps to the first.
            const Question& question = unit.questions[savesMade_[record]++ % unit.questions.size()];
            // Undoes the layout by student, then unit. With six units, record 207 is unit index 3
            // of student 35, as 207 / 6 is 34 with 3 left over. This counts on the store having
            // numbered the students from 1 in the order they were added.
            const std::string student = std::to_string(record / allUnits().size() + 1);
            client_.cookie = "tickmark_login=" + student;
            // As the application sends it, with a key made for this save.
            Fields fields = fullMarks(student, question);
            fields["writekey"] = std::to_string(index_) + "-" + std::to_string(++keys_);
            if (client_.post(saveEndpoint(question), fields)["success"] != "true") ++errors;
        }

    private:
        std::vector<unsigned>& savesMade_;
        Client client_;
        int index_;
        std::uint64_t keys_ = 0;
        std::minstd_rand random_{std::random_device()()};
    };

    // Declared first and so destroyed last: the server has gone by the time its directory does.
    ScratchDirectory directory_;
    std::vector<unsigned> savesMade_;  // by student, then unit
    // Optional because it can start only once the constructor has filled the database.
    std::optional<Server> server_;
};

void measureSaves(const std::filesystem::path& directory) {
    School small(directory, 100);
    School large(directory, 100'000);
    // Taken in turns, so that a change in the machine's load falls on all three.
    Samples bareRates, smallRates, largeRates;
    for (int round = 0; round < rounds; ++round) {
        bareRates.push_back(bareCommitsPerSecond(directory));
        smallRates.push_back(small.savesPerSecond());
        largeRates.push_back(large.savesPerSecond());
    }
    const double bare = median(bareRates), few = median(smallRates), many = median(largeRates);

    fmt::print("Durable saves, {} clients (median of {} rounds)\n", clientCount, rounds);
    printFigure("bare SQLite, one commit a save", bare, "a second");
    printFigure("the service, 100 students", few, "a second");
    printFigure("the service, 100,000 students", many, "a second");
    printRatio("100 students against bare SQLite", few / bare, "0.7 or more", few >= 0.7 * bare);
    printRatio("100,000 students against bare SQLite", many / bare, "0.7 or more", many >= 0.7 * bare);
    // Checks both directions: 900 saves a second against 1000 gives 0.9 and passes, and 1300
    // against 1000 fails although it is faster.
    printRatio("100,000 students against 100", many / few, "0.8 to 1.2", std::abs(many / few - 1) <= 0.2);
}

// Each round times a hash, then saves on a quiet service, then saves while a class logs in, so
// that the three are taken under much the same load.
void measureLogins(const std::filesystem::path& directory) {
    School school(directory, 100);
    Samples hashes, classes, quietSaves, busySaves;
    for (int round = 0; round < rounds; ++round) {
        hashes.push_back(secondsFor([] { hashPassword(password); }));
        school.timeSavesDuring(quietSaves, [] { std::this_thread::sleep_for(300ms); });
        school.timeSavesDuring(busySaves, [&] { classes.push_back(school.secondsForClassToLogIn()); });
    }
    // The busy saves of all rounds are pooled before the quantile is taken: of 1000 saves it is
    // the 991st fastest.
    const double hash = median(hashes), wholeClass = median(classes), slowSave = quantile(busySaves, 0.99);

    fmt::print("A class of {} logging in at once (median of {} rounds)\n", classSize, rounds);
    printFigure("one password hash", 1000 * hash, "ms");
    printFigure("the whole class", 1000 * wholeClass, "ms");
    printFigure("a save with nobody logging in, median", 1000 * median(quietSaves), "ms");
    printFigure("a save meanwhile, median", 1000 * median(busySaves), "ms");
    printFigure("a save meanwhile, slowest 1 %", 1000 * slowSave, "ms");
    // 30 is the size of the class, so the target allows for its hashes being made one after
    // another.
    printRatio("the whole class against one hash", wholeClass / hash, "30 or less", wholeClass <= 30 * hash);
    // A save that had to wait behind a whole password hash would take at least as long as one,
    // which is what this would show.
    printRatio("the slowest 1 % of saves against one hash", slowSave / hash, "below 1", slowSave < hash);
}

void measureRefusals(const std::filesystem::path& directory) {
    constexpr int perRound = 10;
    // Exactly enough students for every round to have fresh ones: 50, of whom the first round
    // takes 1 to 10 and the last 41 to 50.
    School school(directory, rounds * perRound);
    Samples wrongPassword, unknownUser;
    for (int round = 0; round < rounds; ++round)
        school.timeRefusals(wrongPassword, unknownUser, 1 + round * perRound, perRound);
    const double wrong = median(wrongPassword), unknown = median(unknownUser);

    fmt::print("A login refused ({} of each, taken in turns)\n", rounds * perRound);
    printFigure("a wrong password, median", 1000 * wrong, "ms");
    printFigure("a user id that no account has, median", 1000 * unknown, "ms");
    printRatio("the unknown user id against the wrong password", unknown / wrong, "0.8 to 1.2",
               std::abs(unknown / wrong - 1) <= 0.2);
}

}  // namespace
}  // namespace tickmark::service

int main(int argc, char** argv) {
    using namespace tickmark::service;
    const std::filesystem::path directory = argc > 1 ? argv[1] : ".";
    measureSaves(directory);
    measureLogins(directory);
    measureRefusals(directory);
    fmt::print("Errors: {}\n", errors.load());
    // Only unexpected replies make the run fail. A missed target is printed and leaves the exit
    // status at 0.
    return errors == 0 ? 0 : 1;
}
