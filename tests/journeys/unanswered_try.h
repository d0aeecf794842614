// How a registration comes to have no answer though it reached the service, and what the window said then.
#pragma once

#include <functional>
#include <ostream>

#include "support/driver.h"

namespace tickmark {

struct Unanswered {
    const char* name;
    std::function<void(Driver&)> send;  // presses Create, and sees the try land
    const char* line;
};

inline void PrintTo(const Unanswered& unanswered, std::ostream* out) {
    *out << unanswered.name;
}

inline const Unanswered unansweredWays[] = {
    {"given up on",
     [](Driver& driver) {
         driver.giveUpOn("createnew");
         EXPECT_EQ(driver.text("errorlogin"), "You stopped waiting for an answer. Try again: it is safe.");
         driver.web.releaseReplies();  // the service answered, too late
         driver.settle();
     },
     "You stopped waiting for an answer. Try again: it is safe."},
    {"answered too late",
     [](Driver& driver) {
         driver.web.timeOutNextReply();
         driver.tap("createnew");
         driver.settle();
     },
     "The server did not answer in time. Try again: it is safe."},
};

}  // namespace tickmark
