#include "service/throttle.h"

#include <algorithm>
#include <array>

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;

// The gap after the first attempt, the second, and so on; the last holds from then on.
constexpr std::array gaps{0s, 0s, 0s, 1s, 2s, 4s, 8s};
constexpr auto longestWait = 30s;
constexpr auto forgottenAfter = 15min;

}  // namespace

std::optional<Throttle::Clock::time_point> Throttle::book(StudentId student, Clock::time_point now) {
    Attempts& attempts = attempts_[student];
    if (now > attempts.nextTurn + forgottenAfter) attempts.count = 0;

    const Clock::time_point turn = std::max(now, attempts.nextTurn);
    if (turn > now + longestWait) return std::nullopt;
    attempts.nextTurn = turn + gaps[std::min<std::size_t>(attempts.count++, gaps.size() - 1)];
    return turn;
}

void Throttle::forgive(StudentId student) {
    attempts_.erase(student);
}

}  // namespace tickmark::service
