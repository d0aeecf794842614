#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "app/application.h"
#include "shell/http_client.h"

namespace tickmark {
namespace {

using namespace std::chrono_literals;

std::optional<Reply> replyFrom(quint16 port) {
    HttpClient web(QUrl(QString("http://127.0.0.1:%1").arg(port)), 50ms);
    std::optional<Reply> reply;
    web.post("retrieve progressb.php", {{"gamerid", "1"}}, [&](const Reply& got) { reply = got; });
    const QDeadlineTimer giveUp(10s);
    while (!reply && !giveUp.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return reply;
}

// A service that takes the connection and then never answers leaves no request waiting for ever.
TEST(HttpClient, AServiceThatHangsGivesAFailure) {
    startOffScreen();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::optional<Reply> reply = replyFrom(silent.serverPort());

    ASSERT_TRUE(reply) << "the request is still waiting";
    EXPECT_FALSE(reply->succeeded() || reply->loginExpired);
    EXPECT_TRUE(reply->variables.isEmpty());
    EXPECT_EQ(reply->trouble, Trouble::TimedOut) << "it may have arrived, or may yet";
}

// Only a connection that was never made means that the request cannot have arrived.
TEST(HttpClient, AFailureSaysWhetherTheRequestMayHaveArrived) {
    startOffScreen();
    QTcpServer closing;
    ASSERT_TRUE(closing.listen(QHostAddress::LocalHost));
    // It takes the request, and closes the connection without a word.
    QObject::connect(&closing, &QTcpServer::newConnection, [&closing] {
        QTcpSocket* const connection = closing.nextPendingConnection();
        QObject::connect(connection, &QTcpSocket::readyRead, connection, [connection] {
            connection->readAll();
            connection->close();
        });
    });
    EXPECT_EQ(replyFrom(closing.serverPort()).value().trouble, Trouble::Unanswered);

    const quint16 port = closing.serverPort();
    closing.close();
    EXPECT_EQ(replyFrom(port).value().trouble, Trouble::Unreachable);
}

}  // namespace
}  // namespace tickmark
