#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>

#include "app/application.h"
#include "shell/http_client.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

// A service that takes the connection and then never answers leaves no request waiting for ever.
TEST(HttpClient, AServiceThatHangsGivesAFailure) {
    startOffScreen();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    HttpClient web(QUrl(QString("http://127.0.0.1:%1").arg(silent.serverPort())), 50ms);

    std::optional<Reply> reply;
    web.post("retrieve progressb.php", {{"gamerid", "1"}}, [&](const Reply& got) { reply = got; });
    const QDeadlineTimer giveUp(10s);
    while (!reply && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);

    ASSERT_TRUE(reply) << "the request is still waiting";
    EXPECT_FALSE(reply->succeeded() || reply->loginExpired);
    EXPECT_TRUE(reply->variables.isEmpty());
}

}  // namespace
}  // namespace tickmark
