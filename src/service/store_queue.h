#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "service/store.h"

namespace tickmark::service {

// Runs all work on the store on one thread. Jobs that arrive while one commit is waiting for the disk share
// the next, so the busier the service is, the less each save costs.
class StoreQueue {
public:
    struct Job {
        // May be run again after a rollback. If it throws a Refusal, it must not have changed anything.
        std::function<void(Store&)> work;
        // Called once the work is on disk, or with the reason why it is not.
        std::function<void(std::exception_ptr)> done;
    };

    explicit StoreQueue(const std::filesystem::path& dataDirectory);

    void submit(Job job);

private:
    void serve(std::stop_token stop);
    void commit(std::span<Job> jobs);

    Store store_;
    std::mutex mutex_;
    std::condition_variable_any arrival_;
    std::vector<Job> waiting_;
    std::jthread thread_;  // last, so it finishes the waiting jobs before anything else goes
};

}  // namespace tickmark::service
