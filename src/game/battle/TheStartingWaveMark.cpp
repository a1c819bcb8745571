#include "game/battle/TheStartingWaveMark.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/animation/Pulse.h"

namespace game {

void TheStartingWaveMark::Init() {
    fCountTime = fTime;
    gameObject().SetActive(false);
}

void TheStartingWaveMark::StartCount() {
    const TheLevel* level = TheLevel::Instance();
    bAutoCount = level == nullptr || level->iCurrentWave != 1;
}

void TheStartingWaveMark::OnEnable() {
    fCountTime = fTime;
    const TheLevel* level = TheLevel::Instance();
    const bool counting = level != nullptr && level->iCurrentWave > 1;
    if (m_textMesh) {
        // Cleared so that the last wave's final number never shows for a frame.
        m_textMesh->SetText("");
        m_textMesh->gameObject().SetActive(counting);
    }
    if (m_pulse) {
        m_pulse->SetEnabled(!counting);
    }
}

void TheStartingWaveMark::Update() {
    if (!bAutoCount) {
        return;
    }
    fCountTime -= engine::Time::deltaTime();
    if (fCountTime < 1.0f) {
        gameObject().SetActive(false);
        return;
    }
    if (m_textMesh) {
        m_textMesh->SetText(std::to_string(static_cast<std::int32_t>(fCountTime)));
    }
}

void TheStartingWaveMark::OnDisable() {
    if (m_pulse) {
        m_pulse->SetEnabled(false);
    }
    if (TheLevel* level = TheLevel::Instance()) {
        level->StartNewWave();
    }
}

void TheStartingWaveMark::CallWave() {
    TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    level->HideAllRoadMark();
    if (level->iCurrentWave >= 2 && !level->LIST_CONFIG_ENEMY_FOR_LEVEL.empty()) {
        const auto kinds = static_cast<std::int32_t>(level->LIST_CONFIG_ENEMY_FOR_LEVEL.size());
        GiveEarlyCallBonus(level->iBasePriceForTowerPos / kinds);
    }
}

void TheStartingWaveMark::GiveEarlyCallBonus(std::int32_t bonus) {
    TheLevel& level = *TheLevel::Instance();
    level.Earn(bonus);
    ShowCoinGift(bonus);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    level.PlaySound(SoundInGame::ui_coin);
}

void TheStartingWaveMark::ShowCoinGift(std::int32_t bonus) {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    if (pools == nullptr || pools->objCoinGift.empty()) {
        return;
    }
    engine::GameObject* gift = engine::Instantiate(pools->objCoinGift, transform().position());
    if (gift == nullptr) {
        return;
    }
    if (auto* text = gift->GetComponentInChildren<engine::TextMesh>()) {
        text->SetText("+" + std::to_string(bonus));
    }
}

}  // namespace game
