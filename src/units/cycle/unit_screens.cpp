/*
 * Registers a maker for each screen of the units, so a screen is built from the session only when
 * its maker runs. The shell, session and question source are held by reference and must outlive
 * the makers.
 */
#include "units/cycle/unit_screens.h"

#include "units/cycle/intro_screen.h"
#include "units/cycle/question_screen.h"
#include "units/cycle/skills_page.h"

namespace tickmark {

void addUnitScreens(Shell& shell, Session& session, const QuestionSource& questions) {
    for (const Unit& unit : allUnits()) {
        shell.addScreen(unit.introScreen,
                        [&] { return std::make_unique<IntroScreen>(shell, unit, session.outcomes); });
        for (const Question& question : unit.questions) {
            // The attempt is drawn inside the maker, so each new screen gets its own.
            shell.addScreen(question.screen, [&] {
                return std::make_unique<QuestionScreen>(shell, session, question, questions(question));
            });
        }
        for (int page = 1; page <= pageCount(unit); ++page) {
            const auto links = linksWithinUnit(unit, page, unit.firstSummaryScreen, unit.introScreen);
            // The page and links are copied because they end with each turn of the loop.
            shell.addScreen(unit.firstSummaryScreen + page - 1, [&, page, links] {
                return std::make_unique<SkillsPage>(shell, unit, page, session.outcomes, links);
            });
        }
    }
}

}  // namespace tickmark
