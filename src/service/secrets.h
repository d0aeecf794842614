// Passwords and login tokens. Only their hashes are ever stored.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace tickmark::service {

constexpr std::chrono::seconds loginLifetime = std::chrono::days(30);

// Argon2id. Both take tens of milliseconds and 19 MiB, on purpose.
std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);
// A hash that no password matches, whose check is as much work as that of hashPassword's.
std::string hashOfNobody();

// What the two above have worked since the program began: how many hashes, and the settings of the last (its
// algorithm, version, memory, passes and threads), so that the tests can show that every answer about a
// password costs the same work, whether or not its account exists.
struct HashesWorked {
    long count = 0;
    std::string lastSettings;
};
HashesWorked hashesWorked();
// How many passwords to work on at once, leaving the machine room for everything else.
unsigned hashingThreadCount();

std::string newLoginToken();
// A token is 256 random bits, so a fast hash is enough.
std::string hashLoginToken(std::string_view token);

}  // namespace tickmark::service
