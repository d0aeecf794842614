// What a text box takes from the keyboard, the clipboard or an input method.
#pragma once

#include <QRegularExpressionValidator>

namespace tickmark {

// Takes text that `regularExpression` allows. A box for names also drops each control or invisible format
// character as it arrives, typed or pasted, so that no name can pass for another. What the application writes
// into the box, `written`, is shown as it is.
class CharacterSet : public QRegularExpressionValidator {
    Q_OBJECT
    Q_PROPERTY(bool visibleOnly MEMBER visibleOnly_ NOTIFY changed)
    Q_PROPERTY(QString written MEMBER written_ NOTIFY changed)

public:
    State validate(QString& input, int& position) const override;

private:
    bool visibleOnly_ = false;
    QString written_;
};

}  // namespace tickmark
