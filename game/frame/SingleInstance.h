#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace game {

// The rules of components that exist once for the whole run (the loading bar, the global panels,
// the singleton bases).
class SingleInstance {
public:
    // For a creation step: the first component becomes `instance` and its object is kept across
    // scene loads; a later copy takes its whole object out at once (deactivated now, destroyed
    // at the end of the frame) and the first stays in charge. Returns whether `self` is the
    // instance.
    template <class T>
    static bool Keep(engine::Ref<T>& instance, T& self) {
        if (instance && instance.Get() != &self) {
            engine::SceneObject& object = self.Owner();
            object.SetActive(false);
            self.GetEngine().Destroy(object);
            return false;
        }
        instance = &self;
        self.Owner().KeepAcrossSceneLoads();
        return true;
    }

    // `instance`, else the first T on an active object of the loaded scenes, else a T on a new
    // object of the active scene named after the type.
    template <class T>
    static T& FindOrCreate(engine::Engine& engine, engine::Ref<T>& instance) {
        if (!instance) instance = engine.FindObjectOfType<T>();
        if (!instance) {
            engine::SceneObject& object =
                engine.Scenes().ActiveScene().CreateObject(ShortTypeName(typeid(T)));
            instance = &object.AddComponent<T>();
        }
        return *instance;
    }

private:
    // The class name without its namespaces ("game::Qelt::Analytics" gives "Analytics").
    [[nodiscard]] static std::string ShortTypeName(const std::type_info& type) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
        std::string name = status == 0 && demangled ? demangled.get() : type.name();
        // Namespaces only: a template argument list may hold "::" of its own.
        const std::string::size_type end = name.find('<');
        const std::string::size_type colons = name.rfind("::", end);
        if (colons != std::string::npos) name.erase(0, colons + 2);
        return name;
    }
};

}  // namespace game
