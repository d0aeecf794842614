#include "service/secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tickmark::service {
namespace {

constexpr unsigned hashPasses = 2;
constexpr std::size_t hashMemory = 19 * 1024 * 1024;

using Bits256 = std::array<unsigned char, 32>;

void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("libsodium cannot start");
}

std::mutex tallyLock;
HashesWorked tally;

// "$argon2id$v=19$m=19456,t=2,p=1$salt$hash" has the settings before its salt.
void count(std::string_view hash) {
    std::size_t end = 0;
    for (int field = 0; field < 3 && end != std::string_view::npos; ++field) end = hash.find('$', end + 1);
    const std::scoped_lock lock(tallyLock);
    ++tally.count;
    tally.lastSettings = hash.substr(0, end);
}

std::string hexadecimal(const Bits256& bits) {
    std::array<char, 2 * sizeof bits + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

}  // namespace

std::string hashPassword(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), hashPasses, hashMemory,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    count(hash.data());
    return hash.data();
}

std::string hashOfNobody() {
    // Written as hashPassword writes its hashes, with the same settings, so that checking a password against
    // it is as much work. Its salt and its digest are all zeros, which no password's digest is, so nothing
    // matches it; and being written, not worked, it costs nothing as the service starts, within a window too.
    const std::string zeros16 = std::string(22, 'A');  // 16 bytes in unpadded base64
    const std::string zeros32 = std::string(43, 'A');  // 32 bytes
    return "$argon2id$v=19$m=" + std::to_string(hashMemory / 1024) + ",t=" + std::to_string(hashPasses) +
           ",p=1$" + zeros16 + "$" + zeros32;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    count(hash);
    return matches;
}

HashesWorked hashesWorked() {
    const std::scoped_lock lock(tallyLock);
    return tally;
}

unsigned hashingThreadCount() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 2U, 8U);
}

std::string newLoginToken() {
    startSodium();
    Bits256 token;
    randombytes_buf(token.data(), token.size());
    return hexadecimal(token);
}

std::string hashLoginToken(std::string_view token) {
    startSodium();
    Bits256 hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hexadecimal(hash);
}

}  // namespace tickmark::service
