// The application's side of the web service: form fields out, form-encoded variables back.
#pragma once

#include <QMap>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace tickmark {

using Form = QMap<QString, QString>;

QByteArray encodeForm(const Form& form);
Form decodeForm(const QByteArray& body);

// Why a reply holds no variables, as far as the application can tell.
enum class Trouble {
    None,
    Unreachable,  // no connection was made, so the request cannot have arrived
    Unanswered,   // the connection ended after it was made: the request may have arrived
    TimedOut,     // the window stopped waiting after its patience: the request may have arrived, or may yet
    GivenUp,      // the student stopped waiting: the request may have arrived, or may yet
    Failed,       // the service answered that it could not do it
};

// A failed request gives a reply with no variables, so it reads like any other reply that makes no sense.
struct Reply {
    Form variables;
    Trouble trouble = Trouble::None;
    bool loginExpired = false;
    bool superseded = false;  // a change refused because what it was made from has changed since
    // Keeps the login that the reply brings. A screen calls it only for a reply that it still waits for, so
    // that a login given up on cannot take the place of one made since.
    std::function<void()> keepLogin = {};

    QString success() const { return variables.value("success"); }
    bool succeeded() const { return success() == "true"; }
    bool refused() const { return success() == "false"; }
    // The first items of var1, or nothing if it holds fewer.
    std::optional<QStringList> items(qsizetype count) const;
};

using ReplyHandler = std::function<void(const Reply&)>;

// Names one write, so that the service does it once, and answers any repeat of it as it answered the write:
// one that the network sends again after a lost reply, or one that the student sends again after giving up.
// The same fields are the same write however often they are sent; any change makes another. It keeps only
// a salted digest of the fields, never the fields themselves, so that no password outlives its box here.
class WriteKey {
public:
    // The fields, with the key of the write that they make.
    Form keyed(const Form& fields);
    // Once a write has been done, or its student has gone, the same fields sent again make a new one.
    void forget() { digest_.clear(); }

private:
    QByteArray digestOf(const Form& fields) const;

    QByteArray digest_;
    QString key_;
};

class WebClient {
public:
    virtual ~WebClient() = default;

    // Sends once. The handler runs once, later, from the event loop.
    virtual void post(const QString& endpoint, const Form& fields, ReplyHandler handler) = 0;
    virtual void forgetLogin() = 0;
    virtual QUrl addressOf(const QString& endpoint) const = 0;
};

}  // namespace tickmark
