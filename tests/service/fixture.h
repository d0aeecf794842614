#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <optional>

#include "client.h"
#include "scratch_directory.h"
#include "service/server.h"

namespace tickmark::service {

inline Fields with(Fields fields, const Fields& changes) {
    for (const auto& [name, value] : changes) fields[name] = value;
    return fields;
}

// Enough for a login or either registration.
inline const Fields ada{{"school", "2"},      {"schoolname", "Oak Hill"},
                        {"userid", "ada"},    {"classname", "10B"},
                        {"examyear", "2027"}, {"passwordid", "analytical engine"}};

inline SQLite::Database openDatabase(const std::filesystem::path& dataDirectory) {
    return SQLite::Database((dataDirectory / "tickmark.db").string(), SQLite::OPEN_READWRITE, 5000);
}

// Takes away what the last release kept of writes, and leaves the file as the one before it left it, whose
// suggestions kept their own keys.
inline void asLastRelease(const std::filesystem::path& dataDirectory) {
    openDatabase(dataDirectory).exec("DROP TABLE writes; PRAGMA user_version = 3");
}

// Takes away what the two latest releases added to the file, and leaves it as the one before them left it.
inline void asEarlierRelease(const std::filesystem::path& dataDirectory) {
    asLastRelease(dataDirectory);
    openDatabase(dataDirectory)
        .exec(
            "DROP INDEX suggestion_keys; ALTER TABLE suggestions DROP COLUMN sending_key; "
            "ALTER TABLE students DROP COLUMN revision; PRAGMA user_version = 2");
}

// A running service, with Ada registered and logged in on `client`.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        restart();
        student = client->post("addclassuser2.php", ada)["success"];
    }

    void restart(std::chrono::milliseconds patience = std::chrono::minutes(5)) {
        const std::string cookie = client ? client->cookie : "";
        server.emplace(Options{.dataDirectory = data.path, .patience = patience});
        client.emplace(server->address());
        client->cookie = cookie;
    }

    // From a connection of its own, which has no cookie.
    Response postAsStranger(std::string_view endpoint, const Fields& fields) {
        return Client(server->address()).post(endpoint, fields);
    }
    std::string logIn(const Fields& changes = {}) {
        return postAsStranger("checkclassuser3.php", with(ada, changes))["var1"];
    }
    std::string fetch(std::string_view endpoint) { return client->post(endpoint, identity(student))["var1"]; }

    ScratchDirectory data;
    std::optional<Server> server;
    std::optional<Client> client;
    std::string student;
};

}  // namespace tickmark::service
