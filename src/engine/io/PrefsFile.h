#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The text form of the preferences file. After a header line, each entry is
//   <type> <key bytes> <value bytes>\n<key><value>\n
// with type i (32-bit integer), f (float) or s (string), numbers in decimal with
// no locale. Keys and values are stored by length, so any bytes, newlines
// included, come back as they were written.
class PrefsFile {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    struct Decoded {
        Entries entries;
        // False when the text stops being valid before its end; entries then holds
        // what came before the damage.
        bool intact = true;
        std::size_t damagedAt = 0;  // byte offset of the first invalid entry
    };

    static std::string Encode(const Entries& entries);
    static Decoded Decode(std::string_view text);
};

}  // namespace engine
