/*
 * Registers the analysis screen and a screen for every skill page of every unit, each made anew
 * when its factory is called. The pages show the marks that the session holds, and their links run
 * on from one unit of a tier to the next.
 */
#include "analysis/analysis_screens.h"

#include "analysis/analysis_screen.h"
#include "units/cycle/skills_page.h"

namespace tickmark {
namespace {

// A tier's skill pages form one chain through its three units.
SkillsPage::Links linksAcrossUnits(const Unit& unit, int page) {
    SkillsPage::Links links = linksWithinUnit(unit, page, unit.firstSkillPageScreen, screens::analysis);
    if (!links.previous && unit.number > 1) {
        const Unit& before = unitOf(unit.tier, unit.number - 1);
        // Back from a unit's first page leads to the last page of the unit before: with four pages
        // starting at screen 100, that is 103.
        links.previous = before.firstSkillPageScreen + pageCount(before) - 1;
    }
    if (!links.next && unit.number < std::ssize(unitsOf(unit.tier)))
        links.next = unitOf(unit.tier, unit.number + 1).firstSkillPageScreen;
    return links;
}

// Shows the stored marks, and opens a skill's question on its own.
class StoredSkillsPage : public SkillsPage {
public:
    StoredSkillsPage(Shell& owner, Session& session, const Unit& unit, int page)
        : SkillsPage(owner, unit, page, session.storedMarks.at(unit.number - 1),
                     linksAcrossUnits(unit, page)) {
        session.testChoice = TestMode::SingleQuestion;
    }

private:
    void turnTo(int screen) override {
        stage.title.fadeOut(slow);
        SkillsPage::turnTo(screen);
    }
};

}  // namespace

void addAnalysisScreens(Shell& shell, Session& session) {
    shell.addScreen(screens::analysis, [&] { return std::make_unique<AnalysisScreen>(shell, session); });
    for (const Unit& unit : allUnits()) {
        for (int page = 1; page <= pageCount(unit); ++page) {
            // `page` is copied because the factory runs long after the loop has ended. The shell
            // and session are held by reference and must outlive the factories.
            shell.addScreen(unit.firstSkillPageScreen + page - 1, [&, page] {
                return std::make_unique<StoredSkillsPage>(shell, session, unit, page);
            });
        }
    }
}

}  // namespace tickmark
