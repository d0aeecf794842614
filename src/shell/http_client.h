#pragma once

#include <memory>

#include "shell/web_client.h"

class QNetworkAccessManager;

namespace tickmark {

// The web client proper. The login cookie lives only in its memory.
class HttpClient : public WebClient {
public:
    explicit HttpClient(QUrl baseAddress);
    ~HttpClient() override;

    void post(const QString& endpoint, const Form& fields, ReplyHandler handler) override;
    void forgetLogin() override;
    QUrl addressOf(const QString& endpoint) const override;

private:
    QNetworkAccessManager& network();

    QUrl baseAddress_;
    std::unique_ptr<QNetworkAccessManager> network_;  // made on first use, to keep start-up short
};

}  // namespace tickmark
