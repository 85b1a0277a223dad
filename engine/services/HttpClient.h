#pragma once

#include "engine/core/Result.h"
#include "engine/services/HttpRequest.h"
#include "engine/services/HttpResponse.h"

namespace engine {

// Blocking HTTP(S) over libcurl, for the services' worker threads (never the frame). Only http
// and https are spoken, redirects included; certificates are checked. Any status is a response;
// only a transport failure (no connection, time-out, an answer too long) is an error. Safe from
// any thread.
class HttpClient {
public:
    [[nodiscard]] static Result<HttpResponse> Send(const HttpRequest& request);
};

}  // namespace engine
