#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The rows a panel's list makes from its row template each time it opens.
class ListRows {
public:
    // Every row goes at once from the screen and its object at the end of the frame; the list
    // is left empty.
    template <class Row>
    static void DestroyAll(std::vector<engine::Ref<Row>>& rows) {
        for (const engine::Ref<Row>& row : rows) {
            if (!row) continue;
            row->Owner().SetActive(false);
            row->GetEngine().Destroy(row->Owner());
        }
        rows.clear();
    }
};

}  // namespace game
