#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/frame/ROL.h"
#include "game/frame/SingleInstance.h"

namespace game::Qelt {

// Singleton's rules on an ROL base, for a component T declared as
// `class T : public SingletonPro<T>`.
template <class T>
class SingletonPro : public ROL {
public:
    static inline engine::Ref<T> instance;

    // The live copy: `instance`, else one found in the loaded scenes, else a new one.
    static T& Instance(engine::Engine& engine) {
        return SingleInstance::FindOrCreate(engine, instance);
    }

protected:
    void OnCreate() override { SingleInstance::Keep(instance, static_cast<T&>(*this)); }
};

}  // namespace game::Qelt
