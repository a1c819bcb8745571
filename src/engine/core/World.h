#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/StateRegistry.h"

namespace engine {

class GameObject;

// The game's face of the running world: what game code may ask of it. Front ends and
// tests that run the world itself use Runtime.h.

// This world's state of type T, made on first use and gone with the world.
StateRegistry& WorldState();
template <class T>
T& State() {
    return WorldState().Get<T>();
}

// Templates: factories registered by resource path. The builder fills the given root;
// Awake and OnEnable run once the whole tree is built.
using TemplateBuilder = std::function<void(GameObject& root)>;
void RegisterTemplate(const std::string& path, TemplateBuilder builder);
bool HasTemplate(const std::string& path);

// Copies a registered template into the scene. Returns null (and logs) for an
// unknown path.
GameObject* Instantiate(const std::string& path, Vector3 position = {}, Vector3 euler = {},
                        GameObject* parent = nullptr);

// Root objects in creation order, persistent ones included.
const std::vector<GameObject*>& SceneRoots();

class SceneManager {
public:
    static void Register(const std::string& name, std::function<void()> builder);
    static void LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
};

}  // namespace engine
