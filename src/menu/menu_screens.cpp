/*
 * Registers a maker for each screen; the makers hold the shell and session by reference, so both
 * must outlive them.
 */
#include "menu/menu_screens.h"

#include "menu/menu_screen.h"
#include "menu/results_screen.h"

namespace tickmark {

void addMenuScreens(Shell& shell, Session& session) {
    shell.addScreen(screens::mainMenu, [&] { return std::make_unique<MenuScreen>(shell, session); });
    shell.addScreen(screens::results, [&] { return std::make_unique<ResultsScreen>(shell, session.test); });
}

}  // namespace tickmark
