/*
 * Fetches a tier's marks one unit at a time, each good reply starting the next request. The caller
 * hears once: with the marks of every unit, or with the first reply that failed, after which no
 * more units are asked for.
 */
#include "menu/stored_marks.h"

#include "shell/screen.h"
#include "shell/text.h"

namespace tickmark {
namespace {

void fetchUnits(Screen& screen, std::span<const Unit> units, StoredMarks marks,
                std::function<void(const StoredMarks&)> fetched, FetchFailed failed) {
    if (units.empty()) return fetched(marks);
    const Unit& unit = units.front();
    // The closure owns copies of the marks so far and of both callbacks, and mutable lets it write
    // to them. The unit is held by reference and must outlive the request.
    const auto fetchRest = [=, &screen, &unit](const SkillMarks& unitMarks) mutable {
        marks.at(unit.number - 1) = unitMarks;
        fetchUnits(screen, units.subspan(1), marks, fetched, failed);
    };
    fetchSkillMarks(screen, unit, unit.skillListEndpoint, fetchRest, failed);
}

}  // namespace

void fetchSkillMarks(Screen& screen, const Unit& unit, std::string_view endpoint,
                     std::function<void(const SkillMarks&)> fetched, FetchFailed failed) {
    screen.request(toQt(endpoint), {}, [=, &unit](const Reply& reply) {
        const auto marks = reply.items(std::ssize(unit.skills));
        marks ? fetched(*marks) : failed(reply);
    });
}

void fetchStoredMarks(Screen& screen, Tier tier, std::function<void(const StoredMarks&)> fetched,
                      FetchFailed failed) {
    fetchUnits(screen, unitsOf(tier), {}, std::move(fetched), std::move(failed));
}

}  // namespace tickmark
