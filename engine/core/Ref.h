#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

// A weak reference to a scene object, a component, or an interface one of them implements.
// It tests false once the target is destroyed, so a destroyed target counts as absent.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally as nullptr

    // From anything derived from Object that is also a T (a concrete component seen through an
    // interface it implements, for instance).
    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(
        U* target)  // NOLINT: implicit, as a pointer would be
        : life_(target ? target->LifeToken() : nullptr), ptr_(target) {}

    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Ref(U& target)
        : Ref(&target) {}  // NOLINT

    template <class U>
    requires std::convertible_to<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: a derived reference is a base reference
        : life_(other.life_), ptr_(other.ptr_) {}

    [[nodiscard]] T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    [[nodiscard]] explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // A reference to the same target seen as another type, or empty when it is not one.
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        Ref<U> result;
        if (U* cast = dynamic_cast<U*>(Get())) {
            result.life_ = life_;
            result.ptr_ = cast;
        }
        return result;
    }

    void Reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // Two references are equal when they name the same live target, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    std::shared_ptr<const Liveness> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
