#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/frame/SingleInstance.h"

namespace game::Qelt {

// Base of a component T (declared as `class T : public Singleton<T>`) of which one copy lives
// for the whole run: the first created is kept across scene loads, later copies remove their
// objects at once. A T that extends the creation step calls this one first and stops when
// `instance` is not itself.
template <class T>
class Singleton : public engine::Component {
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
