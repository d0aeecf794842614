// What a screen reader is given beyond what the QML says: nothing of what lies beneath the veil while it is
// up, as the keyboard is kept from it, the keyboard only where it comes to rest, each change in a text box
// once, and nothing of a password but its mask.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

namespace tickmark {

// The item of this name gives a screen reader no children while it is disabled.
constexpr auto veiledPageName = "beneathveil";

// Installs the rules, in front of any handler of events installed before them, which then hears only what a
// screen reader may hear. Installing them again puts them in front of one installed since.
void installScreenReaderRules();

// A screen that comes is heard by its title as the keyboard arrives on it: the first control of the page
// that a reader is told has the keyboard says the title before its own description, until the keyboard
// leaves it or a press or a key changes it. A control that the keyboard comes back to says only its own.
class ScreenTitles : public QObject {
    Q_OBJECT
    // The title of the screen in sight, with what its page's own heading adds.
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // A screen has come: the next control of its page that the keyboard is told to be at says the title.
    Q_INVOKABLE void arrive();
    // A dialog has come: the next control in it that the keyboard is told to be at says these words, the
    // dialog's own line beneath its title, which the dialog's name says.
    Q_INVOKABLE void arriveIn(QQuickItem* dialog, const QString& words);
    QString title() const;
    void setTitle(const QString& words);
};

// What the object is described as: its own description, after the title of the screen that it is the arrival
// of.
QString describedOnArrival(const QObject* object, const QString& own);

}  // namespace tickmark
