// The threads that do the slow work, so that the one thread that runs the endpoints never blocks.
#pragma once

// Asio 1.81's coroutine headers use std::exchange without including it.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>
#include <functional>

#include "service/store_queue.h"

namespace tickmark::service {

template <class Result = void>
using Task = boost::asio::awaitable<Result>;

// Each task ends when its work is done, and throws what the work threw.
class Workers {
public:
    explicit Workers(const std::filesystem::path& dataDirectory);

    // Done means on disk. StoreQueue::Job has the rules for `work`.
    Task<> withStore(std::function<void(Store&)> work);
    Task<std::string> hash(const std::string& password);
    Task<bool> matches(const std::string& hash, const std::string& password);
    // The work of `matches`, for an account that does not exist, so that its refusal takes as long.
    Task<> matchNobody(const std::string& password);

private:
    StoreQueue store_;
    boost::asio::thread_pool hashers_;
    const std::string nobodysHash_;  // of a password that nobody knows
};

}  // namespace tickmark::service
