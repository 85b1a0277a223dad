#pragma once

#include <vector>

namespace engine {

// The enabled components of one type across every engine, so systems find them (the renderer its
// meshes, lights and outlines; the interface its canvases) without walking the scene. A member
// adds itself when enabled and removes itself when disabled or destroyed; T keeps its slot in
// `int rosterSlot_` and befriends this class. Order is not kept. Main thread only.
template <class T>
class ComponentRoster {
public:
    static void Add(T& member) {
        if (member.rosterSlot_ >= 0) return;
        member.rosterSlot_ = static_cast<int>(List().size());
        List().push_back(&member);
    }
    static void Remove(T& member) {
        if (member.rosterSlot_ < 0) return;
        auto& list = List();
        T* last = list.back();
        list[static_cast<std::size_t>(member.rosterSlot_)] = last;
        last->rosterSlot_ = member.rosterSlot_;
        list.pop_back();
        member.rosterSlot_ = -1;
    }
    [[nodiscard]] static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
