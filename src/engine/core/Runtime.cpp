#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(Subsystems subsystems) : subsystems_(std::move(subsystems)) {
    assert(g_current == nullptr && "one Runtime at a time");
    assert(subsystems_.hasInput() && "the engine was assembled without an input source");
    g_current = this;
}

Runtime::~Runtime() {
    DestroyAll();
    state_.Clear();
    g_current = nullptr;
}

Runtime& Runtime::Current() {
    assert(g_current != nullptr && "no Runtime is running");
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

// The frame. Every subsystem runs at one fixed point so that game code can rely
// on the order: input is stable for the whole frame, Start always precedes the
// first Update, timers and routines see this frame's Updates, tweens move objects
// after the game logic, and memory is freed only at step 10, so nothing touched
// earlier in the frame can dangle. The subsystems above core run at their phases, each
// phase's steps in the order the engine was assembled (engine/assembly).
void Runtime::RunFrame() {
    // 1. Input: one-frame edges are cleared, then the platform reports what happened
    //    and the real time since the last frame.
    input_.BeginFrame();
    const float realStep = subsystems_.PollInput(input_);
    // 2. Time: the real step, clamped, then scaled.
    clock_.Advance(realStep);
    // 3. Start of every component enabled since the last frame, in creation order.
    RunStarts();
    // 4. Trigger overlaps, then OnMouseDown for a press this frame (the physics), then UI
    //    pointer events (the UI).
    subsystems_.Run(FramePhase::Pointer, *this);
    // 5. Update, in creation order.
    RunUpdates();
    // 6. Named calls that are due, in due-time order.
    scheduler_.RunDue(clock_.time);
    // 7. Routines whose wait is over, in start order.
    routines_.ResumeReady(clock_.time, clock_.unscaledTime, clock_.frameCount);
    // 8. Tweens.
    subsystems_.Run(FramePhase::Animation, *this);
    // 9. LateUpdate.
    RunLateUpdates();
    // 10. Deferred destroys, then a scene change requested this frame.
    FlushDestroys();
    if (requestedScene_) {
        const std::string next = *std::exchange(requestedScene_, std::nullopt);
        LoadSceneNow(next);
    }
    CompactLists();
    // 11. Drawing (a no-op without a window).
    subsystems_.Run(FramePhase::Draw, *this);
}

// ---- objects ---------------------------------------------------------------

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& object = *owned;
    objects_.emplace(&object, std::move(owned));
    if (parent != nullptr) {
        object.transform_.parent_ = parent;
        parent->children_.push_back(&object.transform_);
    } else {
        AddRoot(object);
    }
    return object;
}

void Runtime::AddRoot(GameObject& object) {
    roots_.push_back(&object);
}

void Runtime::RemoveRoot(GameObject& object) {
    std::erase(roots_, &object);
}

void Runtime::RegisterComponent(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    components_.push_back({component.creationIndex_, &component});
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(component);
    } else if (component.gameObject().activeInHierarchy()) {
        WakeAndEnable(component);
    }
    // Otherwise it wakes on the object's first activation.
}

void Runtime::WakeAndEnable(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Awake may have disabled the component or deactivated its object.
    if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy()) {
        EnableComponent(component);
    }
}

void Runtime::FlushPendingAwakes() {
    // Taken batch by batch: an Awake may instantiate a template, whose own scope
    // closes (and flushes its components) while this batch is still running.
    while (!pendingAwake_.empty()) {
        const std::vector<Ref<Component>> batch = std::exchange(pendingAwake_, {});
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (c != nullptr && c->gameObject().activeInHierarchy()) {
                WakeAndEnable(*c);
            }
        }
    }
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    if (--runtime_.buildDepth_ == 0) {
        runtime_.FlushPendingAwakes();
    }
}

void Runtime::EnableComponent(Component& component) {
    component.live_ = true;
    if (component.started_) {
        JoinPhases(component);
    }
    if (!component.started_) {
        startQueue_.emplace_back(component);
    }
    component.OnEnable();
}

void Runtime::DisableComponent(Component& component) {
    component.live_ = false;
    LeavePhases(component);
    component.OnDisable();
}

void Runtime::JoinPhases(Component& component) {
    if (!component.noUpdate_) {
        updates_.Join(component, component.creationIndex_);
    }
    if (!component.noLateUpdate_) {
        lateUpdates_.Join(component, component.creationIndex_);
    }
}

void Runtime::LeavePhases(const Component& component) {
    updates_.Leave(component.creationIndex_);
    lateUpdates_.Leave(component.creationIndex_);
}

namespace {

void CollectComponents(GameObject& object, bool onlyActive, std::vector<Ref<Component>>& out) {
    if (onlyActive && !object.activeInHierarchy()) {
        return;
    }
    for (const auto& c : object.components()) {
        out.emplace_back(c.get());
    }
    for (Transform* child : object.transform().children()) {
        CollectComponents(child->gameObject(), onlyActive, out);
    }
}

}  // namespace

void Runtime::NotifyActivated(GameObject& root) {
    NestedScratch<Ref<Component>>::Lease lease = activationLists_.Borrow();
    std::vector<Ref<Component>>& affected = lease.list();
    CollectComponents(root, true, affected);
    if (buildDepth_ > 0) {
        // Objects activated while a tree is being built wake with it when the scope closes.
        pendingAwake_.insert(pendingAwake_.end(), affected.begin(), affected.end());
        return;
    }
    for (const Ref<Component>& ref : affected) {
        Component* c = ref.get();
        if (c != nullptr && c->gameObject().activeInHierarchy()) {
            WakeAndEnable(*c);
        }
    }
}

void Runtime::NotifyDeactivated(GameObject& root) {
    NestedScratch<Ref<Component>>::Lease lease = activationLists_.Borrow();
    std::vector<Ref<Component>>& affected = lease.list();
    CollectComponents(root, false, affected);
    for (const Ref<Component>& ref : affected) {
        Component* c = ref.get();
        if (c == nullptr || c->gameObject().activeInHierarchy()) {
            continue;
        }
        routines_.StopAll(*c);
        if (c->live_) {
            DisableComponent(*c);
        }
    }
}

namespace {

bool DestroyPending(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject().destroyRequested()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Runtime::RunStarts() {
    // Swapped with the batch of the last frame, so that both keep their capacity.
    std::vector<Ref<Component>>& queue = startBatch_;
    std::swap(queue, startQueue_);
    std::sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        const Component* ca = a.get();
        const Component* cb = b.get();
        return (ca ? ca->creationIndex_ : UINT64_MAX) < (cb ? cb->creationIndex_ : UINT64_MAX);
    });
    for (const Ref<Component>& ref : queue) {
        Component* c = ref.get();
        // An object already doomed (a duplicate manager that destroyed itself in
        // Awake) never starts, so it never gets an Update either.
        if (c != nullptr && !c->started_ && c->live_ && !DestroyPending(c->gameObject())) {
            c->started_ = true;
            c->Start();
            if (c->live_) {
                JoinPhases(*c);
            }
        }
        // A component disabled again before its first frame is queued anew when re-enabled.
    }
    queue.clear();
}

void Runtime::RunUpdates() {
    updates_.Visit([this](Component& c) {
        c.Update();
        if (c.noUpdate_) {
            updates_.Leave(c.creationIndex_);
        }
    });
}

void Runtime::RunLateUpdates() {
    lateUpdates_.Visit([this](Component& c) {
        c.LateUpdate();
        if (c.noLateUpdate_) {
            lateUpdates_.Leave(c.creationIndex_);
        }
    });
}

// ---- destruction -----------------------------------------------------------

void Runtime::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) {
        return;
    }
    object.destroyRequested_ = true;
    // Even when the object goes back to its pool before the end of the frame.
    destroyQueue_.push_back(Ref<GameObject>::ForLife(&object));
}

void Runtime::FlushDestroys() {
    // OnDestroy may destroy more objects; they are handled in this same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (GameObject* object = destroyQueue_[i].get()) {
            DestroyNow(*object);
        }
    }
    destroyQueue_.clear();
}

namespace {

void CallOnDestroyChildrenFirst(GameObject& object, std::vector<Ref<GameObject>>& order) {
    for (Transform* child : object.transform().children()) {
        CallOnDestroyChildrenFirst(child->gameObject(), order);
    }
    order.emplace_back(object);
}

}  // namespace

void Runtime::DestroyNow(GameObject& object) {
    Ref<GameObject> target(object);
    if (object.activeInHierarchy()) {
        object.activeSelf_ = false;
        NotifyDeactivated(object);
    }
    if (!target) {
        return;
    }
    std::vector<Ref<GameObject>> order;
    CallOnDestroyChildrenFirst(*target, order);
    for (const Ref<GameObject>& ref : order) {
        if (GameObject* o = ref.get()) {
            // Copied: OnDestroy may add components to its own object.
            std::vector<Ref<Component>> components;
            for (const auto& c : o->components_) {
                components.emplace_back(c.get());
            }
            for (const Ref<Component>& c : components) {
                if (c && c->awoken_) {
                    c->OnDestroy();
                }
            }
        }
    }
    if (target) {
        FreeObject(*target);
    }
}

void Runtime::FreeObject(GameObject& object) {
    while (!object.transform_.children_.empty()) {
        FreeObject(object.transform_.children_.back()->gameObject());
    }
    for (const auto& c : object.components_) {
        LeavePhases(*c);
        routines_.StopAll(*c);
        scheduler_.CancelAll(*c);
        const auto it = std::lower_bound(
            components_.begin(), components_.end(), c->creationIndex_,
            [](const ComponentSlot& slot, std::uint64_t index) { return slot.index < index; });
        if (it != components_.end() && it->index == c->creationIndex_) {
            it->component = nullptr;
        }
    }
    if (object.transform_.parent_ != nullptr) {
        object.transform_.DetachFromParent();
    } else {
        RemoveRoot(object);
    }
    objects_.erase(&object);
}

void Runtime::DestroyAll() {
    while (!roots_.empty()) {
        DestroyNow(*roots_.back());
    }
    destroyQueue_.clear();
    startQueue_.clear();
    pendingAwake_.clear();
    CompactLists();
}

void Runtime::CompactLists() {
    std::erase_if(components_, [](const ComponentSlot& s) { return s.component == nullptr; });
    updates_.Compact();
    lateUpdates_.Compact();
}

void Runtime::MarkPersistent(GameObject& object) {
    object.transform_.root().gameObject().persistent_ = true;
}

// ---- scenes and templates -------------------------------------------------

void Runtime::RegisterScene(const std::string& name, std::function<void()> builder) {
    sceneBuilders_[name] = std::move(builder);
}

void Runtime::RequestScene(const std::string& name) {
    // Checked now so that a bad name neither replaces a good request nor waits
    // for the end of the frame to be reported.
    if (!sceneBuilders_.contains(name)) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    requestedScene_ = name;
}

void Runtime::LoadSceneNow(const std::string& name) {
    const auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    DestroySceneObjects();
    activeScene_ = name;
    BuildScope scope(*this);
    it->second();
}

void Runtime::DestroySceneObjects() {
    // Repeated because an OnDestroy may spawn objects (debris, effects) into the
    // scene being torn down; they must not leak into the next one.
    for (;;) {
        std::vector<Ref<GameObject>> doomed;
        for (GameObject* root : roots_) {
            if (!root->persistent_) {
                doomed.emplace_back(root);
            }
        }
        if (doomed.empty()) {
            return;
        }
        for (const Ref<GameObject>& ref : doomed) {
            if (GameObject* o = ref.get()) {
                DestroyNow(*o);
            }
        }
    }
}

void Runtime::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    templates_[path] = std::move(builder);
}

GameObject* Runtime::Instantiate(const std::string& path, Vector3 position, Vector3 euler,
                                 GameObject* parent) {
    const auto it = templates_.find(path);
    if (it == templates_.end()) {
        Debug::LogError("Template '" + path + "' is not registered");
        return nullptr;
    }
    ++instantiateCount_;
    BuildScope scope(*this);
    const auto slash = path.find_last_of('/');
    GameObject& root = CreateObject(slash == std::string::npos ? path : path.substr(slash + 1),
                                    parent != nullptr ? &parent->transform_ : nullptr);
    it->second(root);
    root.transform_.SetPosition(position);
    root.transform_.SetEulerAngles(euler);
    return &root;
}

GameObject* Instantiate(const std::string& path, Vector3 position, Vector3 euler,
                        GameObject* parent) {
    return Runtime::Current().Instantiate(path, position, euler, parent);
}

StateRegistry& WorldState() {
    return Runtime::Current().state();
}

void RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    Runtime::Current().RegisterTemplate(path, std::move(builder));
}

bool HasTemplate(const std::string& path) {
    return Runtime::Current().HasTemplate(path);
}

const std::vector<GameObject*>& SceneRoots() {
    return Runtime::Current().roots();
}

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    Runtime::Current().RegisterScene(name, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
    Runtime::Current().RequestScene(name);
}

const std::string& SceneManager::ActiveSceneName() {
    return Runtime::Current().activeSceneName();
}

}  // namespace engine
