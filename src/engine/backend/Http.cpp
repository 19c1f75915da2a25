/*
 * Fetches a URL into a file, through libcurl or, for a local address, by copying. A transfer runs
 * on the calling thread in short waits, between which the stop token is looked at. The limit on
 * the size is kept in two places, by libcurl for a length the server announces and by writeTo()
 * for the bytes that really arrive.
 */
#include "engine/backend/Http.h"

#include "engine/Files.h"
#include "engine/backend/Handle.h"

#include <curl/curl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr long CONNECT_SECONDS = 30;
constexpr long STALL_SECONDS = 60;

struct Body {
    int file = -1;
    std::uint64_t limit = 0;
    std::uint64_t size = 0;
    bool tooLarge = false;
};

// Called by libcurl for each piece of the body. A piece that would pass the limit is not written
// at all: with a limit of 100 and 90 bytes there, one of 20 is refused.
std::size_t writeTo(char* bytes, std::size_t size, std::size_t count, void* data) {
    auto& body = *static_cast<Body*>(data);
    const std::size_t length = size * count;
    body.tooLarge = body.size + length > body.limit;
    for (std::size_t written = 0; !body.tooLarge && written < length;) {
        const auto result = ::write(body.file, bytes + written, length - written);
        // An interrupted write is tried again, and a partial one goes on from where it ended.
        if (result < 0 && errno != EINTR) {
            return 0;
        }
        written += static_cast<std::size_t>(std::max<ssize_t>(result, 0));
    }
    body.size += length;
    // Anything but the length given ends the transfer.
    return body.tooLarge ? 0 : length;
}

/// Runs the transfer, and looks this often whether it is to stop: the game's end waits for it.
CURLcode perform(CURL* curl, const std::stop_token& stop) {
    constexpr int LOOK_MS = 50;
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) {
        return CURLE_OUT_OF_MEMORY;
    }
    int running = 1;
    while (running > 0 && !stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK) {
        if (running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, LOOK_MS, nullptr);
        }
    }
    // Stays so when the transfer was stopped, since then no message tells of its end.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
        }
    }
    // libcurl wants the transfer taken out before either handle is cleaned up; `multi` goes when
    // this function returns.
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

std::string tooLarge(std::uint64_t limit) {
    return "The body is larger than " + std::to_string(limit) + " bytes";
}

HttpResponse copy(const std::string& source, const std::string& path, std::uint64_t limit) {
    std::error_code error;
    // Directories and missing files answer 404, which is a completed request and not a failure.
    if (!fs::is_regular_file(source, error)) {
        return {.succeeded = true, .status = 404};
    }
    if (fs::file_size(source, error) > limit) {
        return {.error = tooLarge(limit)};
    }
    const int file = Files::create(path);
    if (file < 0) {
        return {.error = "Cannot write " + path};
    }
    ::close(file);
    // Overwriting must be allowed, because the file has just been created.
    fs::copy_file(source, path, fs::copy_options::overwrite_existing, error);
    return {.succeeded = !error, .status = 200, .error = error ? error.message() : ""};
}

} // namespace

HttpResponse fetch(const std::string& url, const std::string& path, std::uint64_t limit, const std::stop_token& stop,
                   std::chrono::milliseconds deadline) {
    if (constexpr std::string_view LOCAL = "file://"; url.starts_with(LOCAL)) {
        return copy(url.substr(LOCAL.size()), path, limit);
    }

    // Runs once, on the first call that needs the network, even when several threads arrive
    // together. Later calls reuse its result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Handle<CURL, curl_easy_cleanup> handle(started == CURLE_OK ? curl_easy_init() : nullptr);
    CURL* curl = handle.get();
    if (!curl) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    Body body{.file = Files::create(path), .limit = limit};
    if (body.file < 0) {
        return {.error = "Cannot write " + path};
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps a server from redirecting to other kinds of address, such as local files.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    // Less than one byte a second, for as long as STALL_SECONDS, ends the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);

    const CURLcode result = perform(curl, stop);
    ::close(body.file);
    HttpResponse response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Means only that the transfer was completed: a 404 from a server succeeds as well, and is
    // told by its status.
    response.succeeded = result == CURLE_OK;
    // A refusal by writeTo() reaches libcurl as a failed write, so the flag is needed to name the
    // real reason.
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = tooLarge(limit);
    } else if (!response.succeeded) {
        response.error = curl_easy_strerror(result);
    }
    return response;
}

} // namespace engine
