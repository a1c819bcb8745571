/*
 * Shows where a wave will enter and turns a countdown or a quick tap into its start. Both ways end
 * in hiding the object, and OnDisable then asks the level to start the wave. A tap hides all the
 * level's marks and may pay a coin bonus.
 */
#include "game/battle/TheStartingWaveMark.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/animation/Pulse.h"

namespace game {

namespace {
constexpr int kPrimaryPointer = 0;
}  // namespace

void TheStartingWaveMark::Init() {
    fCountTime = fTime;
    gameObject().SetActive(false);
}

void TheStartingWaveMark::StartCount() {
    const TheLevel* level = TheLevel::Instance();
    // In wave 1 the countdown stays off, so that wave waits for a tap.
    bAutoCount = level == nullptr || level->iCurrentWave != 1;
}

void TheStartingWaveMark::OnEnable() {
    fCountTime = fTime;
    const TheLevel* level = TheLevel::Instance();
    // Worked out from the wave number, because the level calls StartCount only after activating
    // the mark. A counting mark shows its number; one that waits pulses instead.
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
    // The release is polled here, so it is noticed even when the pointer has left the mark.
    if (pressedAt_ && !engine::Input::GetMouseButton(kPrimaryPointer)) {
        EndPress();
    }
    if (!bAutoCount) {
        return;
    }
    fCountTime -= engine::Time::deltaTime();
    // Ending below 1 keeps a 0 off the label: 3.7 shows as 3, and 0.9 hides the mark. The
    // countdown therefore lasts about one second less than fTime.
    if (fCountTime < 1.0f) {
        gameObject().SetActive(false);
        return;
    }
    if (m_textMesh) {
        m_textMesh->SetText(std::to_string(static_cast<std::int32_t>(fCountTime)));
    }
}

void TheStartingWaveMark::OnDisable() {
    // A press still held when the mark disappears must not count as a tap on its next appearance.
    pressedAt_.reset();
    if (m_pulse) {
        m_pulse->SetEnabled(false);
    }
    if (TheLevel* level = TheLevel::Instance()) {
        level->StartNewWave();
    }
}

void TheStartingWaveMark::OnMouseDown() {
    // A press on a popup over the field is the popup's, not the mark's.
    const ThePopupManager* popups = ThePopupManager::Instance();
    if (popups != nullptr && popups->IsShowing()) {
        return;
    }
    // Unscaled time keeps the length of a tap independent of the game's time scale.
    pressedAt_ = engine::Time::unscaledTime();
}

void TheStartingWaveMark::EndPress() {
    // Needs a recorded press; Update checks for one before calling.
    const float held = engine::Time::unscaledTime() - *pressedAt_;
    pressedAt_.reset();
    if (held < kQuickTapSeconds && UnderPointer()) {
        CallWave();
    }
}

bool TheStartingWaveMark::UnderPointer() const {
    const auto* circle = GetComponent<engine::Collider2D>();
    return circle != nullptr && circle->OverlapPoint(engine::Camera::main().ScreenToWorldPoint(
                                    engine::Input::mousePosition()));
}

void TheStartingWaveMark::CallWave() {
    TheEventManager::PostEvent(EventID::TOUCH_WAVE_MARK);
    TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    // The spawning follows only after kWaveStartDelay, so iCurrentWave is still the called wave
    // when the bonus is read below.
    level->HideAllRoadMark();
    if (const std::optional<std::int32_t> bonus = level->EarlyCallBonus()) {
        GiveEarlyCallBonus(*bonus);
    }
}

void TheStartingWaveMark::GiveEarlyCallBonus(std::int32_t bonus) {
    // Dereferenced without a test because CallWave has already found the level.
    TheLevel& level = *TheLevel::Instance();
    level.Earn(bonus);
    ShowCoinGift(bonus);
    TheEventManager::PostEvent(EventID::UPDATE_BOARD_INFO);
    level.PlaySound(SoundInGame::ui_coin);
}

void TheStartingWaveMark::ShowCoinGift(std::int32_t bonus) {
    const TheObjPoolingManager* pools = TheObjPoolingManager::Instance();
    // Only the visual gift is skipped here; the coins were credited before this call.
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
