#pragma once

#include "game/frame/SingletonPro.h"

namespace game::Qelt {

// SingletonScene's rules on the SingletonPro base: the first copy becomes the instance, nothing
// is kept across loads and no copy is destroyed.
template <class T>
class SingletonScenePro : public SingletonPro<T> {
protected:
    void OnCreate() override {
        if (!SingletonPro<T>::instance) SingletonPro<T>::instance = static_cast<T*>(this);
    }
};

}  // namespace game::Qelt
