#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::Qelt {

// Remembers the first copy of T created (T declared as `class T : public SingletonInternal<T>`);
// there is no lookup, nothing is kept across loads and no copy is destroyed.
template <class T>
class SingletonInternal : public engine::Component {
public:
    static inline engine::Ref<T> instance;

protected:
    void OnCreate() override {
        if (!instance) instance = static_cast<T*>(this);
    }
};

}  // namespace game::Qelt
