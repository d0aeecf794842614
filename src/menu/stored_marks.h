// The marks that the web service holds for a student.
#pragma once

#include <QStringList>
#include <array>
#include <functional>

#include "catalogue/catalogue.h"

namespace tickmark {

class Screen;
struct Reply;

// A unit's marks in skill order. They stay text, because the summary pages show them as they came.
using SkillMarks = QStringList;
// A tier's three units.
using StoredMarks = std::array<SkillMarks, 3>;

// Either fetch gives a complete list, or hands on the reply that failed.
using FetchFailed = std::function<void(const Reply&)>;
void fetchSkillMarks(Screen& screen, const Unit& unit, std::string_view endpoint,
                     std::function<void(const SkillMarks&)> fetched, FetchFailed failed);
void fetchStoredMarks(Screen& screen, Tier tier, std::function<void(const StoredMarks&)> fetched,
                      FetchFailed failed);

}  // namespace tickmark
