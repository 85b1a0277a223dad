#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// What `co_await` on an AsyncResult<T> returns: a value (none for void) or an error message.
template <class T>
class AsyncOutcome {
public:
    // What a success holds: void results hold nothing.
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    template <class... Args>
    [[nodiscard]] static AsyncOutcome Success(Args&&... args) {
        AsyncOutcome outcome;
        outcome.value_.emplace(std::forward<Args>(args)...);
        return outcome;
    }
    [[nodiscard]] static AsyncOutcome Failure(std::string error) {
        AsyncOutcome outcome;
        outcome.error_ = std::move(error);
        return outcome;
    }

    [[nodiscard]] bool Ok() const { return value_.has_value(); }
    // Only when Ok().
    [[nodiscard]] const auto& Value() const requires(!std::is_void_v<T>) {
        assert(Ok());
        return *value_;
    }
    [[nodiscard]] auto& Value() requires(!std::is_void_v<T>) {
        assert(Ok());
        return *value_;
    }
    // Empty when Ok().
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    AsyncOutcome() = default;

    std::optional<Stored> value_;
    std::string error_;
};

}  // namespace engine
