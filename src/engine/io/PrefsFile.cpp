/*
 * Turns the settings map into length-prefixed text and back. Encode writes the header and then the
 * entries in key order. Decode checks the header and passes a shrinking view to TakeEntry, which
 * consumes one entry at a time until the view is empty or an entry does not parse.
 */
#include "engine/io/PrefsFile.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kHeader = "velmora-prefs 1\n";

char TypeOf(const PrefsFile::Value& value) {
    // Indexed by the variant's alternative, so the letters must keep the order of the types in
    // PrefsFile::Value.
    static constexpr char kTypes[] = {'i', 'f', 's'};
    return kTypes[value.index()];
}

// Shortest text that reads back to the same number.
template <class Number>
std::string NumberText(Number number) {
    // Room for the longest 32-bit integer ("-2147483648", 11 characters) and for the shortest form
    // of a float, so result.ec needs no check.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string ValueText(const PrefsFile::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return NumberText(*number);
    }
    return NumberText(std::get<float>(value));
}

// The whole text must be the number, nothing before or after it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use: "12x" gives 12 without an error, so
    // the end pointer must be compared too. A number out of range sets ec.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

std::optional<PrefsFile::Value> ParseValue(char type, std::string_view text) {
    switch (type) {
        case 'i':
            return ParseNumber<std::int32_t>(text);
        case 'f':
            return ParseNumber<float>(text);
        case 's':
            return std::string(text);
        default:
            return std::nullopt;
    }
}

// Reads one entry from the front of rest and advances past it.
std::optional<std::pair<std::string, PrefsFile::Value>> TakeEntry(std::string_view& rest) {
    const std::size_t lineEnd = rest.find('\n');
    // The shortest size line is "i 0 0", five characters; the length check also guarantees that
    // rest[1] exists.
    if (lineEnd == std::string_view::npos || lineEnd < 5 || rest[1] != ' ') {
        return std::nullopt;
    }
    const char type = rest[0];
    const std::string_view sizes = rest.substr(2, lineEnd - 2);
    const std::size_t space = sizes.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto keySize = ParseNumber<std::size_t>(sizes.substr(0, space));
    const auto valueSize = ParseNumber<std::size_t>(sizes.substr(space + 1));
    std::string_view body = rest.substr(lineEnd + 1);
    // The key size is checked first so that the subtraction cannot wrap. The >= leaves one byte
    // for the closing newline: key 3 and value 2 need a body of at least 6 bytes.
    if (!keySize || !valueSize || *keySize > body.size() || *valueSize >= body.size() - *keySize ||
        body[*keySize + *valueSize] != '\n') {
        return std::nullopt;
    }
    std::optional<PrefsFile::Value> value = ParseValue(type, body.substr(*keySize, *valueSize));
    if (!value) {
        return std::nullopt;
    }
    std::string key(body.substr(0, *keySize));
    // Moved only once the entry has parsed, so after a failure rest still starts at the damaged
    // entry.
    rest = body.substr(*keySize + *valueSize + 1);
    return std::pair{std::move(key), std::move(*value)};
}

}  // namespace

std::string PrefsFile::Encode(const Entries& entries) {
    std::string text(kHeader);
    for (const auto& [key, value] : entries) {
        const std::string valueText = ValueText(value);
        text += TypeOf(value);
        // Key "a" with the string "hi" becomes the line "s 1 2" followed by the line "ahi".
        text += ' ' + std::to_string(key.size()) + ' ' + std::to_string(valueText.size()) + '\n';
        text += key;
        text += valueText;
        text += '\n';
    }
    return text;
}

PrefsFile::Decoded PrefsFile::Decode(std::string_view text) {
    Decoded decoded;
    if (!text.starts_with(kHeader)) {
        decoded.intact = false;
        return decoded;
    }
    std::string_view rest = text.substr(kHeader.size());
    while (!rest.empty()) {
        auto entry = TakeEntry(rest);
        if (!entry) {
            decoded.intact = false;
            // rest is a suffix of text, so the difference in length is the entry's offset; a
            // damaged first entry gives 16, the size of the header.
            decoded.damagedAt = text.size() - rest.size();
            return decoded;
        }
        // When a key occurs twice, the later entry wins.
        decoded.entries.insert_or_assign(std::move(entry->first), std::move(entry->second));
    }
    return decoded;
}

}  // namespace engine
