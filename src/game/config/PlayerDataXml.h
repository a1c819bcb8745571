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
    struct ReadResult {
        std::optional<ThePlayerData> record;
        std::string error;  // why there is no record: the parser's message or the bad value
    };

    static std::string ToXml(const ThePlayerData& record);
    static ReadResult FromXml(std::string_view xml);
};

}  // namespace game
