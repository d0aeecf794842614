// The service's one SQLite file, and every statement run on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/unit_record.h"

namespace tickmark::service {

using StudentId = std::int64_t;
// Moves on with every change to an account's profile or password.
using Revision = std::int64_t;

// How long the key of a write is kept. A repeat of a student's write needs a login, which lasts no longer.
constexpr std::chrono::seconds writeLifetime = std::chrono::days(30);

struct Profile {
    std::string schoolName;
    std::string className;  // empty in an imported account, until its student brings it up to date
    std::string userId;
    std::string examYear;

    bool operator==(const Profile&) const = default;
};

struct Credentials {
    StudentId student;
    std::string passwordHash;

    bool operator==(const Credentials&) const = default;
};

// For one thread at a time. Any call throws when the disk fails it.
class Store {
public:
    // Creates the directory and the file if need be.
    explicit Store(const std::filesystem::path& dataDirectory);
    ~Store();

    // When this returns, all that `work` changed is on disk (after deferLogSyncs, in the log, and on disk
    // once the log is synced); when it throws, none is. On a full disk it makes room and runs `work` once
    // more, so `work` must be fit to run again after a rollback.
    void transact(const std::function<void()>& work);

    // From now on a commit writes its changes to the log without waiting for the disk, and the caller syncs
    // the log, the file given, before it counts the commit as made. So the next commit's work need not wait
    // for the last one's sync. Copying the log back into the database still syncs what it copies first.
    std::filesystem::path deferLogSyncs();

    // These two give nothing, or false, when the school already has that user id.
    std::optional<StudentId> addStudent(const Profile& profile, const std::string& passwordHash);
    bool setProfile(StudentId student, const Profile& profile);
    Profile profile(StudentId student);
    Revision revision(StudentId student);

    std::optional<Credentials> credentials(const std::string& schoolName, const std::string& userId);
    // Ends every login but the one given.
    void setPassword(StudentId student, const std::string& passwordHash, const std::string& keptTokenHash);

    void addLogin(StudentId student, const std::string& tokenHash, std::chrono::seconds lifetime);
    bool isLoggedIn(StudentId student, const std::string& tokenHash);

    UnitRecord record(StudentId student, const Unit& unit);
    void setRecord(StudentId student, const Unit& unit, const UnitRecord& record);

    void addSuggestion(StudentId student, const std::string& suggestion);

    // The key that the student's application made for a write, once the write is done, and whether it is.
    void addWrite(StudentId student, const std::string& key);
    bool hasWrite(StudentId student, const std::string& key);

private:
    class Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace tickmark::service
