#include "service/store_queue.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "service/message.h"

namespace tickmark::service {
namespace {

int openForSyncs(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    return descriptor;
}

// Hands all that has gathered in the queue to `take` at once, outside the lock, and waits for more, until it
// is asked to stop and the queue is empty.
template <typename Item>
void takeInBatches(std::stop_token stop, std::mutex& mutex, std::condition_variable_any& arrival,
                   std::vector<Item>& queue, const auto& take) {
    std::unique_lock lock(mutex);
    while (arrival.wait(lock, stop, [&queue] { return !queue.empty(); })) {
        std::vector<Item> batch = std::exchange(queue, {});
        lock.unlock();
        take(batch);
        lock.lock();
    }
}

}  // namespace

StoreQueue::StoreQueue(const std::filesystem::path& dataDirectory)
    : store_(dataDirectory),
      log_(openForSyncs(store_.deferLogSyncs())),
      syncer_([this](std::stop_token stop) { syncLog(stop); }),
      thread_([this](std::stop_token stop) { serve(stop); }) {}

StoreQueue::~StoreQueue() {
    thread_ = {};
    syncer_ = {};
    ::close(log_);
}

void StoreQueue::submit(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    arrival_.notify_one();
}

void StoreQueue::serve(std::stop_token stop) {
    takeInBatches(stop, mutex_, arrival_, waiting_, [this](std::vector<Job>& jobs) { commit(jobs); });
}

void StoreQueue::commit(std::span<Job> jobs) {
    std::vector<std::exception_ptr> errors(jobs.size());
    bool begun = false;
    try {
        store_.transact([&] {
            begun = true;
            errors.assign(jobs.size(), nullptr);
            for (std::size_t index = 0; index < jobs.size(); ++index) {
                try {
                    jobs[index].work(store_);
                } catch (const Refusal&) {
                    errors[index] = std::current_exception();
                }
            }
        });
    } catch (...) {
        if (begun && jobs.size() > 1) {
            // One job's failure need not be the others': on a full disk, marks can still be read.
            for (Job& job : jobs) commit({&job, 1});
            return;
        }
        errors.assign(jobs.size(), std::current_exception());
    }
    {
        // Even a job that only read waits for the sync: what it read may be a commit not yet on disk.
        const std::lock_guard lock(syncMutex_);
        for (std::size_t index = 0; index < jobs.size(); ++index)
            unsynced_.push_back({std::move(jobs[index].done), errors[index]});
    }
    committed_.notify_one();
}

void StoreQueue::syncLog(std::stop_token stop) {
    takeInBatches(stop, syncMutex_, committed_, unsynced_, [this](std::vector<Outcome>& outcomes) {
        // Each of these commits has been written to the log, so this one sync puts them all on disk.
        const std::exception_ptr failure = ::fdatasync(log_) == 0
                                               ? nullptr
                                               : std::make_exception_ptr(std::system_error(
                                                     errno, std::generic_category(), "cannot sync the log"));
        for (Outcome& outcome : outcomes) outcome.done(outcome.error ? outcome.error : failure);
    });
}

}  // namespace tickmark::service
