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
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive) {
        return;
    }
    if (isActive) {
        Runtime::Current().NotifyActivated(*this);
    } else {
        Runtime::Current().NotifyDeactivated(*this);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    Runtime::Current().RegisterComponent(c);
}

void GameObject::BeforeReparent() {
    if (transform_.parent() == nullptr) {
        Runtime::Current().RemoveRoot(*this);
    }
}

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

void Destroy(GameObject* object) {
    if (object != nullptr) {
        Runtime::Current().RequestDestroy(*object);
    }
}

void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().MarkPersistent(object);
}

}  // namespace engine
