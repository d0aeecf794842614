#include "service/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>

#include "service/text.h"

namespace tickmark::service {
namespace {

namespace fs = std::filesystem;

constexpr int schemaVersion = 4;
constexpr int lockWaitMilliseconds = 5000;  // an import or a backup may be at work on the file

// The layout of version 1. Each later version's changes are made to a new file too, so that every file has
// one layout whichever release made it.
constexpr const char* firstSchema = R"(
    CREATE TABLE students (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        school_name TEXT NOT NULL,
        class_name TEXT NOT NULL,
        user_id TEXT NOT NULL,
        exam_year TEXT NOT NULL,
        school_key TEXT NOT NULL,
        user_key TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        UNIQUE (school_key, user_key)
    );
    CREATE TABLE logins (
        student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
        token_hash TEXT NOT NULL,
        expires INTEGER NOT NULL,
        PRIMARY KEY (student, token_hash)
    ) WITHOUT ROWID;
    CREATE TABLE unit_records (
        student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
        tier INTEGER NOT NULL,
        unit INTEGER NOT NULL,
        cursor INTEGER NOT NULL,
        saved_questions INTEGER NOT NULL,  -- a bit for each question
        best_marks BLOB NOT NULL,          -- a byte for each skill
        PRIMARY KEY (student, tier, unit)
    ) WITHOUT ROWID;
    CREATE TABLE suggestions (
        id INTEGER PRIMARY KEY,
        student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
        sent TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
        suggestion TEXT NOT NULL
    );
)";

// Version 3 lets a change to an account say which revision of it it was made from, and a suggestion carry
// the key that its sender made for it. Suggestions from before then have none.
constexpr const char* revisionsAndKeys = R"(
    ALTER TABLE students ADD COLUMN revision INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE suggestions ADD COLUMN sending_key TEXT;
    CREATE UNIQUE INDEX suggestion_keys ON suggestions (student, sending_key);
)";

// Version 4 keeps the key of every write that a student's application has made, for as long as a repeat of
// it could come, so that the repeat is answered as the write was and does nothing more. The keys that
// suggestions carried are kept there too, and the column that held them is no longer written.
constexpr const char* writeKeys = R"(
    CREATE TABLE writes (
        student INTEGER NOT NULL REFERENCES students ON DELETE CASCADE,
        write_key TEXT NOT NULL,
        expires INTEGER NOT NULL,
        PRIMARY KEY (student, write_key)
    ) WITHOUT ROWID;
    INSERT INTO writes SELECT student, sending_key, unixepoch() + {} FROM suggestions
        WHERE sending_key IS NOT NULL;
)";

// A prepared statement on loan with its parameters bound. It is reset on return, so it keeps no lock.
class Query {
public:
    template <class... Values>
    explicit Query(SQLite::Statement& statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }
    Query(const Query&) = delete;
    ~Query() { statement_.tryReset(); }

    int run() { return statement_.exec(); }  // gives the number of rows changed
    bool nextRow() { return statement_.executeStep(); }
    SQLite::Column operator[](int column) { return statement_.getColumn(column); }

private:
    void bind(int index, const auto& value) { statement_.bind(index, value); }
    void bind(int index, const std::optional<std::string>& text) {
        text ? statement_.bind(index, *text) : statement_.bind(index);
    }
    void bind(int index, const std::vector<std::uint8_t>& blob) {
        statement_.bind(index, blob.data(), static_cast<int>(blob.size()));
    }

    SQLite::Statement& statement_;
};

// Version 2 compares names in their compatibility forms. An account whose new keys an older account already
// has keeps its former ones, by which its own exact names still find it.
void rekeyNames(SQLite::Database& database) {
    struct Row {
        StudentId id;
        std::string schoolName, userId;
    };
    std::vector<Row> rows;
    SQLite::Statement select(database, "SELECT id, school_name, user_id FROM students ORDER BY id");
    while (select.executeStep())
        rows.push_back({select.getColumn(0).getInt64(), select.getColumn(1).getString(),
                        select.getColumn(2).getString()});
    SQLite::Statement rekey(database,
                            "UPDATE OR IGNORE students SET school_key = ?, user_key = ? WHERE id = ?");
    for (const Row& row : rows) {
        rekey.bind(1, comparisonKey(row.schoolName));
        rekey.bind(2, comparisonKey(row.userId));
        rekey.bind(3, row.id);
        rekey.exec();
        rekey.reset();
    }
}

fs::path fileIn(const fs::path& dataDirectory) {
    if (fs::create_directories(dataDirectory)) fs::permissions(dataDirectory, fs::perms::owner_all);
    return fs::absolute(dataDirectory / "tickmark.db");
}

}  // namespace

class Store::Connection {
public:
    explicit Connection(const fs::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, lockWaitMilliseconds),
          directory_(file.parent_path()) {
        // It holds password hashes. SQLite gives its side files the same permissions.
        if (fs::is_empty(file)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // With very many students each save lands on a page of its own. Small pages, up to 128 MiB of them
        // in the cache, and copying the log back only rarely on a roomy disk, make such saves cheaper: a
        // copy writes each page once however often the log holds it, and only a long log holds the same
        // pages of a large school many times.
        database.exec("PRAGMA page_size = 1024; PRAGMA cache_size = -131072");
        database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        frameSize_ = walFrameHeaderSize + database.execAndGet("PRAGMA page_size").getInt();
        // In place of SQLite's own checkpoints, which know nothing of the disk.
        sqlite3_wal_hook(database.getHandle(), &Connection::noteLogLength, this);
    }

    // `sql` is a literal: it is prepared once and found again by its address.
    template <class... Values>
    Query query(const char* sql, const Values&... values) {
        return Query(prepared_.try_emplace(sql, database, sql).first->second, values...);
    }

    // After a commit that wrote to the log. The log is copied back into the database before it takes more
    // than a share of the disk's free space, and when it starts again from the top it is cut back to that
    // share. Never throws, since the commit has happened.
    void keepLogSmall() {
        if (!std::exchange(logGrew_, false)) return;
        std::error_code unknown;  // then as if the disk were roomy
        const std::uintmax_t free = fs::space(directory_, unknown).available;
        const std::uintmax_t allowance = std::clamp(std::bit_floor(free / 4), smallestLog, largestLog);
        if (allowance != allowance_ &&
            database.tryExec(fmt::format("PRAGMA journal_size_limit = {}", allowance)) == SQLITE_OK)
            allowance_ = allowance;
        if (uncopiedFrames_ * frameSize_ >= allowance) copyLogBack();
    }

    // Then the next commit writes the log from its start, in space that the file already has. False if not
    // all of it could be copied, as when the database has grown and the disk has no room for it.
    bool copyLogBack() { return checkpoint(SQLITE_CHECKPOINT_PASSIVE); }

    // As copyLogBack, and the log's file is then cut to nothing, giving its space back to the disk. Where
    // another program is reading from the log, or writing, it is left as long as it is rather than waited
    // for: all that can be copied is copied all the same.
    void copyLogBackAndCutIt() {
        database.setBusyTimeout(0);
        checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
        database.setBusyTimeout(lockWaitMilliseconds);
    }

    SQLite::Database database;

private:
    static constexpr std::uintmax_t walFrameHeaderSize = 24;
    static constexpr std::uintmax_t smallestLog = 64 * 1024;
    static constexpr std::uintmax_t largestLog = 256 * 1024 * 1024;

    bool checkpoint(int mode) {
        int frames = 0, copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(database.getHandle(), nullptr, mode, &frames, &copied);
        const bool complete = result == SQLITE_OK && copied == frames;
        if (complete) uncopiedFrames_ = 0;
        return complete;
    }

    static int noteLogLength(void* connection, sqlite3*, const char*, int frames) {
        auto& self = *static_cast<Connection*>(connection);
        self.uncopiedFrames_ = static_cast<std::uintmax_t>(frames);
        self.logGrew_ = true;
        return SQLITE_OK;
    }

    fs::path directory_;
    std::uintmax_t frameSize_ = 0;
    std::uintmax_t uncopiedFrames_ = 0;
    std::uintmax_t allowance_ = 0;
    bool logGrew_ = false;
    std::unordered_map<const char*, SQLite::Statement> prepared_;
};

Store::Store(const fs::path& dataDirectory) {
    const auto failure = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("cannot keep data in {}: {}", dataDirectory.string(), reason));
    };
    try {
        connection_ = std::make_unique<Connection>(fileIn(dataDirectory));
        transact([&database = connection_->database] {
            const int version = database.execAndGet("PRAGMA user_version").getInt();
            if (version > schemaVersion) throw std::runtime_error("it belongs to a newer Tickmark");
            if (version == 0) database.exec(firstSchema);
            if (version == 1) rekeyNames(database);
            if (version < 3) database.exec(revisionsAndKeys);
            if (version < 4) database.exec(fmt::format(writeKeys, writeLifetime.count()));
            if (version < schemaVersion)
                database.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
        });
        // A log left long, by a service that was killed or by a program that still had the file open when it
        // stopped, is copied back before any save waits on it, rather than early in the midst of the saves.
        // Its space goes back to the disk at once, rather than stay taken while the service runs.
        connection_->copyLogBackAndCutIt();
    } catch (const fs::filesystem_error& error) {
        throw failure(error.code().message());
    } catch (const std::runtime_error& error) {
        throw failure(error.what());
    }
}

Store::~Store() = default;

fs::path Store::deferLogSyncs() {
    // In this mode SQLite still syncs the log before each copy back and as the log starts again from its top.
    connection_->database.exec("PRAGMA synchronous = NORMAL");
    return connection_->database.getFilename() + "-wal";
}

void Store::transact(const std::function<void()>& work) {
    const auto attempt = [&] {
        connection_->query("BEGIN IMMEDIATE").run();
        try {
            work();
            connection_->query("COMMIT").run();
        } catch (...) {
            connection_->database.tryExec("ROLLBACK");  // after some errors SQLite has already done so
            throw;
        }
    };
    try {
        attempt();
    } catch (const SQLite::Exception& error) {
        // A quota or a limit on file size refuses a write as a full disk would.
        const bool noRoom =
            error.getErrorCode() == SQLITE_FULL || error.getExtendedErrorCode() == SQLITE_IOERR_WRITE;
        if (!noRoom || !connection_->copyLogBack()) throw;
        attempt();
    }
    connection_->keepLogSmall();
}

std::optional<StudentId> Store::addStudent(const Profile& profile, const std::string& passwordHash) {
    if (credentials(profile.schoolName, profile.userId)) return std::nullopt;
    connection_
        ->query(R"(INSERT INTO students (school_name, class_name, user_id, exam_year, school_key, user_key,
                                         password_hash) VALUES (?, ?, ?, ?, ?, ?, ?))",
                profile.schoolName, profile.className, profile.userId, profile.examYear,
                comparisonKey(profile.schoolName), comparisonKey(profile.userId), passwordHash)
        .run();
    return connection_->database.getLastInsertRowid();
}

bool Store::setProfile(StudentId student, const Profile& profile) {
    // Unchanged names keep their keys, which may be former ones.
    Query update = connection_->query(
        R"(UPDATE OR IGNORE students SET
               school_key = iif(school_name = ?1 AND user_id = ?3, school_key, ?5),
               user_key = iif(school_name = ?1 AND user_id = ?3, user_key, ?6),
               school_name = ?1, class_name = ?2, user_id = ?3, exam_year = ?4, revision = revision + 1
           WHERE id = ?7)",
        profile.schoolName, profile.className, profile.userId, profile.examYear,
        comparisonKey(profile.schoolName), comparisonKey(profile.userId), student);
    return update.run() == 1;
}

Profile Store::profile(StudentId student) {
    Query row = connection_->query(
        "SELECT school_name, class_name, user_id, exam_year FROM students WHERE id = ?", student);
    if (!row.nextRow()) throw std::runtime_error(fmt::format("student {} has been removed", student));
    return {row[0].getString(), row[1].getString(), row[2].getString(), row[3].getString()};
}

Revision Store::revision(StudentId student) {
    Query row = connection_->query("SELECT revision FROM students WHERE id = ?", student);
    if (!row.nextRow()) throw std::runtime_error(fmt::format("student {} has been removed", student));
    return row[0].getInt64();
}

std::optional<Credentials> Store::credentials(const std::string& schoolName, const std::string& userId) {
    // Where an account kept its former keys, its exact names find it before the older account.
    Query row = connection_->query(
        R"(SELECT id, password_hash FROM students
           WHERE (school_key = ?1 AND user_key = ?2) OR (school_key = ?3 AND user_key = ?4)
           ORDER BY school_key = ?3 AND user_key = ?4 DESC LIMIT 1)",
        comparisonKey(schoolName), comparisonKey(userId), formerComparisonKey(schoolName),
        formerComparisonKey(userId));
    if (!row.nextRow()) return std::nullopt;
    return Credentials{row[0].getInt64(), row[1].getString()};
}

void Store::setPassword(StudentId student, const std::string& passwordHash,
                        const std::string& keptTokenHash) {
    connection_
        ->query("UPDATE students SET password_hash = ?, revision = revision + 1 WHERE id = ?", passwordHash,
                student)
        .run();
    connection_->query("DELETE FROM logins WHERE student = ? AND token_hash <> ?", student, keptTokenHash)
        .run();
}

void Store::addLogin(StudentId student, const std::string& tokenHash, std::chrono::seconds lifetime) {
    connection_->query("DELETE FROM logins WHERE student = ? AND expires <= unixepoch()", student).run();
    connection_
        ->query("INSERT INTO logins VALUES (?, ?, unixepoch() + ?)", student, tokenHash, lifetime.count())
        .run();
}

bool Store::isLoggedIn(StudentId student, const std::string& tokenHash) {
    return connection_
        ->query("SELECT 1 FROM logins WHERE student = ? AND token_hash = ? AND expires > unixepoch()",
                student, tokenHash)
        .nextRow();
}

UnitRecord Store::record(StudentId student, const Unit& unit) {
    Query row = connection_->query(
        "SELECT cursor, saved_questions, best_marks FROM unit_records WHERE student = ? AND tier = ? AND "
        "unit = ?",
        student, static_cast<int>(unit.tier), unit.number);
    UnitRecord record(unit);
    if (row.nextRow()) {
        record.cursor = row[0].getInt();
        record.savedQuestions = row[1].getUInt();
        const std::string marks = row[2].getString();
        std::copy_n(marks.begin(), std::min(marks.size(), record.bestMarks.size()), record.bestMarks.begin());
    }
    return record;
}

void Store::setRecord(StudentId student, const Unit& unit, const UnitRecord& record) {
    connection_
        ->query(R"(INSERT INTO unit_records VALUES (?1, ?2, ?3, ?4, ?5, ?6)
                   ON CONFLICT DO UPDATE SET cursor = ?4, saved_questions = ?5, best_marks = ?6)",
                student, static_cast<int>(unit.tier), unit.number, record.cursor, record.savedQuestions,
                record.bestMarks)
        .run();
}

void Store::addSuggestion(StudentId student, const std::string& suggestion) {
    connection_->query("INSERT INTO suggestions (student, suggestion) VALUES (?, ?)", student, suggestion)
        .run();
}

void Store::addWrite(StudentId student, const std::string& key) {
    // The student's keys lie together, so clearing away those that have run out costs little.
    connection_->query("DELETE FROM writes WHERE student = ? AND expires <= unixepoch()", student).run();
    connection_
        ->query("INSERT OR IGNORE INTO writes VALUES (?, ?, unixepoch() + ?)", student, key,
                writeLifetime.count())
        .run();
}

bool Store::hasWrite(StudentId student, const std::string& key) {
    return connection_
        ->query("SELECT 1 FROM writes WHERE student = ? AND write_key = ? AND expires > unixepoch()", student,
                key)
        .nextRow();
}

}  // namespace tickmark::service
