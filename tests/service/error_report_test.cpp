/*
 * Feeds ErrorReport messages with made-up times, so that a five-second interval is tested without
 * waiting, and compares the lines it writes to a string stream, including those written when it is
 * destroyed.
 */
#include "service/error_report.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tickmark::service {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(ErrorReport, EachKindIsWrittenAtOnceThenAtMostOnceAWhileWithItsCount) {
    std::ostringstream out;
    const ErrorReport::Clock::time_point start;
    {
        ErrorReport report(out, 5s);
        // The first is written and the other 999, up to 999 ms, are held back. The next is written
        // at 5 s, exactly one interval after the first.
        for (int count = 0; count < 1000; ++count) report.report("disk full", start + count * 1ms);
        report.report("locked", start + 2s);
        report.report("disk full", start + 5s);  // 999 were held back
        report.report("locked", start + 3s);
        report.report("disk full", start + 6s);
        report.report("disk full", start + 7s);
        report.report("disk full", start + 10s);  // 2 were held back
        report.report("gone", start + 11s);
        // The "locked" held back at 3 s is still unwritten here; the report's destruction adds it
        // as the sixth line.
        EXPECT_EQ(linesOf(out.str()).size(), 5U);
    }
    EXPECT_THAT(linesOf(out.str()),
                ElementsAre("disk full", "locked", "disk full (and 999 more before it)",
                            "disk full (and 2 more before it)", "gone", "locked (1 more)"));
}

}  // namespace
}  // namespace tickmark::service
