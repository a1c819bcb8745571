/*
 * Passes a skill entry's kind, its own sprite and its button to the controller when pressed; the
 * shop record is looked up there.
 */
#include "game/encyclopedia/SkillInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/encyclopedia/MainCode_Encyclopedia.h"

namespace game {

void SkillInfo::Awake() {
    buThisButton = GetComponent<engine::Button>();
    if (const auto* image = GetComponent<engine::Image>()) {
        sprIcon = image->sprite();
    }
    if (buThisButton) {
        buThisButton->onClick().AddListener([this] { ShowSkillinfo(); });
    }
}

// The controller also calls this to open the skills panel, which needs buThisButton from Awake.
void SkillInfo::ShowSkillinfo() {
    MainCode_Encyclopedia::PlayClick();
    MainCode_Encyclopedia* main = MainCode_Encyclopedia::Instance();
    if (main != nullptr && buThisButton) {
        main->ShowSkillInfo(eSkill, sprIcon, *buThisButton);
    }
}

}  // namespace game
