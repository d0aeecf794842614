#pragma once

#include "menu/stored_marks.h"
#include "shell/screen.h"

namespace tickmark {

QString analysisTitle(const Unit& unit);  // "Data Handling - Higher Analysis"

// A unit's intro or one of its questions: the screens that can offer the Summary button.
class UnitScreen : public Screen {
public:
    // The outcomes are the unit's skill counters, which its summary pages show.
    UnitScreen(Shell& owner, Look look, const Unit& unit, SkillMarks& outcomes);

protected:
    // Fills the skill counters with the stored marks.
    void fetchOutcomes(Action fetched);
    // Offers the main menu, or the empty screen before the intro, which then starts afresh.
    void failFetch(const Reply& reply);

    const Unit& unit_;
    SkillMarks& outcomes_;

private:
    void openSummary();
};

}  // namespace tickmark
