#include "shell/http_client.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace tickmark {
namespace {

constexpr int httpOk = 200;
constexpr int httpUnauthorised = 401;
constexpr int httpConflict = 409;

// Errors that come before any connection to the service, or any byte of the request, is made.
bool neverConnected(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::SslHandshakeFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyAuthenticationRequiredError: return true;
        default: return false;
    }
}

Trouble troubleOf(QNetworkReply::NetworkError error) {
    if (neverConnected(error)) return Trouble::Unreachable;
    // Nothing else cancels a request: only its transfer timeout does.
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        return Trouble::TimedOut;
    return Trouble::Unanswered;
}

Reply read(QNetworkReply& response) {
    const int status = response.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) return {.trouble = troubleOf(response.error())};
    if (status != httpOk || response.error() != QNetworkReply::NoError) {
        return {.trouble = Trouble::Failed,
                .loginExpired = status == httpUnauthorised,
                .superseded = status == httpConflict};
    }
    return {decodeForm(response.readAll())};
}

}  // namespace

HttpClient::HttpClient(QUrl baseAddress, std::chrono::milliseconds patience)
    : baseAddress_(std::move(baseAddress)), patience_(patience) {}

HttpClient::~HttpClient() = default;

void HttpClient::post(const QString& endpoint, const Form& fields, ReplyHandler handler) {
    QNetworkRequest request(addressOf(endpoint));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // A password must not follow a redirect to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(patience_.count()));
    // The login cookie is kept only if the reply is still wanted when it comes.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    QNetworkReply* response = network().post(request, encodeForm(fields));
    QObject::connect(
        response, &QNetworkReply::finished, response, [this, response, handler = std::move(handler)] {
            response->deleteLater();
            Reply reply = read(*response);
            const auto cookies =
                response->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
            if (!cookies.isEmpty()) {
                reply.keepLogin = [this, cookies, address = response->url()] {
                    network().cookieJar()->setCookiesFromUrl(cookies, address);
                };
            }
            handler(reply);
        });
}

void HttpClient::forgetLogin() {
    if (network_) network_->setCookieJar(new QNetworkCookieJar);
}

QUrl HttpClient::addressOf(const QString& endpoint) const {
    QString path = baseAddress_.path();
    if (!path.endsWith('/')) path += '/';
    QUrl address = baseAddress_;
    address.setPath(path + "maths/Exam Units/" + endpoint);
    return address;
}

QNetworkAccessManager& HttpClient::network() {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        if (QHostAddress(baseAddress_.host()).isLoopback()) network_->setProxy(QNetworkProxy::NoProxy);
    }
    return *network_;
}

}  // namespace tickmark
