#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/foundation/TextCase.h"

namespace game {

// The names of an enumeration's members in value order (values dense from 0): the one
// table its text forms come from. Specialised next to each enumeration:
//   template <> struct EnumNames<X> {
//       static constexpr auto names = std::to_array<std::string_view>({"A", "B"});
//   };
// Many names are also keys of table rows, scenes and templates, so they are written
// letter for letter as the game spells them.
//
// The game's enumerations share the namespace `TheEnumManager`, each declared in the
// header of the lowest subsystem that uses it (config/TowerKinds.h, battle/EnemyKinds.h,
// ...). Values are dense from 0 in declaration order: designer lists (pools, enemy
// templates) are indexed by them, so members are never reordered or given explicit values.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

template <NamedEnum E>
constexpr std::int32_t EnumCount() {
    return static_cast<std::int32_t>(EnumNames<E>::names.size());
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    const auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < EnumCount<E>();
}

// The member's name; empty for a value outside the enumeration or an unnamed member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    return IsDefined(value) ? EnumNames<E>::names[static_cast<std::size_t>(value)]
                            : std::string_view{};
}

// The member's name; a value outside the enumeration gives its decimal number, so a
// corrupt value still reads clearly in the log.
template <NamedEnum E>
std::string ToString(E value) {
    if (IsDefined(value)) {
        return std::string(NameOf(value));
    }
    char digits[16];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(value));
    return std::string(digits, end.ptr);
}

// The member's name in lower case, as used for row keys and button names.
template <NamedEnum E>
std::string ToLowerKey(E value) {
    return AsciiToLower(NameOf(value));
}

// The member whose name equals the text exactly (case-sensitive); an unnamed member
// never matches, not even the empty text.
template <NamedEnum E>
constexpr std::optional<E> TryParse(std::string_view text) {
    for (std::int32_t i = 0; i < EnumCount<E>(); ++i) {
        const std::string_view name = EnumNames<E>::names[static_cast<std::size_t>(i)];
        if (!name.empty() && name == text) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr E ParseOr(std::string_view text, E fallback) {
    return TryParse<E>(text).value_or(fallback);
}

}  // namespace game
