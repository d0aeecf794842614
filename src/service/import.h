// Making a school's accounts from a spreadsheet.
#pragma once

#include <filesystem>
#include <vector>

namespace tickmark::service {

struct ImportResult {
    int added = 0;
    std::vector<int> takenLines;  // their accounts existed already, and were left as they are
};

// Reads rows of school name, user id and password. The accounts have no class name, so each student brings
// theirs up to date on the registration screen. Safe while the service runs.
// Throws std::runtime_error, having added nothing, when any row is at fault.
ImportResult importAccounts(const std::filesystem::path& dataDirectory, const std::filesystem::path& csvFile);

}  // namespace tickmark::service
