// HTTP. One thread serves every connection, each as a coroutine; nothing on that thread blocks.
#include "service/server.h"

#include "service/endpoints.h"

#include <fmt/core.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <list>
#include <ranges>
#include <thread>

#include "service/secrets.h"

namespace tickmark::service {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

using Clock = std::chrono::steady_clock;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

constexpr std::size_t bodyLimit = 64 * 1024;  // holds the longest suggestion, with every byte escaped
constexpr auto stoppingGrace = 2s;
constexpr std::string_view cookiePrefix = "tickmark_login=";

// "a=1; tickmark_login=ab12" splits into "a=1" and " tickmark_login=ab12"; the second loses its
// space and gives "ab12". The first match wins, and no match gives an empty view. The result
// points into the header, so the request must outlive it.
std::string_view loginTokenIn(std::string_view cookies) {
    for (const auto characters : std::views::split(cookies, ';')) {
        std::string_view cookie(characters.begin(), characters.end());
        while (cookie.starts_with(' ')) cookie.remove_prefix(1);
        if (cookie.starts_with(cookiePrefix)) return cookie.substr(cookiePrefix.size());
    }
    return {};
}

// The result holds views into `request`, which must stay alive until the answer is ready. HEAD is
// answered as GET, and responseTo drops the body afterwards.
Request essentialsOf(const HttpRequest& request) {
    Method method = Method::Other;
    if (request.method() == http::verb::post) method = Method::Post;
    if (request.method() == http::verb::get || request.method() == http::verb::head) method = Method::Get;
    return {method, request.target(), request.body(), loginTokenIn(request[http::field::cookie])};
}

HttpResponse responseTo(const HttpRequest& request, Reply reply, bool keepAlive) {
    HttpResponse response(static_cast<http::status>(reply.status), request.version(), std::move(reply.body));
    response.set(http::field::content_type, reply.contentType);
    response.set(http::field::cache_control, "no-store");
    if (!reply.allowedMethods.empty()) response.set(http::field::allow, reply.allowedMethods);
    if (!reply.loginToken.empty()) {
        // This server speaks plain HTTP itself, so only a proxy's header can tell that the client
        // came by HTTPS. Browsers do not keep a Secure cookie that arrives over plain HTTP from an
        // ordinary host.
        const bool secure = request["X-Forwarded-Proto"] == "https";
        response.set(http::field::set_cookie,
                     fmt::format("{}{}; Path=/; Max-Age={}; HttpOnly; SameSite=Strict{}", cookiePrefix,
                                 reply.loginToken, loginLifetime.count(), secure ? "; Secure" : ""));
    }
    response.keep_alive(keepAlive);
    // Sets Content-Length from the body, so it comes before the body is cleared: a reply to HEAD
    // states the length that GET would have.
    response.prepare_payload();
    if (request.method() == http::verb::head) response.body().clear();
    return response;
}

// Nothing, when the error means only that the client has gone.
std::optional<Reply> replyToUnreadable(error_code error) {
    if (error == http::error::body_limit || error == http::error::header_limit)
        return failureReply(Status::TooLarge, "the request is too large");
    // Errors of the parser's own category mean malformed input and earn a reply. Those of other
    // categories come from the socket, as when it was reset or hung up on. A clean close between
    // requests is in the parser's category too, so it is tested by name.
    if (error == http::error::end_of_stream ||
        error.category() != make_error_code(http::error::bad_method).category())
        return std::nullopt;
    return failureReply(Status::BadRequest, "broken HTTP");
}

// The try block spans the whole function, so a failure to resolve, bind or listen becomes one line
// naming the host and port. Only the first address found is tried.
tcp::acceptor listenOn(asio::io_context& context, const Options& options) try {
    const auto found = tcp::resolver(context).resolve(
        options.host, std::to_string(options.port), tcp::resolver::passive | tcp::resolver::numeric_service);
    return tcp::acceptor(context, found.begin()->endpoint());
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {} port {}: {}", options.host, options.port, error.code().message()));
}

// Suspends the calling coroutine alone; the thread goes on serving the others.
Task<> pause(Clock::duration duration) {
    asio::steady_timer timer(co_await asio::this_coro::executor, duration);
    co_await timer.async_wait(use_awaitable);
}

// The connections on which the next move is the client's, the longest wait first.
class Waits {
    struct Wait {
        tcp::socket* socket;
        Clock::time_point since;
    };

public:
    // While one lives, its connection may be hung up on.
    class Entry {
    public:
        // Adding at the end with a steady clock keeps the list sorted by age, which
        // hangUpOnOlderThan relies on. A list's iterators survive changes elsewhere in it, so each
        // entry can remove itself in any order.
        Entry(Waits& waits, tcp::socket& socket)
            : waits_(waits.waits_), place_(waits_.insert(waits_.end(), {&socket, Clock::now()})) {}
        // A copy would erase the same place twice.
        Entry(const Entry&) = delete;
        ~Entry() { waits_.erase(place_); }

    private:
        std::list<Wait>& waits_;
        std::list<Wait>::iterator place_;
    };

    // With waits of 30, 21 and 5 seconds and an age of 20, it closes the first two and stops at
    // the third. Closing removes nothing from the list: the pending read or write fails, and its
    // coroutine erases the entry when it next runs.
    void hangUpOnOlderThan(Clock::duration age) {
        const Clock::time_point limit = Clock::now() - age;
        for (const Wait& wait : waits_) {
            if (wait.since > limit) break;
            error_code ignored;
            wait.socket->close(ignored);
        }
    }

private:
    std::list<Wait> waits_;
};

}  // namespace

// Once the thread runs, the coroutines on it are alone in using `waits_`, `acceptor_` and
// `answering_`, which is why these have no lock. Code called from other threads must not touch
// them.
class Server::Implementation {
public:
    explicit Implementation(const Options& options)
        : patience_(options.patience),
          acceptor_(listenOn(context_, options)),
          listeningOn_(acceptor_.local_endpoint()),
          endpoints_(options.dataDirectory) {
        // Only queued here; the coroutines begin when the thread runs the context, by which time
        // every other member is ready.
        asio::co_spawn(context_, acceptClients(), asio::detached);
        asio::co_spawn(context_, dropSlowClients(), asio::detached);
        thread_ = std::jthread([this] { context_.run(); });
    }

    // stop() is queued to run on the context's thread, because it uses what the coroutines use.
    // The thread's own destructor then waits for it to finish.
    ~Implementation() { asio::co_spawn(context_, stop(), asio::detached); }

    // Reads a copy made at construction, since the caller is on another thread than the acceptor's
    // user.
    tcp::endpoint localEndpoint() const { return listeningOn_; }

private:
    Task<> acceptClients() {
        while (acceptor_.is_open()) {
            error_code error;
            tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(use_awaitable, error));
            if (!error) {
                asio::co_spawn(context_, serve(std::move(socket)), asio::detached);
            } else if (acceptor_.is_open()) {
                // Most likely out of file descriptors: idle clients make way for new ones.
                waits_.hangUpOnOlderThan(250ms);
                // Without a rest, a failure that lasts would keep this loop spinning and starve
                // the other connections.
                co_await pause(50ms);
            }
        }
    }

    // Checks four times per patience: with 20 seconds it looks every 5, so a client is hung up on
    // after 20 to about 25.
    Task<> dropSlowClients() {
        for (;;) {
            co_await pause(patience_ / 4);
            waits_.hangUpOnOlderThan(patience_);
        }
    }

    // A network error ends the coroutine, and the connection with it.
    Task<> serve(tcp::socket socket) {
        socket.set_option(tcp::no_delay(true));
        // Kept across requests, as a read may already have taken in the start of the next one.
        boost::beast::flat_buffer buffer;
        for (bool keepAlive = true; keepAlive;) {
            // A parser reads a single message, so each request needs a new one.
            http::request_parser<http::string_body> parser;
            parser.body_limit(bodyLimit);
            error_code error;
            {
                // Ends with the read, so that a client is not hung up on for time the service
                // spends on its answer.
                const Waits::Entry wait(waits_, socket);
                co_await http::async_read(socket, buffer, parser, asio::redirect_error(use_awaitable, error));
            }

            std::optional<Reply> reply;
            if (error) {
                reply = replyToUnreadable(error);
                if (!reply) co_return;
            } else {
                const Request request = essentialsOf(parser.get());
                // stop() waits while this is above zero.
                ++answering_;
                reply = co_await endpoints_.answer(request);
                --answering_;
            }

            // After an unreadable request, where the next one starts is unknown, so the connection
            // ends. It also ends once stop() has closed the acceptor.
            keepAlive = !error && parser.keep_alive() && acceptor_.is_open();
            HttpResponse response = responseTo(parser.get(), std::move(*reply), keepAlive);
            // Starts a fresh wait, so the time taken to send the request does not count against
            // accepting the reply. It lasts to the end of the loop's body, and so limits
            // discardInput too.
            const Waits::Entry wait(waits_, socket);
            co_await http::async_write(socket, response, use_awaitable);
            if (error) co_await discardInput(socket);
        }
    }

    // Closing with input unread would reset the connection, and the client would lose the reply.
    static Task<> discardInput(tcp::socket& socket) {
        // Tells the client that the reply is complete. The loop then reads until the client closes
        // its side or dropSlowClients closes the socket.
        socket.shutdown(tcp::socket::shutdown_send);
        std::array<char, 4096> unwanted;
        for (error_code error; !error;)
            co_await socket.async_read_some(asio::buffer(unwanted),
                                            asio::redirect_error(use_awaitable, error));
    }

    Task<> stop() {
        error_code ignored;
        // Makes acceptClients end and keeps connections from taking another request after their
        // present reply.
        acceptor_.close(ignored);
        const Clock::time_point deadline = Clock::now() + stoppingGrace;
        while (answering_ > 0 && Clock::now() < deadline) co_await pause(5ms);
        // Makes run() return, which lets the thread be joined. Coroutines still suspended are
        // destroyed later, with the context.
        context_.stop();
    }

    // The order is that of shutting down, from the bottom up: the thread ends, the workers finish what they
    // hold, and only then does the context destroy the coroutines that their work refers to.
    Waits waits_;
    Clock::duration patience_;
    int answering_ = 0;
    // Declared after `waits_`, because destroying the context destroys coroutines whose entries
    // still erase themselves from that list.
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    tcp::endpoint listeningOn_;
    Endpoints endpoints_;
    std::jthread thread_;
};

Server::Server(const Options& options) : implementation_(std::make_unique<Implementation>(options)) {}

// Defined here, where Implementation is complete, as the unique_ptr needs in order to delete it.
Server::~Server() = default;

std::string Server::address() const {
    const tcp::endpoint endpoint = implementation_->localEndpoint();
    const std::string host = endpoint.address().to_string();
    return fmt::format("http://{}:{}/", endpoint.address().is_v6() ? '[' + host + ']' : host,
                       endpoint.port());
}

}  // namespace tickmark::service
