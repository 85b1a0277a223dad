#pragma once

#include "game/frame/Singleton.h"

namespace game::Qelt {

// A Singleton that belongs to one scene: the first copy created becomes the instance, nothing
// is kept across loads and no copy is destroyed.
template <class T>
class SingletonScene : public Singleton<T> {
protected:
    void OnCreate() override {
        if (!Singleton<T>::instance) Singleton<T>::instance = static_cast<T*>(this);
    }
};

}  // namespace game::Qelt
