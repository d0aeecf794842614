/*
 * Copies the run's length and score on construction, and sends the way back to the main menu.
 */
#include "menu/results_screen.h"

namespace tickmark {

ResultsScreen::ResultsScreen(Shell& owner, const TestRun& test)
    : Screen(owner, {"ResultsScreen"}), questions_(test.length()), score_(test.score()) {
    stage.keepFrame("Results");
    bind(stage.backToMenu, [this] { leaveWithControls(screens::mainMenu); });
    arrive();
}

}  // namespace tickmark
