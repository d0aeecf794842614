// What the service has stored, read from its file as it lies on the disk.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

#include "support/driver.h"

namespace tickmark {

// The first column of each row, each followed by ";".
inline std::string column(const Driver& driver, const char* query) {
    SQLite::Database stored(driver.dataDirectory.filePath("service/tickmark.db").toStdString());
    SQLite::Statement rows(stored, query);
    std::string values;
    while (rows.executeStep()) values += rows.getColumn(0).getString() + ";";
    return values;
}

}  // namespace tickmark
