// What a screen reader is given beyond what the QML says: nothing of what lies beneath the veil while it is
// up, as the keyboard is kept from it, the keyboard only where it comes to rest, each change in a text box
// once, and nothing of a password but its mask.
#pragma once

namespace tickmark {

// The item of this name gives a screen reader no children while it is disabled.
constexpr auto veiledPageName = "beneathveil";

// Installs the rules, in front of any handler of events installed before them, which then hears only what a
// screen reader may hear. Installing them again puts them in front of one installed since.
void installScreenReaderRules();

}  // namespace tickmark
