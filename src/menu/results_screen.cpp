#include "menu/results_screen.h"

namespace tickmark {

ResultsScreen::ResultsScreen(Shell& owner, const TestRun& test)
    : Screen(owner, {"ResultsScreen"}), questions_(test.length()), score_(test.score()) {
    stage.backToMenu.show();
    bind(stage.backToMenu, [this] { leaveWithControls(screens::mainMenu); });
    arrive();
}

}  // namespace tickmark
