#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "game/foundation/EnumNames.h"
#include "game/foundation/EventSlot.h"
#include "game/foundation/Handler.h"

namespace game {

// A value that tells its subscribers every time it is assigned, also when the new
// value equals the old one (the coin buttons refresh on every assignment).
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}
    // Copies would silently share or drop subscriptions.
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return _value; }

    // Stores the value, then calls every subscriber in subscription order with it.
    void SetValue(T value) {
        _value = std::move(value);
        OnChanged.Post(_value);
    }

    void SubscribeOnChanged(Handler<T> handler) { OnChanged.Subscribe(std::move(handler)); }
    // Removes the last equal handler (same object and method).
    void UnsubscribeOnChanged(const Handler<T>& handler) { OnChanged.Unsubscribe(handler); }

    // Integers in decimal with a leading minus for negatives.
    std::string ToString() const {
        if constexpr (std::same_as<T, std::string>) {
            return _value;
        } else if constexpr (NamedEnum<T>) {
            return game::ToString(_value);
        } else {
            static_assert(std::is_arithmetic_v<T>, "no text form for this value type");
            char text[64];
            const auto end = std::to_chars(text, text + sizeof text, _value);
            return std::string(text, end.ptr);
        }
    }

private:
    T _value{};
    EventSlot<T> OnChanged;
};

}  // namespace game
