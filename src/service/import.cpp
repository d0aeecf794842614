/*
 * Turns a CSV file into student accounts in three stages: the rows are parsed and checked, the
 * passwords are hashed on several threads, and the accounts are inserted in one transaction. A
 * faulty row throws before the database is opened, so nothing has been written by then. The stages
 * share one vector in file order, which the hashing threads fill in place. Of two rows with the
 * same school name and user id, the first is therefore added and the second reported by its line
 * number.
 */
#include "service/import.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>

#include "service/secrets.h"
#include "service/store.h"
#include "service/text.h"

namespace tickmark::service {
namespace {

// `line` counts from 1 and includes skipped rows. `passwordHash` stays empty until hashPasswords
// fills it in.
struct Account {
    int line;
    Profile profile;
    std::string password;
    std::string passwordHash;
};

// One row of CSV, as spreadsheets write it. Nothing, when a quotation mark is left open.
std::optional<std::vector<std::string>> cellsOf(std::string_view row) {
    // Starts with one empty cell, so that back() is valid from the first character.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t index = 0; index < row.size(); ++index) {
        const char character = row[index];
        // Tested before the lone mark below, which would close the cell: "say ""hi""" gives say
        // "hi".
        if (quoted && row.substr(index, 2) == R"("")") {
            cells.back() += row[++index];
        } else if (character == '"' && (quoted || cells.back().empty())) {
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
    }
    if (quoted) return std::nullopt;
    return cells;
}

// Needs three cells, which readAccounts has checked. The middle column may have any title.
bool isHeading(const std::vector<std::string>& cells) {
    const std::string school = comparisonKey(cells[0]);
    return (school == "school" || school == "school name") && comparisonKey(cells[2]) == "password";
}

std::vector<Account> readAccounts(const std::filesystem::path& csvFile) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::ifstream file(csvFile);
    std::vector<Account> accounts;
    std::string row;
    bool headingSeen = false;
    for (int line = 1; std::getline(file, row); ++line) {
        // Left in place, the mark would become part of the first cell and hide the heading.
        if (line == 1 && row.starts_with(byteOrderMark)) row.erase(0, byteOrderMark.size());
        // getline removes only the line feed, so a CRLF file would otherwise add a carriage return
        // to each password.
        if (row.ends_with('\r')) row.pop_back();
        if (row.find_first_not_of(", ") == std::string::npos) continue;

        const auto fault = [&](std::string_view reason) {
            return std::runtime_error(fmt::format("{}, line {}: {}", csvFile.string(), line, reason));
        };
        const auto cells = cellsOf(row);
        if (!cells) throw fault("a quotation mark is not closed");
        if (cells->size() != 3 || std::ranges::any_of(*cells, &std::string::empty))
            throw fault("expected a school name, a user id and a password");
        if (!isName((*cells)[0]) || !isName((*cells)[1]) || !isLine((*cells)[2]))
            throw fault("a cell is too long, or is not plain UTF-8 text");
        if (isHeading(*cells)) {
            // Only before every account, lest a repeated heading become an account that anyone could guess.
            if (headingSeen || !accounts.empty()) throw fault("the heading is repeated");
            headingSeen = true;
            continue;
        }
        accounts.push_back({line, {.schoolName = (*cells)[0], .userId = (*cells)[1]}, (*cells)[2]});
    }
    // A file that did not open, or a read that failed midway, also ends the loop, and must not
    // pass for a shorter list.
    if (!file.eof()) throw std::runtime_error(fmt::format("cannot read {}", csvFile.string()));
    return accounts;
}

// Each thread draws its next index from the shared counter, so no two write to the same account.
void hashPasswords(std::vector<Account>& accounts) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> hashers(hashingThreadCount());
    for (auto& hasher : hashers) {
        hasher = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < accounts.size(); index = next++)
                accounts[index].passwordHash = hashPassword(accounts[index].password);
        });
    }
    // get() rethrows what a thread threw, such as a lack of memory for hashing.
    for (auto& hasher : hashers) hasher.get();
}

}  // namespace

ImportResult importAccounts(const std::filesystem::path& dataDirectory,
                            const std::filesystem::path& csvFile) {
    std::vector<Account> accounts = readAccounts(csvFile);
    Store store(dataDirectory);
    hashPasswords(accounts);  // before the transaction, which holds up a running service

    ImportResult result;
    store.transact([&] {
        // transact runs this work a second time after making room on a full disk, and the first
        // attempt's counts must not be added in.
        result = {};
        for (const Account& account : accounts) {
            if (store.addStudent(account.profile, account.passwordHash)) {
                ++result.added;
            } else {
                result.takenLines.push_back(account.line);
            }
        }
    });
    return result;
}

}  // namespace tickmark::service
