#include "game/progression/ButtonLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LaunchOptions.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/progression/MainCode_LevelSelection.h"
#include "game/services/TheSound.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

// The star pictures of a set, or null when the set is not laid out as expected.
engine::GameObject* StarPictures(engine::GameObject& set) {
    const auto& children = set.transform().children();
    return children.size() > 1 ? &children[1]->gameObject() : nullptr;
}

}  // namespace

void ButtonLevel::Start() {
    if (buThis) {
        buThis->onClick().AddListener([this] { ButtonClick(); });
    }
}

void ButtonLevel::Init(std::int32_t _level, std::int32_t _star, DIFFICUFT _difficuft, bool _lock) {
    iLevel = _level;
    iStar = _star;
    eDifficuft = _difficuft;
    bLocked = _lock;
    if (txtText) {
        txtText->SetText(std::to_string(_level + 1));
    }
    SetImage();
}

void ButtonLevel::SetImage() {
    for (const engine::Ref<engine::GameObject>& set : stars) {
        if (set) {
            set->SetActive(false);
        }
    }
    const MainCode_LevelSelection* map = MainCode_LevelSelection::Instance();
    if (iStar >= 0) {
        const auto shown = static_cast<std::size_t>(eDifficuft);
        ShowStarSet(eDifficuft, iStar);
        if (map != nullptr && mainIcon && shown + 1 < map->LIST_SPRITE_OF_BUTTON_LEVEL.size()) {
            mainIcon->SetSprite(map->LIST_SPRITE_OF_BUTTON_LEVEL[shown + 1]);
        }
        if (map != nullptr && levelColorBg && shown < map->LIST_COLORS_OF_LEVEL_BG.size()) {
            levelColorBg->SetColor(map->LIST_COLORS_OF_LEVEL_BG[shown]);
        }
        return;
    }
    if (map != nullptr && mainIcon && !map->LIST_SPRITE_OF_BUTTON_LEVEL.empty()) {
        mainIcon->SetSprite(map->LIST_SPRITE_OF_BUTTON_LEVEL[0]);
    }
    // The "you are here" marker carries the number of the level to play next.
    if (txtText) {
        txtText->SetText("");
    }
    ShowStarSet(DIFFICUFT::Normal, 0);
}

void ButtonLevel::ShowStarSet(DIFFICUFT difficulty, std::int32_t shown) {
    const engine::Ref<engine::GameObject>& set = stars[static_cast<std::size_t>(difficulty)];
    if (!set) {
        return;
    }
    set->SetActive(true);
    engine::GameObject* pictures = StarPictures(*set);
    if (pictures == nullptr) {
        return;
    }
    std::int32_t index = 0;
    for (engine::Transform* star : pictures->transform().children()) {
        star->gameObject().SetActive(index < shown);
        ++index;
    }
}

void ButtonLevel::Hide() {
    if (mainIcon) {
        mainIcon->gameObject().SetActive(false);
    }
    if (txtText) {
        engine::Color transparent = txtText->color();
        transparent.a = 0.0f;
        txtText->SetColor(transparent);
    }
}

void ButtonLevel::ButtonClick() {
    // Set before the lock test, so a press on a locked button leaves its default
    // index (0) behind.
    PlayerRecord::Change().iCurrentLevel = iLevel;
    if (bLocked) {
        engine::Debug::Log("LOCKED");
        return;
    }
    // `velmora --level N` opens one battle; a level chosen on the map is played after it.
    LaunchOptions::level().reset();
    TheSound::Play(TheSound::SOUND_IN_GAME::battle_start);
    TheUIManager::ShowPopup(PopupID::Ready);
}

}  // namespace game
