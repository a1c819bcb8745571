#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// A fault in an authored JSON file: the field's path as the designer reads it
// ("ROADS[0][1]", "decorations[2].pos") and what is wrong with its value.
struct JsonFieldError {
    std::string field;
    std::string problem;
    // The fault lies in the text as a whole (its syntax, size or depth): `field` then
    // holds "line L, column C" or "(file)".
    bool inText = false;
};

// The field readers the authored JSON files share. Each returns the value or throws
// JsonFieldError at the first fault; every file's reader catches it at its top, so
// the exception never leaves the reading of one file.
namespace json_fields {

using json = nlohmann::json;

// Authored files are a few kilobytes and a few levels deep; far larger or deeper
// text is a mistake that would make the battle crawl or the readers overflow the stack.
constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;
constexpr int kMaxDepth = 32;

// Parses the text within the limits and hands the document to `read`. The first fault
// of either comes back, whatever raised it: syntax ("line 3, column 7"), a limit, a
// number too large for a double, a field reader's JsonFieldError or any other
// exception of the JSON library.
std::optional<JsonFieldError> ReadDocument(std::string_view text,
                                           const std::function<void(const json&)>& read);

// The value as a message shows it: its JSON text, cut short after a few dozen characters.
std::string Excerpt(const json& value);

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
