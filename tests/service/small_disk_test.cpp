// tickmark-service on a disk with little room, which its log once filled for good.
#include <sys/mount.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "fixture.h"
#include "process.h"
#include "service/secrets.h"
#include "service/store.h"

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int studentCount = 20;
constexpr int higherQuestionCount = 54;

// A disk of 4 MB, in memory. Mounting it needs root.
class SmallDisk {
public:
    SmallDisk()
        : mounted(mount("tmpfs", scratch.path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m") == 0) {}
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted) umount2(scratch.path.c_str(), MNT_DETACH);
    }

    // With a file of its own, written until not one more byte fits.
    void fill() const {
        const int file = open((scratch.path / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ASSERT_GE(file, 0);
        const std::vector<char> zeros(64 * 1024);
        for (const std::size_t size : {zeros.size(), std::size_t(4096), std::size_t(1)})
            while (write(file, zeros.data(), size) > 0) {
            }
        close(file);
    }
    void empty() const { std::filesystem::remove(scratch.path / "filler"); }

    ScratchDirectory scratch;
    const bool mounted;
};

Fields saveOf(int student, int questionId) {
    return fullMarks(std::to_string(student), *questionWithId(Tier::Higher, questionId));
}

std::string saveEndpointOf(int questionId) {
    return saveEndpoint(*questionWithId(Tier::Higher, questionId));
}

// Students who each save one question after another, with full marks, until they are stopped.
class Class {
public:
    explicit Class(const std::string& address) {
        for (int student = 1; student <= studentCount; ++student)
            savers_.emplace_back([=, this](std::stop_token stop) { save(stop, address, student); });
    }
    Class(const Class&) = delete;

    // How many of the saves sent since then failed.
    int failuresSince(Clock::time_point time) {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(std::ranges::count_if(failures_, [&](auto sent) { return sent >= time; }));
    }

    std::atomic<int> saves = 0;

private:
    void save(std::stop_token stop, const std::string& address, int student) {
        Client client(address);
        client.cookie = "tickmark_login=" + std::to_string(student);
        for (int question = 0; !stop.stop_requested(); question = (question + 1) % higherQuestionCount) {
            const Clock::time_point sent = Clock::now();
            if (client.post(saveEndpointOf(question + 1), saveOf(student, question + 1))["success"] !=
                "true") {
                const std::lock_guard lock(mutex_);
                failures_.push_back(sent);
            }
            ++saves;
        }
    }

    std::mutex mutex_;
    std::vector<Clock::time_point> failures_;
    std::vector<std::jthread> savers_;  // last, so that they stop before the rest goes
};

class SmallDiskTest : public testing::Test {
protected:
    void SetUp() override {
        if (!disk.mounted) GTEST_SKIP() << "mounting a small disk needs root";
        Store store(data);
        store.transact([&] {
            for (int number = 1; number <= studentCount; ++number) {
                const StudentId student =
                    *store.addStudent({"Oak Hill", "10B", std::to_string(number), "2027"}, "");
                store.addLogin(student, hashLoginToken(std::to_string(number)), loginLifetime);
            }
        });
    }

    ~SmallDiskTest() override {
        if (service) kill();
    }

    void start() {
        service.emplace(std::vector<std::string>{"--data", data});
        address = service->readAddress();
        output = std::async(std::launch::async, [this] { return service->readRemainingLines(); });
    }
    Response asStudent(int student, std::string_view endpoint, const Fields& fields) {
        Client client(address);
        client.cookie = "tickmark_login=" + std::to_string(student);
        return client.post(endpoint, fields);
    }
    // Its output, once it has gone.
    std::vector<std::string> kill() {
        service->stop(SIGKILL);
        std::vector<std::string> lines = output.get();
        service.reset();
        return lines;
    }

    // Long enough to fill the disk many times over, as the log once did; TICKMARK_SOAK_SECONDS sets it.
    static std::chrono::seconds soak() {
        const char* seconds = std::getenv("TICKMARK_SOAK_SECONDS");
        return std::chrono::seconds(seconds ? std::atoi(seconds) : 3);
    }

    SmallDisk disk;
    const std::filesystem::path data = disk.scratch.path / "data";
    std::optional<Process> service;
    std::string address;
    std::future<std::vector<std::string>> output;
};

TEST_F(SmallDiskTest, SavesGoOnWhileTheLogWouldFillItAndAgainOnceAFullDiskHasRoom) {
    start();
    {
        Class students(address);
        const Clock::time_point began = Clock::now();
        std::this_thread::sleep_for(soak());
        EXPECT_EQ(students.failuresSince(began), 0) << "of " << students.saves;

        disk.fill();
        std::this_thread::sleep_for(1s);
        disk.empty();
        const Clock::time_point roomAgain = Clock::now();
        std::this_thread::sleep_for(2s);
        EXPECT_EQ(students.failuresSince(roomAgain), 0);
        EXPECT_GT(students.saves, 1000);
    }
    EXPECT_LT(kill().size(), 100U) << "lines of errors";
}

TEST_F(SmallDiskTest, ARestartOnAFullDiskServesReadsAndSavesOnceThereIsRoom) {
    start();
    ASSERT_EQ(asStudent(1, saveEndpointOf(1), saveOf(1, 1))["success"], "true");
    disk.fill();
    kill();

    start();
    EXPECT_EQ(asStudent(1, "retrieve progressb.php", identity("1"))["var1"], "2,1");
    disk.empty();
    const Clock::time_point deadline = Clock::now() + 1s;
    while (asStudent(2, saveEndpointOf(1), saveOf(2, 1))["success"] != "true")
        ASSERT_LT(Clock::now(), deadline);
    for (const int question : {2, 3})
        EXPECT_EQ(asStudent(2, saveEndpointOf(question), saveOf(2, question))["success"], "true");
    EXPECT_EQ(asStudent(2, "retrieve progressb.php", identity("2"))["var1"], "4,3");
}

}  // namespace
}  // namespace tickmark::service
