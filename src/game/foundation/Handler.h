#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// A subscriber: one object and one of its methods. Two handlers are equal when both
// the object and the method are the same, so a subscriber can build a fresh handler to
// unsubscribe. An engine object (a Component) is held through a Ref and identified by
// its instance id: once it is destroyed the handler is dead, calling it does nothing,
// and a new object at the same address is never taken for it.
template <class... Args>
class Handler {
public:
    template <class T, class C>
    requires std::derived_from<T, C> Handler(T* object, void (C::*method)(Args...))
        : binding_(std::make_shared<const MethodBinding<C>>(object, method)) {}

    bool alive() const { return binding_->Alive(); }

    void operator()(Args... args) const { binding_->Call(std::forward<Args>(args)...); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a.binding_->SameAs(*b.binding_);
    }

private:
    class Binding {
    public:
        virtual ~Binding() = default;
        virtual bool Alive() const = 0;
        virtual void Call(Args... args) const = 0;
        virtual bool SameAs(const Binding& other) const = 0;
    };

    template <class C>
    class MethodBinding final : public Binding {
    public:
        using Method = void (C::*)(Args...);

        MethodBinding(C* object, Method method)
            : object_(object), identity_(IdentityOf(object)), method_(method) {}

        bool Alive() const override { return Target() != nullptr; }

        void Call(Args... args) const override {
            if (C* target = Target()) {
                (target->*method_)(std::forward<Args>(args)...);
            }
        }

        bool SameAs(const Binding& other) const override {
            const auto* same = dynamic_cast<const MethodBinding*>(&other);
            return same != nullptr && same->identity_ == identity_ && same->method_ == method_;
        }

    private:
        static constexpr bool kEngineObject = std::derived_from<C, engine::Object>;

        static std::uint64_t IdentityOf(C* object) {
            if constexpr (kEngineObject) {
                return object->instanceId();
            } else {
                return reinterpret_cast<std::uintptr_t>(object);
            }
        }

        C* Target() const {
            if constexpr (kEngineObject) {
                return object_.get();
            } else {
                return object_;
            }
        }

        std::conditional_t<kEngineObject, engine::Ref<C>, C*> object_;
        std::uint64_t identity_;
        Method method_;
    };

    // Shared, so that copying a handler list (copy on write) copies no bindings.
    std::shared_ptr<const Binding> binding_;
};

// MakeHandler(this, &TheLevel::CheckNewWave): the argument list comes from the method.
template <class T, class C, class... Args>
requires std::derived_from<T, C> Handler<Args...> MakeHandler(T* object,
                                                              void (C::*method)(Args...)) {
    return Handler<Args...>(object, method);
}

}  // namespace game
