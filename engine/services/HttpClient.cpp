/*
 * Performs one blocking HTTP request per call, each on a curl handle of its own. Send sets the
 * limits and the callback, adds a body and header for POST, then runs the transfer, during which
 * Collect gathers the answer into a Sink on Send's stack. Calls share only the one-time curl
 * initialisation, so they can overlap on different threads.
 */
#include "engine/services/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

struct Sink {
    std::string body;
    std::size_t limit = 0;
    // Set by Collect so that Send can tell an answer over the limit from any other failed
    // transfer.
    bool overflowed = false;
};

// curl calls this for each piece as it arrives. The limit is on the total: with a limit of 10 and
// 8 bytes held, a piece of 3 is refused whole (11 > 10), while a piece of 2 still fits.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (sink.body.size() + bytes > sink.limit) {
        sink.overflowed = true;
        return 0;  // makes curl stop with a write error
    }
    sink.body.append(data, bytes);
    return bytes;
}

void InitialiseOnce() {
    // Threads that arrive together wait here until the first has finished, so no handle is created
    // before curl is initialised.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Result<HttpResponse> HttpClient::Send(const HttpRequest& request) {
    InitialiseOnce();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    if (!curl) return Result<HttpResponse>::Fail(fmt::format("{}: no HTTP handle", request.url));

    Sink sink;
    sink.limit = request.maxResponseBytes;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // A settings address must never become a file read or another protocol, redirects included.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.timeoutSeconds * 1000));
    // Worker threads must not get signals from the resolver's time-outs.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Prowl");

    // curl keeps the pointer and does not copy the list, so it has to stay alive until the
    // transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        request.method == "POST"
            ? curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str())
            : nullptr,
        &curl_slist_free_all);
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The body is not copied either; the explicit size below lets it contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    } else if (request.method != "GET") {
        return Result<HttpResponse>::Fail(
            fmt::format("{}: the method {} is not spoken", request.url, request.method));
    }

    const CURLcode code = curl_easy_perform(handle);
    // Tested before the code, since curl itself would describe an overflow only as a write error.
    if (sink.overflowed) {
        return Result<HttpResponse>::Fail(fmt::format("{}: the answer is longer than {} bytes",
                                                      request.url, request.maxResponseBytes));
    }
    if (code != CURLE_OK) {
        return Result<HttpResponse>::Fail(
            fmt::format("{}: {}", request.url, curl_easy_strerror(code)));
    }
    HttpResponse response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(sink.body);
    return response;
}

}  // namespace engine
