#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Does one piece of work in parts side by side, on threads that sleep in between: a large frame drawn in bands.
class Bands {
public:
    /// With this many threads in all, the caller's own among them.
    explicit Bands(unsigned threads);
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;
    ~Bands();

    unsigned threads() const { return static_cast<unsigned>(others_.size()) + 1; }
    /// Calls work(0) to work(count - 1), each once and at the same time, and returns when all have returned.
    void run(unsigned count, const std::function<void(unsigned)>& work);

private:
    void serve(const std::stop_token& stop);
    /// Takes the next part of the work, until none is left.
    void doParts(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    const std::function<void(unsigned)>* work_ = nullptr;
    unsigned next_ = 0;
    unsigned count_ = 0;
    unsigned unfinished_ = 0;
    std::vector<std::jthread> others_;
};

} // namespace engine
