/*
 * Parses a JSON text and gives typed, checked access to its values, with messages that name the
 * place of a fault. ReadDocument is the way in: it parses the text, passes the document to the
 * caller's function and turns a fault thrown on the way into a returned value. Inside that
 * function the Read helpers check a value and throw through Fail, so the first fault ends the
 * reading. The caller passes the field's name along, since a JSON value does not know its own
 * path.
 */
#include "game/config/JsonFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace game::json_fields {

namespace {

// In bytes. Library messages may have twice this length.
constexpr std::size_t kExcerptLength = 40;

// "line L, column C" of a byte offset (both from 1).
std::string TextPosition(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens a level beyond kMaxDepth, outside strings.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string do not nest, and an escaped quote does not end the string: in
        // "a\"[" the bracket is still text.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly kMaxDepth open levels pass; the bracket that opens one more is reported.
            // Unbalanced closing brackets are left for the parser to reject.
            if (++depth > kMaxDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// "[json.exception.out_of_range.406] number overflow parsing '1e309'" without the tag.
std::string LibraryMessage(const json::exception& error) {
    const std::string_view what = error.what();
    const std::size_t tagEnd = what.find("] ");
    const std::string_view message =
        tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2);
    return message.size() <= 2 * kExcerptLength
               ? std::string(message)
               : std::string(message.substr(0, 2 * kExcerptLength)) + "...";
}

// Marks the fault as one of the whole text rather than of a field. As it never returns, Parse can
// end in its catch blocks without a value.
[[noreturn]] void FailText(std::string where, std::string problem) {
    throw JsonFieldError{std::move(where), std::move(problem), true};
}

json Parse(std::string_view text) {
    // The size is checked first, which bounds the work of the depth scan and of the parser after
    // it.
    if (text.size() > kMaxDocumentBytes) {
        FailText("(file)", std::to_string(text.size()) + " bytes, more than the " +
                               std::to_string(kMaxDocumentBytes) + " an authored file may have");
    }
    if (const std::optional<std::size_t> at = TooDeepAt(text)) {
        FailText(TextPosition(text, *at),
                 "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // The parser reports the byte after the fault; point at the fault itself.
        FailText(TextPosition(text, error.byte > 0 ? error.byte - 1 : 0), "not valid JSON");
    } catch (const json::exception& error) {
        FailText("(file)", LibraryMessage(error));
    }
}

}  // namespace

std::optional<JsonFieldError> ReadDocument(std::string_view text,
                                           const std::function<void(const json&)>& read) {
    try {
        // The document exists only during this call, so read must copy what it wants to keep,
        // including texts and arrays it got by reference. What it stored before a fault is not
        // undone.
        read(Parse(text));
    } catch (const JsonFieldError& fault) {
        return fault;
    } catch (const json::exception& error) {
        return JsonFieldError{"(file)", LibraryMessage(error), true};
    }
    return std::nullopt;
}

std::string Excerpt(const json& value) {
    // Invalid UTF-8 in a text must not make the message itself fail.
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() <= kExcerptLength ? text : text.substr(0, kExcerptLength) + "...";
}

// Throws, so the code after a failed check in the readers below can rely on the check having
// passed.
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
    // Read as a double first, so that 1e39, too large for a float, is refused before the cast.
    const auto number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "must be a finite number");
    }
    return static_cast<float>(number);
}

float ReadPositive(const json& value, const std::string& field) {
    const float number = ReadFloat(value, field);
    // Tests the converted float, so a tiny value such as 1e-50, which becomes 0 as a float, is
    // refused too.
    if (!(number > 0.0f)) {
        Fail(field, "must be greater than 0");
    }
    return number;
}

std::int32_t ReadInt(const json& value, const std::string& field, std::int32_t min) {
    // Goes by how the number is written: 3.0 is a floating-point value to the library and is
    // refused.
    if (!value.is_number_integer()) {
        Fail(field, "must be a whole number");
    }
    // Read in 64 bits, so that 2147483648 is seen as too large instead of wrapping to a negative
    // number.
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
    // Refers into value itself, so it is valid only as long as the document.
    return value.get_ref<const std::string&>();
}

const json& ReadArray(const json& value, const std::string& field) {
    // An empty array passes; a caller that needs entries checks for them itself.
    if (!value.is_array()) {
        Fail(field, "must be an array");
    }
    return value;
}

engine::Vector2 ReadPoint(const json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 2) {
        Fail(field, "must be a point [x, y]");
    }
    // Each coordinate gets its own index in the message: a bad y in "path[3]" is reported as
    // "path[3][1]".
    return {ReadFloat(value[0], Indexed(field, 0)), ReadFloat(value[1], Indexed(field, 1))};
}

}  // namespace game::json_fields
