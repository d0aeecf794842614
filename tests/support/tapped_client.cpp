/*
 * Records each post, then passes it to send, where a one-shot flag or a scripted reply may change
 * what comes back. A request is outstanding from send until its reply arrives, even if that reply
 * is then held.
 */
#include "support/tapped_client.h"

#include <utility>

namespace tickmark {

void TappedClient::post(const QString& endpoint, const Form& fields, ReplyHandler handler) {
    sent.push_back({endpoint, fields});
    if (std::exchange(holdingRequest_, false)) {
        heldRequest_ = [this, endpoint, fields, handler] { send(endpoint, fields, handler); };
        return;
    }
    send(endpoint, fields, std::move(handler));
}

void TappedClient::passOnHeldRequest() {
    if (const auto request = std::exchange(heldRequest_, {})) request();
}

void TappedClient::send(const QString& endpoint, const Form& fields, ReplyHandler handler) {
    ++outstanding_;
    const auto deliver = [this, handler](const Reply& reply) {
        // Lowered before the hold is looked at, so that Driver::settle can finish while replies
        // are held.
        --outstanding_;
        if (!holding_) return handler(reply);
        held_.emplace_back([handler, reply] { handler(reply); });
    };
    if (std::exchange(losingReply_, false)) {
        // The first reply is dropped and the same fields go again. Only the second calls deliver,
        // so the pair counts once.
        return HttpClient::post(endpoint, fields, [this, endpoint, fields, deliver](const Reply&) {
            HttpClient::post(endpoint, fields, deliver);
        });
    }
    if (std::exchange(timingOut_, false)) {
        return HttpClient::post(endpoint, fields,
                                [deliver](const Reply&) { deliver({.trouble = Trouble::TimedOut}); });
    }
    if (scripted_.empty()) return HttpClient::post(endpoint, fields, deliver);

    // Queued, so that a scripted reply also comes after post has returned.
    QMetaObject::invokeMethod(
        &context_, [deliver, reply = scripted_.front()] { deliver(reply); }, Qt::QueuedConnection);
    scripted_.pop_front();
}

void TappedClient::releaseReplies() {
    holding_ = false;
    // The list is emptied first, so a handler that causes another hold cannot alter the list being
    // walked.
    for (const auto& deliver : std::exchange(held_, {})) deliver();
}

QStringList TappedClient::endpoints() const {
    QStringList endpoints;
    for (const Request& request : sent) endpoints << request.endpoint;
    return endpoints;
}

}  // namespace tickmark
