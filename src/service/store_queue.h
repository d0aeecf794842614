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

// Runs all work on the store on one thread. Jobs that arrive while one commit is made share the next, so the
// busier the service is, the less each save costs. A commit's jobs are done once a second thread has synced
// the log behind it; meanwhile the first thread goes on with the next commit's work.
class StoreQueue {
public:
    struct Job {
        // May be run again after a rollback. If it throws a Refusal, it must not have changed anything.
        std::function<void(Store&)> work;
        // Called once the work is on disk, or with the reason why it is not.
        std::function<void(std::exception_ptr)> done;
    };

    explicit StoreQueue(const std::filesystem::path& dataDirectory);
    ~StoreQueue();

    void submit(Job job);

private:
    struct Outcome {
        std::function<void(std::exception_ptr)> done;
        std::exception_ptr error;
    };

    void serve(std::stop_token stop);
    void commit(std::span<Job> jobs);
    void syncLog(std::stop_token stop);

    Store store_;
    int log_;  // the log's file, open only to be synced

    std::mutex mutex_;
    std::condition_variable_any arrival_;
    std::vector<Job> waiting_;

    std::mutex syncMutex_;
    std::condition_variable_any committed_;
    std::vector<Outcome> unsynced_;  // in the order of their commits

    // Last, so that each finishes what it holds before anything else goes: first the commits, then the syncs.
    std::jthread syncer_;
    std::jthread thread_;
};

}  // namespace tickmark::service
