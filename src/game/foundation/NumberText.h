#pragma once

#include <charconv>
#include <string>

namespace game {

// A figure as the game writes it for the player: the shortest decimal form that reads
// back as the same float ("1.5", "2", "0.9").
inline std::string ShortestDecimal(float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end.ptr);
}

}  // namespace game
