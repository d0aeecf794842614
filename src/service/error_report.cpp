#include "service/error_report.h"

#include <fmt/core.h>

namespace tickmark::service {
namespace {

// Enough for every kind that a fault of the disk or the database gives, and a bound on the rest.
constexpr std::size_t mostKinds = 64;

}  // namespace

ErrorReport::ErrorReport(std::ostream& out, Clock::duration quiet) : out_(out), quiet_(quiet) {}

ErrorReport::~ErrorReport() {
    for (const auto& [error, kind] : kinds_) {
        if (kind.unwritten > 0) write(fmt::format("{} ({} more)", error, kind.unwritten));
    }
}

void ErrorReport::report(const std::string& error, Clock::time_point now) {
    if (kinds_.size() >= mostKinds && !kinds_.contains(error)) {
        // Kinds that have nothing left to write and are long quiet are forgotten.
        std::erase_if(kinds_, [&](const auto& entry) {
            return entry.second.unwritten == 0 && now - entry.second.written >= quiet_;
        });
    }
    const auto [place, isNew] = kinds_.try_emplace(error);
    Kind& kind = place->second;
    if (!isNew && now - kind.written < quiet_) {
        ++kind.unwritten;
        return;
    }
    write(kind.unwritten == 0 ? error : fmt::format("{} (and {} more before it)", error, kind.unwritten));
    kind = {.written = now};
}

void ErrorReport::write(const std::string& line) {
    out_ << line << std::endl;
}

}  // namespace tickmark::service
