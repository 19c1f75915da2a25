#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server that sends the same bytes in answer to every request, and then hangs up.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : answer_(std::move(answer)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 || getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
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
            for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) {
                request += byte;
            }
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request.substr(0, request.find(" HTTP/")));
            send(client, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer_;
    std::string url_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
