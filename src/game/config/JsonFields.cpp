#include "game/config/JsonFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace game::json_fields {

void Fail(std::string field, std::string problem) {
    throw JsonFieldError{std::move(field), std::move(problem)};
}

std::string Indexed(const std::string& field, std::size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

float ReadFloat(const json& value, const std::string& field) {
    if (!value.is_number()) {
        Fail(field, "must be a number");
    }
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "must be a finite number");
    }
    return static_cast<float>(number);
}

float ReadPositive(const json& value, const std::string& field) {
    const float number = ReadFloat(value, field);
    if (!(number > 0.0f)) {
        Fail(field, "must be greater than 0");
    }
    return number;
}

std::int32_t ReadInt(const json& value, const std::string& field, std::int32_t min) {
    if (!value.is_number_integer()) {
        Fail(field, "must be a whole number");
    }
    const auto number = value.get<std::int64_t>();
    if (number < min || number > std::numeric_limits<std::int32_t>::max()) {
        Fail(field, "must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(std::numeric_limits<std::int32_t>::max()));
    }
    return static_cast<std::int32_t>(number);
}

const std::string& ReadName(const json& value, const std::string& field) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(field, "must be a non-empty text");
    }
    return value.get_ref<const std::string&>();
}

const json& ReadArray(const json& value, const std::string& field) {
    if (!value.is_array()) {
        Fail(field, "must be an array");
    }
    return value;
}

engine::Vector2 ReadPoint(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 2) {
        Fail(field, "must be a point [x, y]");
    }
    return {ReadFloat(value[0], Indexed(field, 0)), ReadFloat(value[1], Indexed(field, 1))};
}

}  // namespace game::json_fields
