/*
 * Keeps callbacks in subscription order and calls them by index. Leaving only empties an entry's
 * callback; Compact later erases the emptied entries, but not while a send is running, so the
 * indices Send walks stay valid. Sends are counted rather than flagged, because a callback may
 * send the same notice again and only the outermost send may compact.
 */
#include "engine/input/InputActionNotice.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

InputActionNotice::Token InputActionNotice::Subscribe(Callback callback, const void* owner) {
    if (!callback) {
        Log::Warning("Input action notice: an empty callback cannot subscribe; ignored");
        return Token::None;
    }
    // Numbers start at 1 and only rise, so a token never equals None and a stale one cannot match
    // a later subscriber.
    const Token token{nextToken_++};
    entries_.push_back({token, owner, std::move(callback)});
    return token;
}

bool InputActionNotice::Unsubscribe(Token token) {
    for (Entry& entry : entries_) {
        if (entry.token == token && entry.callback) {
            entry.callback = nullptr;
            Compact();
            return true;
        }
    }
    return false;
}

std::size_t InputActionNotice::UnsubscribeAll(const void* owner) {
    if (!owner) return 0;
    std::size_t removed = 0;
    for (Entry& entry : entries_) {
        if (entry.owner == owner && entry.callback) {
            entry.callback = nullptr;
            ++removed;
        }
    }
    Compact();
    return removed;
}

std::size_t InputActionNotice::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& entry) { return bool(entry.callback); }));
}

void InputActionNotice::Send(const CallbackContext& context) {
    ++sending_;
    // Fixed before the loop: with three entries, a fourth added by a callback lies beyond this
    // send's range.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].callback) continue;
        // A copy: the callback may subscribe others, which can move the entries.
        const Callback callback = entries_[i].callback;
        callback(context);
    }
    --sending_;
    Compact();
}

void InputActionNotice::Compact() {
    // Entries stay in place while a send walks them by index.
    if (sending_ > 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.callback; });
}

}  // namespace engine
