// What a screen reader is given beyond what the QML says: nothing of what lies beneath the veil while it is
// up, as the keyboard is kept from it, and nothing of a password but its mask.
#pragma once

namespace tickmark {

// The item of this name gives a screen reader no children while it is disabled.
constexpr auto veiledPageName = "beneathveil";

// Once is enough.
void installScreenReaderRules();

}  // namespace tickmark
