#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

/// An HTTP server that sends the same bytes in answer to every request, and then hangs up.
class LoopbackServer {
public:
    /// Zeros that follow the answer, in blocks with a pause between them.
    struct Tail {
        std::uint64_t bytes = 0;
        // Must be above zero, or the tail would never advance. Blocks go out whole, so 100000
        // bytes at this size become 131072.
        std::size_t block = 1 << 16;
        std::chrono::milliseconds pause{0};
    };

    explicit LoopbackServer(std::string answer) : LoopbackServer(std::move(answer), Tail{}) {}

    LoopbackServer(std::string answer, Tail tail) : answer_(std::move(answer)), tail_(tail) {
        // The port stays zero, so the system picks a free one, and getsockname writes it back here
        // for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 || getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] { serve(); });
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    ~LoopbackServer() {
        stopping_ = true;
        // Wakes the thread out of accept(), which then fails and ends its loop. Closing waits for
        // the join, so the thread cannot meet a reused descriptor.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    /// The method and path of each request so far.
    std::vector<std::string> requests() {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    void serve() {
        for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            // Stops right after the blank line that ends the headers. A client that hangs up
            // sooner ends the loop too, and what it sent is still noted.
            for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) {
                request += byte;
            }
            {
                const std::scoped_lock lock(mutex_);
                requests_.push_back(request.substr(0, request.find(" HTTP/")));
            }
            // A client that stops reading holds the server up for a second at most.
            const timeval patience{.tv_sec = 1};
            setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
            if (sendAll(client, answer_)) {
                const std::string zeros(tail_.block, '\0');
                for (std::uint64_t sent = 0; sent < tail_.bytes && !stopping_; sent += zeros.size()) {
                    std::this_thread::sleep_for(tail_.pause);
                    if (!sendAll(client, zeros)) {
                        break;
                    }
                }
            }
        }
    }

    bool sendAll(int client, std::string_view bytes) const {
        while (!bytes.empty() && !stopping_) {
            // A call may take just part of the bytes. MSG_NOSIGNAL makes a closed connection an
            // error instead of a signal that would end the process.
            const auto count = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count < 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return bytes.empty();
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer_;
    Tail tail_;
    std::string url_;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
