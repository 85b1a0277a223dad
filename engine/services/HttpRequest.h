#pragma once

#include <cstddef>
#include <string>

namespace engine {

// One HTTP exchange for HttpClient::Send.
struct HttpRequest {
    // An http:// or https:// address; any other scheme is refused.
    std::string url;
    // "GET" or "POST".
    std::string method = "GET";
    // Sent with a POST, as `contentType`.
    std::string body;
    std::string contentType = "application/json";
    // Whole exchange, connection included, in seconds.
    double timeoutSeconds = 10.0;
    // A longer answer is cut off and the exchange fails, so a hostile server cannot fill memory.
    std::size_t maxResponseBytes = 1u << 20;
};

}  // namespace engine
