#include "game/config/CsvRow.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

#include "game/config/CsvTable.h"
#include "game/foundation/TextCase.h"

namespace game {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// std::from_chars ignores the locale, which is why it is used: a "1.5" must
// read the same on every machine.
template <class T, class... Format>
std::errc ParseNumber(std::string_view text, T& value, Format... format) {
    text = Trimmed(text);
    // A digit or a point must follow the one optional sign; this keeps out
    // "inf", "nan" and "+-1", which from_chars would otherwise take.
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::string_view magnitude = text.substr(signLength);
    if (magnitude.empty() || !(IsDigit(magnitude.front()) || magnitude.front() == '.')) {
        return std::errc::invalid_argument;
    }
    // from_chars takes a minus sign only.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (error == std::errc{} && stop != end) {
        return std::errc::invalid_argument;
    }
    return error;
}

// The field as it appears in a message: quoted, with control characters
// (a stray carriage return, above all) made visible.
std::string Quoted(std::string_view field) {
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '\r') {
            quoted += "\\r";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// An empty field keeps value at its default. Otherwise the field is parsed into
// value, which stays at its default when the field is not a number.
template <class T, class... Format>
std::optional<std::string> ParseField(std::string_view field, T& value, std::string_view notANumber,
                                      Format... format) {
    if (field.empty()) {
        return std::nullopt;
    }
    T parsed{};
    const std::errc error = ParseNumber(field, parsed, format...);
    if (error == std::errc::result_out_of_range) {
        return Quoted(field) + " is out of range";
    }
    if (error != std::errc{}) {
        return Quoted(field) + std::string(notANumber);
    }
    value = parsed;
    return std::nullopt;
}

}  // namespace

CsvRow::CsvRow(const CsvTable& table, int lineNumber, const std::vector<std::string_view>& fields)
    : table_(table), lineNumber_(lineNumber), fields_(fields) {}

std::string_view CsvRow::Field(std::size_t column) const {
    return column < fields_.size() ? fields_[column] : std::string_view{};
}

std::string CsvRow::Text(std::size_t column) const {
    return std::string(Field(column));
}

std::int32_t CsvRow::Integer(std::size_t column) {
    std::int32_t value = 0;
    if (auto problem = ParseField(Field(column), value, " is not a whole number")) {
        Fail(column, *problem);
    }
    return value;
}

float CsvRow::Decimal(std::size_t column) {
    float value = 0.0f;
    if (auto problem =
            ParseField(Field(column), value, " is not a number", std::chars_format::general)) {
        Fail(column, *problem);
    }
    return value;
}

template <class T>
T CsvRow::InRange(std::size_t column, T value) {
    if (value < T{0} || value > static_cast<T>(kMaxAmount)) {
        Fail(column,
             Quoted(Field(column)) + " is out of range (0 to " + std::to_string(kMaxAmount) + ")");
        return T{0};
    }
    return value;
}

std::int32_t CsvRow::Amount(std::size_t column) {
    return InRange(column, Integer(column));
}

float CsvRow::Measure(std::size_t column) {
    return InRange(column, Decimal(column));
}

bool CsvRow::YesFlag(std::size_t column) const {
    return LowerCased(column) == "yes";
}

std::string CsvRow::LowerCased(std::size_t column) const {
    return AsciiToLower(Field(column));
}

void CsvRow::Fail(std::size_t column, const std::string& problem) {
    if (!error_) {
        error_ = table_.Locate(lineNumber_, column) + ": " + problem;
    }
}

}  // namespace game
