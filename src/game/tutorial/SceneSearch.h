#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game::scene_search {

// The first component of type T in the running scene, inactive objects included,
// that the test accepts; null when there is none.
template <class T, class Test>
T* FindFirst(Test accepts) {
    for (engine::GameObject* root : engine::SceneRoots()) {
        for (T* found : root->GetComponentsInChildren<T>(true)) {
            if (accepts(*found)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace game::scene_search
