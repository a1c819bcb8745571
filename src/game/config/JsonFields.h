#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

namespace game {

// A fault in an authored JSON file: the field's path as the designer reads it
// ("ROADS[0][1]", "decorations[2].pos") and what is wrong with its value.
struct JsonFieldError {
    std::string field;
    std::string problem;
};

// The field readers the authored JSON files share. Each returns the value or throws
// JsonFieldError at the first fault; every file's reader catches it at its top, so
// the exception never leaves the reading of one file.
namespace json_fields {

using json = nlohmann::json;

[[noreturn]] void Fail(std::string field, std::string problem);
// "field[index]", the path of an element of a list.
std::string Indexed(const std::string& field, std::size_t index);

// A finite number that fits a float.
float ReadFloat(const json& value, const std::string& field);
float ReadPositive(const json& value, const std::string& field);
// A whole number from `min` to the largest std::int32_t.
std::int32_t ReadInt(const json& value, const std::string& field, std::int32_t min);
// A non-empty text.
const std::string& ReadName(const json& value, const std::string& field);
const json& ReadArray(const json& value, const std::string& field);
// [x, y]
engine::Vector2 ReadPoint(const json& value, const std::string& field);

}  // namespace json_fields

}  // namespace game
