#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// What a loader or any operation that can fail hands back: a value, or a message saying what
// went wrong in words a person can act on (it names the file and the record). Nothing throws.
//
//   Result<Asset> asset = Asset::Read(path);
//   if (!asset) { Log::Error(asset.Error()); return; }
//   Use(*asset);
template <class T>
class [[nodiscard]] Result {
public:
    // Implicit from a value, so `return asset;` reads naturally.
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT

    [[nodiscard]] static Result Fail(std::string message) {
        return Result(std::in_place_index<1>, std::move(message));
    }

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; only when Ok().
    [[nodiscard]] T& Value() & { return std::get<0>(state_); }
    [[nodiscard]] const T& Value() const& { return std::get<0>(state_); }
    [[nodiscard]] T&& Value() && { return std::get<0>(std::move(state_)); }
    [[nodiscard]] T& operator*() & { return Value(); }
    [[nodiscard]] const T& operator*() const& { return Value(); }
    [[nodiscard]] T* operator->() { return &Value(); }
    [[nodiscard]] const T* operator->() const { return &Value(); }

    // Why it failed; only when !Ok().
    [[nodiscard]] const std::string& Error() const { return std::get<1>(state_); }

    // The value, or `fallback` when it failed.
    [[nodiscard]] T ValueOr(T fallback) const& { return Ok() ? Value() : std::move(fallback); }

private:
    template <std::size_t I, class... A>
    explicit Result(std::in_place_index_t<I> index, A&&... args)
        : state_(index, std::forward<A>(args)...) {}

    std::variant<T, std::string> state_;
};

// Success carries nothing; failure its message.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;

    [[nodiscard]] static Result Fail(std::string message) {
        Result result;
        result.failed_ = true;
        result.error_ = std::move(message);
        return result;
    }

    [[nodiscard]] bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

// "<file>: <record>: <problem>", the shape of every loader's message; empty parts are left out.
[[nodiscard]] inline std::string ErrorAt(const std::string& file, const std::string& record,
                                         const std::string& problem) {
    std::string text = file;
    if (!record.empty()) text += (text.empty() ? "" : ": ") + record;
    text += (text.empty() ? "" : ": ") + problem;
    return text;
}

}  // namespace engine
