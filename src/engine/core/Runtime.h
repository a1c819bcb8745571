#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/NestedScratch.h"
#include "engine/core/PhaseList.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StateRegistry.h"
#include "engine/core/Subsystems.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// The running game world: owns every GameObject, the clock, the input of the
// frame and the engine's subsystems, and runs the frame loop. Exactly one exists
// while the game (or a test) runs; the static facades (Time, Input, ...) read it.
class Runtime {
public:
    // The subsystems come from whoever assembles the engine (engine/assembly); they
    // need an input source.
    explicit Runtime(Subsystems subsystems);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // One frame, in the engine's fixed order (see the definition).
    void RunFrame();

    Clock& clock() { return clock_; }
    const InputState& input() const { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    // A subsystem the engine was assembled with (PhysicsWorld, EventSystem, ...): how
    // the layers above core reach their own part of the running world.
    template <class T>
    T& subsystem() const {
        return subsystems_.Get<T>();
    }
    // The game's own state for this world (see StateRegistry); emptied after the
    // last object is destroyed, so OnDisable/OnDestroy may still reach it.
    StateRegistry& state() { return state_; }

    // Root objects in creation order, persistent ones included.
    const std::vector<GameObject*>& roots() const { return roots_; }

    // Scenes: built by registered builders. RequestScene (SceneManager::LoadScene)
    // rejects an unknown name at once and otherwise changes the scene at the end
    // of the frame. LoadSceneNow replaces the scene immediately (every object not
    // marked DontDestroyOnLoad is destroyed): the frame calls it at step 10, and
    // the first scene of a run or a test loads with it; game code never does.
    void RegisterScene(const std::string& name, std::function<void()> builder);
    void RequestScene(const std::string& name);
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool HasScene(const std::string& name) const { return sceneBuilders_.contains(name); }

    // Templates: factories registered by resource path. The builder fills the
    // given root; Awake and OnEnable run once the whole tree is built.
    using TemplateBuilder = engine::TemplateBuilder;
    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    bool HasTemplate(const std::string& path) const { return templates_.contains(path); }
    GameObject* Instantiate(const std::string& path, Vector3 position, Vector3 euler,
                            GameObject* parent);
    // Templates copied since the Runtime started: what a pool saves shows here.
    std::uint64_t instantiateCount() const { return instantiateCount_; }

    // While a build scope is open, Awake/OnEnable of new components wait for it to close.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
    };

    // Backs engine::Destroy and engine::DontDestroyOnLoad.
    void RequestDestroy(GameObject& object);
    void MarkPersistent(GameObject& object);

    // Destroys every object now, persistent ones too (end of a run or a test).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Component;

    GameObject& CreateObject(std::string name, Transform* parent);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void RegisterComponent(Component& component);
    // Awake once, then OnEnable if the component is enabled on an active object.
    void WakeAndEnable(Component& component);

    // Activation changes of a subtree; callbacks may change the tree, so the
    // affected components are collected first and re-checked one by one.
    void NotifyActivated(GameObject& root);
    void NotifyDeactivated(GameObject& root);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    // A component joins the phases while it is live and started.
    void JoinPhases(Component& component);
    void LeavePhases(const Component& component);
    void CompactLists();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void FreeObject(GameObject& object);
    // Destroys every root that is not marked DontDestroyOnLoad, at once.
    void DestroySceneObjects();
    void FlushPendingAwakes();

    // Declared first so that it outlives every other member.
    StateRegistry state_;
    Clock clock_;
    InputState input_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    // Before the objects' lists, so that the physics, the UI and the tweens outlive
    // every object that registered with them. Fixed while the world runs: no step comes
    // or goes in the middle of a frame.
    const Subsystems subsystems_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    // Every live component in creation order; destroyed ones are nulled and
    // compacted at the end of the frame so that indices stay valid during it.
    struct ComponentSlot {
        std::uint64_t index;
        Component* component;
    };
    std::vector<ComponentSlot> components_;
    PhaseList updates_;
    PhaseList lateUpdates_;
    std::uint64_t nextCreationIndex_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startBatch_;  // the queue being started
    std::vector<Ref<Component>> pendingAwake_;
    int buildDepth_ = 0;
    // The components an activation change reaches; SetActive is called many times
    // a frame (pools), and callbacks may activate other objects meanwhile.
    NestedScratch<Ref<Component>> activationLists_;
    std::vector<Ref<GameObject>> destroyQueue_;

    std::map<std::string, std::function<void()>> sceneBuilders_;
    std::optional<std::string> requestedScene_;
    std::string activeScene_;
    std::map<std::string, TemplateBuilder> templates_;
    std::uint64_t instantiateCount_ = 0;
};

}  // namespace engine
