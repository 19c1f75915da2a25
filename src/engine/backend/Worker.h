#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Does work on threads of its own. Its end drops the work that has not begun, and asks the rest to stop.
class Worker {
public:
    using Work = std::function<void(const std::stop_token&)>;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { stop(); }

    /// Until then, work only waits. A second call changes nothing.
    void start(std::size_t threads);
    /// Asks all work at once to stop, and waits for it.
    void stop();
    void add(Work work, std::function<void()> done);
    /// Runs `done` for the work that has finished, or throws what the work threw.
    void poll();

private:
    struct Job {
        Work work;
        std::function<void()> done;
        std::exception_ptr failure;
    };

    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_;
    std::vector<Job> finished_;
    std::vector<std::jthread> threads_;
};

} // namespace engine
