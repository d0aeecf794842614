#pragma once

#include "shell/form_check.h"
#include "shell/screen.h"

namespace tickmark {

// What logging in and registering share: three boxes, a message line and one request at a time.
class AccountScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString school MEMBER school_ NOTIFY changed)
    Q_PROPERTY(QString userId MEMBER userId_ NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(bool refused MEMBER refused_ NOTIFY changed)
    // While the service has not answered, the message says so.
    Q_PROPERTY(bool waiting MEMBER waiting_ NOTIFY changed)

public:
    AccountScreen(Shell& owner, const QString& view);

    QML_MEMBER(FormCheck, check, this);

signals:
    void changed();
    // The form was refused, for this reason, which the control that the keyboard lands on is to say.
    void refusal(const QString& reason);

protected:
    static constexpr auto incomplete = "Please complete all fields";
    static constexpr auto notRecognised = "Account not recognised. Please try again.";
    // Sends the three boxes and the school code, with any further fields, and with the key of the write if
    // it is one.
    void submit(const QString& endpoint, Form fields, ReplyHandler handler, WriteKey* write = nullptr);
    // The three boxes that name an account, and its school's code, as every request about one sends them.
    static Form accountFields(const QString& school, const QString& userId, const QString& password);
    void refuse(const QString& message);
    // Says what the window knows of a request that has no answer, and that trying again is safe, as the
    // service answers a write that comes again as it answered it.
    void refuseUnanswered(const Reply& reply);
    void admit(Student student, const QString& message);
    // What the message line says: news, a refusal, or what is awaited, each in one change, so that a wait is
    // never told first as news.
    enum class Saying { News, Refusal, Wait };
    void say(const QString& message, Saying saying = Saying::News);

    // What the reply to a login says: the student that it admits, or whether it refused the password.
    struct LoginAnswer {
        std::optional<Student> student;
        bool refused = false;
    };
    static LoginAnswer readLogin(const Reply& reply);

    QString school_;
    QString userId_;
    QString password_;

private:
    QString message_;
    bool refused_ = false;
    bool waiting_ = false;
};

}  // namespace tickmark
