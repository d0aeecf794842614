// Keeps what lies beneath the veil from screen readers while the veil is up, as it is kept from the keyboard.
#pragma once

namespace tickmark {

// The item of that name then gives a screen reader no children. Once is enough.
constexpr auto veiledPageName = "beneathveil";
void hideVeiledPageFromScreenReaders();

}  // namespace tickmark
