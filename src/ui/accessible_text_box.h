// A text box as a screen reader is given it, of one line or of many. It tells each change of its text once,
// its caret once where it comes to rest, and what is selected. Qt tells none of these as it should: nothing
// of what is typed, pasted or deleted, the whole text again when the application writes it, each move of the
// caret twice, and nothing of a selection. So the box watches its own text and selection, and once the window
// has done all that a key made it do, tells what differs from what it told last, then the caret if that
// moved, then the selection if that changed: a key that the box turns away tells nothing. A box out of sight,
// as the registration form that is not chosen is, tells nothing of what is written into it, nor does one that
// is being made of what it is made with.
//
// A box that takes no typing says so, and one that hides what is typed hands out only its mask, in its events
// and in all that a reader asks of it.
#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <optional>
#include <utility>

namespace tickmark {

class AccessibleTextBox : public QAccessibleQuickItem {
public:
    using Send = void (*)(QAccessibleEvent*);

    static bool isTextBox(const QObject* object);
    // Its own events leave by `send`.
    AccessibleTextBox(QQuickItem* box, Send send);

    // What Qt says of the box: its changes and caret are told by the box instead, and the rest carry no text
    // but a value, which is masked.
    void hear(QAccessibleEvent* event);

    // The platform's bridge passes on no read-only state, and calls every text box editable.
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override;

private:
    bool isMasked() const;
    bool inSight() const;
    QString now() const;
    int caret() const;
    // From where to where the selection runs, or nothing where none is.
    std::optional<std::pair<int, int>> selection() const;
    QString shown() const;

    // Something of the text or the caret changed; more may follow before the window is at rest.
    void changed();
    void textChanged();  // as the box's own watch sees it
    // Qt says that the application wrote this text over that one. A box is first seen by a reader then, after
    // its text changed, unless it was asked of before, and only the event says what the text was.
    void written(const QString& before);
    void tell();
    void sendChange(int position, const QString& removed, const QString& inserted);
    void sendDifference(const QString& before, const QString& after);
    void sendMaskedDifference(const QString& before, const QString& after);

    Send send_;
    QObject watching_;  // the watch ends with this interface, which Qt deletes as the box goes
    QString told_;
    int caretTold_;
    std::optional<std::pair<int, int>> selectionTold_;
    bool awaited_ = false;
    bool textSeen_ = false;  // the watch saw a change that is still to be told
};

}  // namespace tickmark
