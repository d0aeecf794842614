#include "shell/remembered_login.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>

#include "shell/text.h"

namespace tickmark {
namespace {

constexpr auto selectRows = "SELECT id, fname, cname FROM students ORDER BY id";

// With no busy time-out, a locked file fails at once instead of holding up the window.
SQLite::Database openDatabase(const QString& directory) {
    QDir().mkpath(directory);
    SQLite::Database connection(QDir(directory).filePath("database6.db").toStdString(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    qCDebug(trace, "opened database");
    connection.exec("CREATE TABLE IF NOT EXISTS students (id INTEGER PRIMARY KEY, fname TEXT, cname TEXT)");
    qCDebug(trace, "created database if needed");
    return connection;
}

void deleteFirstRow(SQLite::Database& connection) {
    SQLite::Statement rows(connection, selectRows);
    if (!rows.executeStep()) return;
    SQLite::Statement remove(connection, "DELETE FROM students WHERE id=@id");
    remove.bind("@id", rows.getColumn("id").getInt64());
    remove.exec();
}

}  // namespace

std::optional<RememberedLogin::Names> RememberedLogin::read() const try {
    SQLite::Database connection = openDatabase(directory_);
    SQLite::Statement rows(connection, selectRows);
    if (!rows.executeStep()) return std::nullopt;
    return Names{rows.getColumn("fname").getText(), rows.getColumn("cname").getText()};
} catch (const SQLite::Exception& error) {
    qCDebug(trace) << "no remembered login:" << error.what();
    return std::nullopt;
}

void RememberedLogin::replace(const Names& names) const try {
    SQLite::Database connection = openDatabase(directory_);
    SQLite::Transaction transaction(connection);
    deleteFirstRow(connection);
    SQLite::Statement insert(connection, "INSERT INTO students (fname, cname) VALUES (@fname, @cname)");
    insert.bind("@fname", names.school.toStdString());
    insert.bind("@cname", names.userId.toStdString());
    insert.exec();
    transaction.commit();
    qCDebug(trace, "added to database");
} catch (const SQLite::Exception& error) {
    qCDebug(trace) << "login not remembered:" << error.what();
}

}  // namespace tickmark
