#pragma once

#include <string_view>

namespace game {

// Checks on text that crosses the save file's boundaries (cipher and XML).
class Utf8Text {
public:
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
    // Valid UTF-8 holding only characters an XML 1.0 document can carry (no control
    // characters besides tab, line feed and carriage return; no U+FFFE, U+FFFF).
    static bool IsXmlText(std::string_view text);
};

}  // namespace game
