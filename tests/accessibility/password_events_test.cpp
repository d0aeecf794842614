// What a screen reader hears of a password as it is typed and emptied: the events themselves, as the window
// sends them to the platform, and not only the tree that a reader may ask for.
#include <gmock/gmock.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>

#include "accessibility/listening.h"

namespace tickmark {
namespace {

constexpr auto password = "Zq8#vJ";

struct Heard {
    QAccessible::Event type;
    const QObject* from;
    bool hidesTyping;   // from a box that shows its text as a mask
    QStringList texts;  // all that the event carries, and the text and value that its object gives then
    QStringList words;  // the object's name and description then, which are ours and not typed
};

std::vector<Heard> heard;

void listen(QAccessibleEvent* event) {
    constexpr int passwordMode = 2;
    const bool gone = event->type() == QAccessible::ObjectDestroyed;
    const QObject* from = event->object();
    const bool masked =
        !gone && from && from->inherits("QQuickTextInput") && from->property("echoMode") == passwordMode;
    Heard record{event->type(), from, masked, {}, {}};
    switch (event->type()) {
        case QAccessible::TextInserted:
            record.texts << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
            break;
        case QAccessible::TextRemoved:
            record.texts << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
            break;
        case QAccessible::TextUpdated: {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            record.texts << updated->textRemoved() << updated->textInserted();
            break;
        }
        case QAccessible::ValueChanged:
            record.texts << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
            break;
        default: break;
    }
    QAccessibleInterface* object = gone ? nullptr : event->accessibleInterface();
    if (object) {
        record.words << object->text(QAccessible::Name) << object->text(QAccessible::Description);
        record.texts << object->text(QAccessible::Value);
        if (const QAccessibleTextInterface* text = object->textInterface())
            record.texts << text->text(0, text->characterCount());
    }
    heard.push_back(std::move(record));
}

class PasswordEvents : public Listening {
protected:
    PasswordEvents() : Listening(listen) {}
    ~PasswordEvents() override { heard.clear(); }

    // The box that has the keyboard.
    QPointer<QQuickItem> typingBox() const { return application->window().activeFocusItem(); }
};

using Act = std::function<void(Driver&)>;

struct Way {
    const char* way;
    Act act;
    bool empties = true;  // or else the box keeps what was typed
};

struct PasswordBox {
    const char* place;
    Act reach;
    const char* path;
    std::vector<Way> ways;
};

const Act nothingToDo = [](Driver&) {};

// As the student empties any box.
const std::vector<Way> byHand{
    {"Backspace, a key at a time",
     [](Driver& driver) {
         for (int count = 0; count < 6; ++count) driver.key(Qt::Key_Backspace);
     }},
    {"all chosen, then Delete",
     [](Driver& driver) {
         driver.key(Qt::Key_A, Qt::ControlModifier);
         driver.key(Qt::Key_Delete);
     }},
};

std::vector<Way> byHandAnd(std::vector<Way> ways) {
    ways.insert(ways.begin(), byHand.begin(), byHand.end());
    return ways;
}

const Act openTheProfile = [](Driver& driver) {
    static int students = 0;
    driver.registerStudent(QString("Ada%1").arg(++students));
    driver.click("editprofile");
};

// One of the two forms of registration, chosen by its ring; either is left for the other by the other's ring.
PasswordBox registrationForm(const char* place, const QString& ring, const char* path,
                             const QString& otherRing) {
    return {place,
            [ring](Driver& driver) {
                driver.click({"createnew", ring});
            },
            path,
            byHandAnd({{"choosing the other form", [otherRing](Driver& driver) { driver.click(otherRing); }},
                       {"going back", [](Driver& driver) { driver.click("backbutton"); }}})};
}

const PasswordBox passwordBoxes[] = {
    {"login", [](Driver& driver) { driver.fill("userid", "Nobody"); }, "passwordid",
     byHandAnd({{"a failed login", [](Driver& driver) { driver.click("logingo"); }},
                {"starting again", [](Driver& driver) { driver.click("reset2"); }}})},
    registrationForm("a new account", "nocirclering", "passwordid", "yescirclering"),
    registrationForm("a school's account", "yescirclering", "passwordidb", "nocirclering"),
    {"the profile", openTheProfile, "information.passwordid",
     byHandAnd({{"Tab away and Shift+Tab back",
                 [](Driver& driver) {
                     driver.key(Qt::Key_Tab);
                     driver.key(Qt::Key_Backtab, Qt::ShiftModifier);
                 },
                 false},
                {"closing and opening again",
                 [](Driver& driver) {
                     driver.key(Qt::Key_Escape);
                     driver.settle();
                     driver.click("editprofile");
                 }},
                {"saving", [](Driver& driver) { driver.click("information.updatebutton"); }}})},
};

// Nothing of the password in any event of any object, and only the mask from any box that hides its typing:
// the box typed in, and its twin in the other registration form, which shows the same text.
TEST_F(PasswordEvents, CarryOnlyTheMask) {
    const QString typed = password;
    for (const PasswordBox& box : passwordBoxes) {
        for (const Way& way : box.ways) {
            SCOPED_TRACE(std::string(box.place) + ", then " + way.way);
            box.reach(*this);
            heard.clear();
            fill(box.path, typed);
            const QPointer<QQuickItem> input = typingBox();
            ASSERT_TRUE(input && input->inherits("QQuickTextInput"));
            const QObject* const identity = input;  // the events of a box since gone still name it
            way.act(*this);
            settle();

            const auto fromBox = [&](const Heard& event) { return event.from == identity; };
            EXPECT_TRUE(std::ranges::any_of(heard, fromBox)) << "nothing was heard of the box";
            for (const Heard& event : heard) {
                for (const QString& text : event.texts + event.words) {
                    for (qsizetype at = 0; at + 2 <= typed.size(); ++at) {
                        EXPECT_FALSE(text.contains(typed.mid(at, 2))) << text.toStdString();
                    }
                }
                if (!event.hidesTyping) continue;
                for (const QString& text : event.texts) {
                    EXPECT_TRUE(text.count(u'•') == text.size()) << event.type << ": " << text.toStdString();
                }
            }
            if (input) {
                EXPECT_EQ(input->property("text").toString() != typed, way.empties);
            }
            restart();
        }
    }
}

// A box whose text is written back at each key tells only what the key changed, not the whole text again.
TEST_F(PasswordEvents, TellOnlyWhatAKeyChanged) {
    click({"createnew", "nocirclering"});
    fill("school", "Hil");
    heard.clear();
    type("l");
    key(Qt::Key_Left);
    key(Qt::Key_Backspace);

    // Heard from the box typed in alone: its twin in the other form, which the key's new text is written to,
    // is out of sight.
    QStringList changes;
    for (const Heard& event : heard) {
        if (event.type == QAccessible::TextInserted) changes << "+" + event.texts.first();
        if (event.type == QAccessible::TextRemoved) changes << "-" + event.texts.first();
        EXPECT_NE(event.type, QAccessible::TextUpdated);
    }
    EXPECT_EQ(changes, (QStringList{"+l", "-l"}));
}

}  // namespace
}  // namespace tickmark
