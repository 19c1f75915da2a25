#include "engine/backend/Http.h"

#include "engine/Files.h"
#include "engine/backend/Handle.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr long CONNECT_SECONDS = 30;
constexpr long STALL_SECONDS = 60;

std::size_t appendTo(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

int isStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

} // namespace

HttpResponse fetch(const std::string& url, const std::stop_token& stop) {
    if (constexpr std::string_view LOCAL = "file://"; url.starts_with(LOCAL)) {
        auto bytes = Files::read(url.substr(LOCAL.size()));
        return {.succeeded = true, .status = bytes ? 200 : 404, .body = std::move(bytes).value_or("")};
    }

    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Handle<CURL, curl_easy_cleanup> handle(started == CURLE_OK ? curl_easy_init() : nullptr);
    CURL* curl = handle.get();
    if (!curl) {
        return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    HttpResponse response;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, isStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.succeeded = result == CURLE_OK;
    if (!response.succeeded) {
        response.error = curl_easy_strerror(result);
    }
    return response;
}

} // namespace engine
