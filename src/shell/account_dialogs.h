#pragma once

#include "shell/dialog.h"
#include "shell/form_check.h"

namespace tickmark {

class ProfileDialog : public Dialog {
    Q_OBJECT
    Q_PROPERTY(QString school MEMBER school_ NOTIFY changed)
    Q_PROPERTY(QString className MEMBER className_ NOTIFY changed)
    Q_PROPERTY(QString userId MEMBER userId_ NOTIFY changed)
    Q_PROPERTY(QString examYear MEMBER examYear_ NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY changed)
    Q_PROPERTY(bool passwordKept READ passwordKept NOTIFY changed)

public:
    explicit ProfileDialog(Screen& screen);

    QML_MEMBER(FormCheck, check, this);

    // Opens once the profile has come.
    Q_INVOKABLE void fetch();
    // The box empties of its stand-in for the stored password when it takes the focus, and shows the stand-in
    // again, keeping the password, if it is left empty. What the student typed stays until they change it.
    Q_INVOKABLE void clearPassword();
    Q_INVOKABLE void leavePassword();
    Q_INVOKABLE void update();

signals:
    void changed();

private:
    bool passwordKept() const { return !oldPassword_.isEmpty(); }
    void fill(QStringList items);
    void keepPassword();

    QString school_;
    QString className_;
    QString userId_;
    QString examYear_;
    QString password_;
    QString oldPassword_;        // the service's stand-in for "unchanged", while the password is kept
    QString storedPassword_;     // the same, as the profile came
    QString revision_;           // of the profile as it came
    bool showsStandIn_ = false;  // the box shows asterisks in place of the stored password
    WriteKey write_;
};

class SuggestionDialog : public Dialog {
    Q_OBJECT
    Q_PROPERTY(QString suggestion MEMBER suggestion_ NOTIFY changed)

public:
    using Dialog::Dialog;

    Q_INVOKABLE void submit();

signals:
    void changed();

private:
    QString suggestion_;
    WriteKey write_;
};

class LogoutDialog : public Dialog {
    Q_OBJECT

public:
    using Dialog::Dialog;

    Q_INVOKABLE void confirm();
};

}  // namespace tickmark
