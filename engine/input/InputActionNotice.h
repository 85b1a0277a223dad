#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class CallbackContext;

// One notice of an input action (started, performed or cancelled) and its subscribers, called
// in the order they subscribed. A subscriber can leave by its token, or together with every
// other callback it subscribed under the same owner. Subscribing or leaving while the notice is
// being sent is safe: a callback that leaves is not called again, one that joins is called from
// the next notice on. Main thread only.
class InputActionNotice {
public:
    using Callback = std::function<void(const CallbackContext&)>;
    enum class Token : std::uint64_t { None = 0 };

    InputActionNotice() = default;
    InputActionNotice(const InputActionNotice&) = delete;
    InputActionNotice& operator=(const InputActionNotice&) = delete;

    // An empty callback is refused with a warning (Token::None).
    Token Subscribe(Callback callback, const void* owner = nullptr);
    // False when the token is not (or no longer) subscribed.
    bool Unsubscribe(Token token);
    // Removes every callback subscribed under `owner`; returns how many. A null owner removes
    // nothing: it is what callbacks without an owner share.
    std::size_t UnsubscribeAll(const void* owner);
    [[nodiscard]] std::size_t Count() const;

private:
    friend class InputAction;

    struct Entry {
        Token token;
        const void* owner;
        Callback callback;  // empty once unsubscribed while sending
    };

    void Send(const CallbackContext& context);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextToken_ = 1;
    int sending_ = 0;
};

}  // namespace engine
