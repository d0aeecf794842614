// How each of the menu's roads chooses its questions. All of them give question ids.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "menu/stored_marks.h"

namespace tickmark {

// The random source: one of 0 to count - 1, each as likely as the next.
using Pick = std::function<int(int count)>;

int randomQuestion(Tier tier, const Pick& pick);
// The question with the smallest share of its marks, or any at all once every one has full marks.
int questionOfTheDay(Tier tier, const StoredMarks& marks, const Pick& pick);
// Five different questions. A second part follows its first, except that the last place has no room for it.
std::vector<int> fiveQuestions(Tier tier, const Pick& pick);
// The ticked questions in ascending order; either part of a pair brings both.
std::vector<int> tickedQuestions(Tier tier, const std::set<int>& ticked);

}  // namespace tickmark
