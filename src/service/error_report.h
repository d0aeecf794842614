// Errors for the administrator, who needs to learn of each kind of fault without being buried in them.
#pragma once

#include <chrono>
#include <map>
#include <ostream>
#include <string>

namespace tickmark::service {

// Writes the first error of each kind at once, and repeats of it at most once a while, with their count.
class ErrorReport {
public:
    using Clock = std::chrono::steady_clock;

    explicit ErrorReport(std::ostream& out, Clock::duration quiet = std::chrono::seconds(5));
    ErrorReport(const ErrorReport&) = delete;
    // Writes the counts of repeats not yet written.
    ~ErrorReport();

    void report(const std::string& error, Clock::time_point now = Clock::now());

private:
    struct Kind {
        Clock::time_point written;
        int unwritten = 0;
    };

    void write(const std::string& line);

    std::ostream& out_;
    Clock::duration quiet_;
    std::map<std::string, Kind> kinds_;
};

}  // namespace tickmark::service
