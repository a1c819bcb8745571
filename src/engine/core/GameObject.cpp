/*
 * Keeps an object's active state, its components and its pool use in step with the Runtime.
 * Changes of activity, whether from SetActive or from a new parent, are worked out by comparing
 * the state before and after, and the Runtime is told only when the effective state differs.
 * Pooled objects also carry a use number, shared out over their whole subtree, which moves on each
 * time the object itself is switched off.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent both values are false, so the flag changes without any callback.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    if (wasActive != isActive) {
        if (isActive) {
            Runtime::Current().NotifyActivated(*this);
        } else {
            Runtime::Current().NotifyDeactivated(*this);
        }
    }
    // After OnDisable, which still sees this use's Refs; unless a callback took
    // the object out again.
    if (pooled_ && !activeSelf_) {
        EndPoolUse();
    }
}

namespace {

// Visits inactive children too. The visitor must not add or remove components or children, because
// the loops run over the live lists.
template <class Visit>
void ForEachObjectIn(GameObject& root, const Visit& visit) {
    visit(static_cast<Object&>(root));
    for (const auto& component : root.components()) {
        visit(static_cast<Object&>(*component));
    }
    for (Transform* child : root.transform().children()) {
        ForEachObjectIn(child->gameObject(), visit);
    }
}

}  // namespace

// Moves the subtree from the whole-life value to the first counted use. Objects already counting
// keep their number, and a second call does nothing.
void GameObject::JoinPool() {
    if (pooled_) {
        return;
    }
    pooled_ = true;
    ForEachObjectIn(*this, [](Object& object) {
        if (object.poolUse_ == kWholeLife) {
            object.poolUse_ = kWholeLife + 1;
        }
    });
}

// Objects still marked for life are left alone; the rest go up by one, for example from kWholeLife
// + 1 to kWholeLife + 2.
void GameObject::EndPoolUse() {
    ForEachObjectIn(*this, [](Object& object) {
        if (object.poolUse_ != kWholeLife && ++object.poolUse_ == kWholeLife) {
            object.poolUse_ = kWholeLife + 1;  // wrapped: that value means "for life"
        }
    });
}

// Owner and use number are filled in before registration, so the Runtime never receives a half-set
// component. The reference stays good because moving the pointer does not move the component.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // A component added during a use belongs to that use.
    c.poolUse_ = poolUse_;
    components_.push_back(std::move(component));
    Runtime::Current().RegisterComponent(c);
}

// Must run while the old parent is still set; afterwards a former root could not be recognised and
// would stay in the root list.
void GameObject::BeforeReparent() {
    if (transform_.parent() == nullptr) {
        Runtime::Current().RemoveRoot(*this);
    }
}

// The caller has to note the activity before the move, since the old parent chain is gone by now.
// Moving an active object under an inactive parent reports a deactivation, but does not end a pool
// use.
void GameObject::AfterReparent(bool wasActiveInHierarchy) {
    if (transform_.parent() == nullptr) {
        Runtime::Current().AddRoot(*this);
    }
    const bool isActive = activeInHierarchy();
    if (wasActiveInHierarchy && !isActive) {
        Runtime::Current().NotifyDeactivated(*this);
    } else if (!wasActiveInHierarchy && isActive) {
        Runtime::Current().NotifyActivated(*this);
    }
}

// Null is accepted and ignored; otherwise this only files a request with the Runtime.
void Destroy(GameObject* object) {
    if (object != nullptr) {
        Runtime::Current().RequestDestroy(*object);
    }
}

void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().MarkPersistent(object);
}

}  // namespace engine
