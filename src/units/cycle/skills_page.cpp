/*
 * Builds one page of a unit's skills as rows for the view, pairing each skill with its mark,
 * maximum and rating. The page holds its own copy of the marks, so later changes to the shared
 * counters don't reach it. Its links decide which page buttons exist and where they lead.
 */
#include "units/cycle/skills_page.h"

#include <algorithm>

#include "sheet/markup.h"
#include "shell/text.h"
#include "units/cycle/rating.h"
#include "units/cycle/unit_screen.h"

namespace tickmark {
namespace {

struct Naming {
    const char* objectivePrefix;
    // The number in the name of each page's previous and next button.
    std::vector<std::pair<int, int>> pageButtons;
};

const Naming& namingOf(const Unit& unit) {
    constexpr int none = -1;
    // The rows follow the order of allUnits, and the pairs in a row follow the pages. Reordering
    // the units without these rows would give a unit another's button names.
    static const std::array<Naming, 6> namings{{
        {"U1h", {{none, 1}, {2, 3}, {4, 5}, {6, 7}}},
        {"U2h", {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}},
        {"U2h", {{0, 1}, {3, 2}, {4, 5}, {6, 7}, {10, none}}},
        {"U1f", {{none, 1}, {3, 2}, {4, 5}}},
        {"U2f", {{0, 1}, {3, 2}, {5, 4}, {7, 6}, {9, 8}, {10, 11}}},
        {"U3f", {{0, 1}, {3, 2}, {5, 4}, {7, none}}},
    }};
    // The unit must be an element of allUnits itself, not a copy, because its place is worked out
    // from its address.
    return namings.at(&unit - allUnits().data());
}

// Number 3 in a Higher unit gives "summary3higher".
QString pageButtonName(const Unit& unit, int number) {
    return "summary" + QString::number(number) + toQt(tierName(unit.tier)).toLower();
}

// Pages after the first of the first Higher unit arrive quickly, and the rest slowly.
Duration arrivalOf(const Unit& unit, int page) {
    return &unit == &unitOf(Tier::Higher, 1) && page > 1 ? quick : slow;
}

}  // namespace

SkillsPage::SkillsPage(Shell& owner, const Unit& unit, int page, SkillMarks marks, Links links)
    : Screen(owner, {.view = "SkillsPage", .unit = unit.number}),
      unit_(unit),
      page_(page),
      marks_(std::move(marks)),
      links_(links) {
    stage.hideLoadingBars();
    stage.summary.hide();
    stage.usefulNotes.hide();
    stage.begin.park();
    stage.checkNSave.park();
    stage.keepFrame(analysisTitle(unit));
    bind(stage.backToMenu, [this] {
        stage.awaitReply(fetchingProgress, slow);
        leaveWithControls(links_.back);
    });
    arrive(arrivalOf(unit, page));
}

// Skills count from 1 across the unit's pages. At nine to a page, page 2 of a unit with 14 skills
// holds 10 to 14.
QVariantList SkillsPage::rows() const {
    const int last = std::min(page_ * skillsPerPage, static_cast<int>(unit_.skills.size()));
    QVariantList rows;
    for (int skill = (page_ - 1) * skillsPerPage + 1; skill <= last; ++skill) {
        // A skill beyond the end of the marks gets an empty score, which counts as 0 in the
        // rating.
        const QString score = marks_.value(skill - 1);
        const int maximum = maximumMarks(unit_, skill);
        rows << QVariantMap{
            {"skill", skill},
            {"caption", toQt(unit_.skills[skill - 1].caption)},
            // As a screen reader says it: "1 : m : n" is heard with no ratio, and "HCF" may be heard as a
            // word.
            {"spokenCaption", toQt(spokenText(Markup(unit_.skills[skill - 1].caption)))},
            {"topic", toQt(questionMarking(unit_, skill)->topic)},
            {"score", score},
            {"maximum", maximum},
            {"rating", static_cast<int>(rate(leadingInteger(score), maximum))},
            {"button", QString("%1objectivebutton%2").arg(namingOf(unit_).objectivePrefix).arg(skill)},
        };
    }
    return rows;
}

QString SkillsPage::previousButton() const {
    // The pair is looked up only when the link exists, since a page without one may have no button
    // number.
    return links_.previous ? pageButtonName(unit_, namingOf(unit_).pageButtons.at(page_ - 1).first) : "";
}

QString SkillsPage::nextButton() const {
    return links_.next ? pageButtonName(unit_, namingOf(unit_).pageButtons.at(page_ - 1).second) : "";
}

// With four pages starting at screen 20, page 2 is screen 21 and links to 20 and 22. The first
// page gets no previous link and the last no next.
SkillsPage::Links linksWithinUnit(const Unit& unit, int page, int firstScreen, int back) {
    const int screen = firstScreen + page - 1;
    SkillsPage::Links links{.back = back};
    if (page > 1) links.previous = screen - 1;
    if (page < pageCount(unit)) links.next = screen + 1;
    return links;
}

}  // namespace tickmark
