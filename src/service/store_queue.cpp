#include "service/store_queue.h"

#include <utility>

#include "service/message.h"

namespace tickmark::service {

StoreQueue::StoreQueue(const std::filesystem::path& dataDirectory)
    : store_(dataDirectory), thread_([this](std::stop_token stop) { serve(stop); }) {}

void StoreQueue::submit(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    arrival_.notify_one();
}

void StoreQueue::serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (arrival_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
        std::vector<Job> jobs = std::exchange(waiting_, {});
        lock.unlock();
        commit(jobs);
        lock.lock();
    }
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
    for (std::size_t index = 0; index < jobs.size(); ++index) jobs[index].done(errors[index]);
}

}  // namespace tickmark::service
