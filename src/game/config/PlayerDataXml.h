#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/config/ThePlayerData.h"

namespace game {

// The player record as the XML document of the save file (UTF-8): a declaration, the root
// ThePlayerData, one element per field in field order; ints in decimal, bools "true" or
// "false", enumerations by member name, lists as one int / string / boolean item each.
// Reading is tolerant: a missing element keeps its default, an unknown one is ignored.
class PlayerDataXml {
public:
    struct WriteResult {
        std::optional<std::string> xml;
        std::string error;  // why there is no document: a text XML cannot carry
    };
    struct ReadResult {
        std::optional<ThePlayerData> record;
        std::string error;  // why there is no record: the parser's message or the bad value
    };

    // Refuses a record whose texts are not UTF-8 or hold characters XML 1.0 forbids
    // (control characters): such a document could never be read back.
    static WriteResult ToXml(const ThePlayerData& record);
    static ReadResult FromXml(std::string_view xml);
};

}  // namespace game
