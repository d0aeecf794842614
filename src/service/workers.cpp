/*
 * Lets a coroutine await work done on other threads. Store work goes through the queue and
 * password hashing through the pool; both report to a callback, which posts the coroutine back to
 * its own executor, where an error is thrown from the co_await.
 */
#include "service/workers.h"

#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "service/secrets.h"

namespace tickmark::service {
namespace {

namespace asio = boost::asio;

using Done = std::function<void(std::exception_ptr)>;

// Suspends until some thread calls the function that `start` was given, then resumes on the original thread.
Task<> untilDone(std::function<void(Done)> start) {
    const auto initiate = [&start](auto resume) {
        // A std::function must be copyable, and `resume` is not.
        start([shared = std::make_shared<decltype(resume)>(std::move(resume))](std::exception_ptr error) {
            // Read the executor before the next line moves the handler out. That move also means
            // the callback may be called only once.
            const auto executor = asio::get_associated_executor(*shared);
            asio::post(executor, [resume = std::move(*shared), error]() mutable { resume(error); });
        });
    };
    co_await asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr)>(
        initiate, asio::use_awaitable);
}

Task<> onPool(asio::thread_pool& pool, std::function<void()> work) {
    // The task starts only when awaited, after this function has returned, so the lambda owns
    // `work`; the pool must outlive it.
    return untilDone([&pool, work = std::move(work)](Done done) {
        asio::post(pool, [work, done = std::move(done)] {
            std::exception_ptr error;
            try {
                work();
            } catch (...) {
                // Kept for the awaiting coroutine, as an exception must not escape into the pool's
                // thread.
                error = std::current_exception();
            }
            done(error);
        });
    });
}

}  // namespace

Workers::Workers(const std::filesystem::path& dataDirectory)
    : store_(dataDirectory), hashers_(hashingThreadCount()), nobodysHash_(hashOfNobody()) {}

Task<> Workers::withStore(std::function<void(Store&)> work) {
    return untilDone([this, work = std::move(work)](Done done) { store_.submit({work, std::move(done)}); });
}

Task<std::string> Workers::hash(const std::string& password) {
    std::string result;
    // Capturing by reference works because this frame stays suspended until the work ends; the
    // caller must keep `password` alive as long.
    co_await onPool(hashers_, [&] { result = hashPassword(password); });
    co_return result;
}

Task<bool> Workers::matches(const std::string& hash, const std::string& password) {
    bool result = false;
    co_await onPool(hashers_, [&] { result = passwordMatches(hash, password); });
    co_return result;
}

Task<> Workers::matchNobody(const std::string& password) {
    co_await matches(nobodysHash_, password);
}

}  // namespace tickmark::service
