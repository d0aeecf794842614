#pragma once

#include <QObject>
#include <deque>

#include "shell/http_client.h"

namespace tickmark {

// The real web client, with a tap on the line: it records requests, and can garble or delay replies.
class TappedClient : public HttpClient {
public:
    struct Request {
        QString endpoint;
        Form fields;
    };

    using HttpClient::HttpClient;

    void post(const QString& endpoint, const Form& fields, ReplyHandler handler) override;

    // The next requests get these bodies, in order, and never reach the service.
    void answerNext(const QByteArray& body) { scripted_.push_back({decodeForm(body)}); }
    // The next request fails without reaching the service, as far as the window can tell for the reason
    // given.
    void failNext(Trouble trouble = Trouble::None) { scripted_.push_back({.trouble = trouble}); }
    void dropScript() { scripted_.clear(); }
    // Replies wait from now until they are released.
    void holdReplies() { holding_ = true; }
    void releaseReplies();
    // The next request waits on its way, before the service has it, until it is passed on. Its reply then
    // comes back as any other would, to whoever still listens.
    void holdNextRequest() { holdingRequest_ = true; }
    void passOnHeldRequest();
    // The next request reaches the service, but its reply is lost, as when the connection closes before the
    // reply has come back. The request is then sent again as it was, with the same cookie, as Qt's network
    // layer does by itself, and the reply to that comes back.
    void loseNextReply() { losingReply_ = true; }
    // The next request reaches the service, but its reply comes after the window's patience, which gives up.
    void timeOutNextReply() { timingOut_ = true; }

    int outstanding() const { return outstanding_; }
    QStringList endpoints() const;

    std::vector<Request> sent;

private:
    void send(const QString& endpoint, const Form& fields, ReplyHandler handler);

    std::deque<Reply> scripted_;
    std::function<void()> heldRequest_;
    bool holdingRequest_ = false;
    bool losingReply_ = false;
    bool timingOut_ = false;
    std::vector<std::function<void()>> held_;
    bool holding_ = false;
    int outstanding_ = 0;
    QObject context_;
};

}  // namespace tickmark
