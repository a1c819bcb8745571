#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;

// Layers that picking and raycasts filter on.
enum class Layer : int { Default = 0, IgnoreRaycast = 2, UI = 5 };

// A node of the scene tree. The Runtime owns every GameObject; callers keep a
// Ref<GameObject> across frames, never the pointer.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new root object in the running scene (or under parent when given).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    GameObject& CreateChild(std::string name) { return Create(std::move(name), &transform_); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer layer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // On an object of a pool, SetActive(false) returns it to the pool (see JoinPool).
    void SetActive(bool active);

    // Makes this object one of a pool's: from now on each SetActive(false) puts it
    // back, ending its use, and every Ref taken since it joined to it, its
    // components or its children reads null from then on, so that its next use
    // is not mistaken for this one. Refs taken before it joined (the parts it
    // wired to each other as it was built) and Ref::ForLife keep working.
    void JoinPool();
    bool pooled() const { return pooled_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Awake and OnEnable run at once when the object is active (after the whole
    // tree is built when called inside a template or scene builder).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Destroy was called; the object still exists until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Runtime;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void BeforeReparent();
    void AfterReparent(bool wasActiveInHierarchy);
    // Moves this subtree's objects and components on to their next use.
    void EndPoolUse();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        for (T* t : GetComponents<T>()) {
            found.push_back(t);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    bool pooled_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks the object for destruction at the end of the frame (children included).
void Destroy(GameObject* object);
// Keeps a root object (and its children) alive across scene changes.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
