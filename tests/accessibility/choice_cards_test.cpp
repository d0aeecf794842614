// The main menu's cards that stay chosen, as a screen reader is given them.
#include <gmock/gmock.h>

#include <QAccessible>
#include <QQuickItem>

#include "support/driver.h"

namespace tickmark {
namespace {

using ChoiceCards = Driver;

struct Press {
    const char* card;
    const char* other;  // the card beside it, which is then not chosen
};

// Each is told as one choice of its row, with whether it is the chosen one.
TEST_F(ChoiceCards, SayWhichIsChosen) {
    registerStudent();
    for (const Press& press : {Press{"higher", "foundation"}, Press{"specific", "taketest"},
                               Press{"taketest", "specific"}, Press{"foundation", "higher"}}) {
        SCOPED_TRACE(press.card);
        click(press.card);
        for (const auto& [path, chosen] : {std::pair{press.card, true}, std::pair{press.other, false}}) {
            QAccessibleInterface* card = QAccessible::queryAccessibleInterface(find(path));
            ASSERT_TRUE(card) << path;
            EXPECT_EQ(card->role(), QAccessible::RadioButton) << path;
            EXPECT_EQ(card->state().checked, chosen) << path;
        }
    }
}

}  // namespace
}  // namespace tickmark
