#pragma once

#include <string>

namespace engine {

// What a web server answered: the status code and the body.
struct HttpResponse {
    long status = 0;
    std::string body;

    [[nodiscard]] bool Succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace engine
