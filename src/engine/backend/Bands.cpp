/*
 * Shares numbered parts between the calling thread and sleeping helpers. One mutex guards the
 * state of the job, and is released while a part runs.
 */
#include "engine/backend/Bands.h"

namespace engine {

Bands::Bands(unsigned threads) {
    for (unsigned i = 1; i < threads; ++i) {
        others_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

Bands::~Bands() {
    // All are asked to stop before the first is joined, so that they finish together.
    for (auto& thread : others_) {
        thread.request_stop();
    }
    wake_.notify_all();
}

void Bands::run(unsigned count, const std::function<void(unsigned)>& work) {
    std::unique_lock lock(mutex_);
    work_ = &work;
    next_ = 0;
    count_ = count;
    unfinished_ = count;
    if (count > 1) {
        wake_.notify_all();
    }
    doParts(lock);
    // The caller may run out of parts while helpers are still busy; they use its `work`, so run()
    // must not return before them.
    done_.wait(lock, [this] { return unfinished_ == 0; });
    work_ = nullptr;
}

void Bands::doParts(std::unique_lock<std::mutex>& lock) {
    while (work_ && next_ < count_) {
        const unsigned part = next_++;
        const auto& work = *work_;
        lock.unlock();
        work(part);
        lock.lock();
        if (--unfinished_ == 0) {
            done_.notify_all();
        }
    }
}

void Bands::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return work_ && next_ < count_; })) {
        doParts(lock);
    }
}

} // namespace engine
