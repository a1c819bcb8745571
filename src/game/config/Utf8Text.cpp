/*
 * Checks text by decoding it one code point at a time and handing each to an accept test. Both
 * public checks share that walk and stop at the first malformed sequence or refused character.
 * Empty text passes both.
 */
#include "game/config/Utf8Text.h"

#include <cstdint>
#include <optional>

namespace game {

namespace {

// Decodes the code point at `i` and moves past it; nothing when the bytes are not UTF-8.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Must come before the loop below, which reads up to length - 1 bytes past the lead byte.
    if (i + length > text.size()) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by sequence length; entries 0 and 1 are placeholders. The bytes C0 80 decode to 0
    // with length 2, which is below 0x80, so this overlong form is refused.
    constexpr std::uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    i += length;
    return codePoint;
}

// Surrogates need no test here, since NextCodePoint has already refused them.
bool IsXmlChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

template <class Accept>
bool AllCodePoints(std::string_view text, Accept accept) {
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<std::uint32_t> codePoint = NextCodePoint(text, i);
        if (!codePoint || !accept(*codePoint)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Utf8Text::IsValid(std::string_view text) {
    return AllCodePoints(text, [](std::uint32_t) { return true; });
}

bool Utf8Text::IsXmlText(std::string_view text) {
    return AllCodePoints(text, IsXmlChar);
}

}  // namespace game
