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

// A failed request gives a reply with no variables, so it reads like any other reply that makes no sense.
struct Reply {
    Form variables;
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

class WebClient {
public:
    virtual ~WebClient() = default;

    // Sends once. The handler runs once, later, from the event loop.
    virtual void post(const QString& endpoint, const Form& fields, ReplyHandler handler) = 0;
    virtual void forgetLogin() = 0;
    virtual QUrl addressOf(const QString& endpoint) const = 0;
};

}  // namespace tickmark
