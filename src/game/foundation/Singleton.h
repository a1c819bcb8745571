#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

// "game::AdsManager" -> "AdsManager": the object name a self-created singleton gets.
std::string UnqualifiedTypeName(const std::type_info& type);

// Base of a manager component of which one lives at a time and which creates itself
// on first use (class AdsManager : public Singleton<AdsManager>). Put set-up in an
// override of Init that calls the base first; a subclass that overrides Awake must
// call Singleton<T>::Awake first too.
template <class T>
class Singleton : public engine::Component {
public:
    // The live instance; creates one when there is none.
    static T& Instance() {
        if (!ManagerInstance<T>::Slot()) {
            Create();
        }
        return *ManagerInstance<T>::Slot();
    }

    // A new root object named after T, holding a T that becomes the instance.
    static void Create() {
        engine::GameObject& object = engine::GameObject::Create(UnqualifiedTypeName(typeid(T)));
        T& component = object.AddComponent<T>();
        // Awake has already claimed the slot unless it was deferred by a scene build.
        if (!ManagerInstance<T>::Slot()) {
            ManagerInstance<T>::Slot() = &component;
        }
    }

    // Destroys the instance's object (at the end of the frame) and empties the slot now.
    static void Destroy() {
        if (T* current = ManagerInstance<T>::Slot().get()) {
            engine::Destroy(&current->gameObject());
        }
        ManagerInstance<T>::Slot() = nullptr;
    }

    // Set by the scene that holds the manager, before its Awake.
    bool _dontDestroyOnLoad = false;

protected:
    virtual void Init() {
        if (_dontDestroyOnLoad) {
            engine::DontDestroyOnLoad(gameObject());
        }
        _inited = true;
    }

    // The first T claims the slot; a later one destroys its own object.
    void Awake() override {
        T* current = ManagerInstance<T>::Slot().get();
        if (current != nullptr && static_cast<Singleton*>(current) != this) {
            engine::Debug::LogError("Two singletons at a time!");
            engine::Destroy(&gameObject());
            return;
        }
        if (!_inited) {
            Init();
        }
        ManagerInstance<T>::Slot() = static_cast<T*>(this);
    }

    bool _inited = false;
};

}  // namespace game
