/*
 * Jobs pass from waiting_ through a serving thread to finished_, both guarded by mutex_, and
 * poll() runs their `done` on the thread that calls it.
 */
#include "engine/backend/Worker.h"

namespace engine {

void Worker::start(std::size_t threads) {
    while (threads_.size() < threads) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Worker::stop() {
    for (auto& thread : threads_) {
        thread.request_stop();
    }
    // Joins each thread; all were asked beforehand, so they wind down side by side.
    threads_.clear();
}

void Worker::add(Work work, std::function<void()> done) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({std::move(work), std::move(done)});
    wake_.notify_one();
}

void Worker::poll() {
    std::vector<Job> finished;
    {
        const std::scoped_lock lock(mutex_);
        // Taken out under the lock but run without it, so that `done` may call add().
        finished.swap(finished_);
    }
    for (const auto& job : finished) {
        if (job.failure) {
            std::rethrow_exception(job.failure);
        }
        job.done();
    }
}

void Worker::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop while jobs are waiting, hence the second test.
    while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        try {
            job.work(stop);
        } catch (...) {
            job.failure = std::current_exception();
        }
        lock.lock();
        finished_.push_back(std::move(job));
    }
}

} // namespace engine
