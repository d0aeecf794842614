#pragma once

#include <chrono>
#include <optional>
#include <unordered_map>

#include "service/store.h"

namespace tickmark::service {

// Slows the guessing of an account's password: after a few attempts, each must wait longer for its turn.
// An attempt counts as wrong until it proves right, so guessing in parallel gains nothing.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    // Books an attempt and gives its time, or nothing when too many are waiting already.
    std::optional<Clock::time_point> book(StudentId student, Clock::time_point now);
    void forgive(StudentId student);

private:
    struct Attempts {
        int count = 0;
        Clock::time_point nextTurn;
    };
    std::unordered_map<StudentId, Attempts> attempts_;
};

}  // namespace tickmark::service
