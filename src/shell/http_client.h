#pragma once

#include <chrono>
#include <memory>

#include "shell/web_client.h"

class QNetworkAccessManager;

namespace tickmark {

// The web client proper. The login cookie lives only in its memory.
class HttpClient : public WebClient {
public:
    // A request that has moved no data for the whole of its patience fails, so that a service that hangs
    // never holds the student for ever.
    explicit HttpClient(QUrl baseAddress, std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~HttpClient() override;

    void post(const QString& endpoint, const Form& fields, ReplyHandler handler) override;
    void forgetLogin() override;
    QUrl addressOf(const QString& endpoint) const override;

private:
    QNetworkAccessManager& network();

    QUrl baseAddress_;
    std::chrono::milliseconds patience_;
    std::unique_ptr<QNetworkAccessManager> network_;  // made on first use, to keep start-up short
};

}  // namespace tickmark
