#include "menu/stored_marks.h"

#include "shell/screen.h"
#include "shell/text.h"

namespace tickmark {
namespace {

void fetchUnits(Screen& screen, std::span<const Unit> units, StoredMarks marks,
                std::function<void(const StoredMarks&)> fetched, Action dismissed) {
    if (units.empty()) return fetched(marks);
    const Unit& unit = units.front();
    const auto fetchRest = [=, &screen, &unit](const SkillMarks& unitMarks) mutable {
        marks.at(unit.number - 1) = unitMarks;
        fetchUnits(screen, units.subspan(1), marks, fetched, dismissed);
    };
    fetchSkillMarks(screen, unit, unit.skillListEndpoint, fetchRest, dismissed);
}

}  // namespace

void fetchSkillMarks(Screen& screen, const Unit& unit, std::string_view endpoint,
                     std::function<void(const SkillMarks&)> fetched, Action dismissed) {
    screen.request(toQt(endpoint), {}, [=, &screen, &unit](const Reply& reply) {
        const auto marks = reply.items(std::ssize(unit.skills));
        marks ? fetched(*marks) : screen.fail(reply, dismissed);
    });
}

void fetchStoredMarks(Screen& screen, Tier tier, std::function<void(const StoredMarks&)> fetched,
                      Action dismissed) {
    fetchUnits(screen, unitsOf(tier), {}, std::move(fetched), std::move(dismissed));
}

}  // namespace tickmark
