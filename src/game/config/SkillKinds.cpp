/*
 * Unknown text and the text "Null" both give SKILL::Null.
 */
#include "game/config/SkillKinds.h"

namespace game::TheEnumManager {

SKILL ConverStringToEnum_Skill(std::string_view text) {
    return ParseOr(text, SKILL::Null);
}

}  // namespace game::TheEnumManager
