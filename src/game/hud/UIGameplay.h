#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleContext.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The battle overlay: the speed toggle, the skill board's opening and closing, the
// last-wave banner, the notice of coins short, and the pause of the battle while a
// popup is open.
class UIGameplay : public BattleHud {
public:
    static constexpr float kNormalSpeed = 1.0f;
    static constexpr float kDoubleSpeed = 2.0f;
    // The banner goes away on its own after this much game time.
    static constexpr float kLastWaveBannerSeconds = 3.0f;
    // The speed button at double speed (white) and at normal speed (grey).
    static constexpr engine::Color kFastTint{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kNormalTint{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr const char* kFastSprite = "button_speed_2x";
    static constexpr const char* kNormalSprite = "button_speed_1x";
    static constexpr const char* kLastWaveText = "LAST WAVE!";

    static UIGameplay* Instance() { return ManagerInstance<UIGameplay>::Get(); }

    engine::Ref<engine::Button> buFaster;
    // Carries a TweenAnimation for its slide.
    engine::Ref<engine::GameObject> objBoardSkill;
    engine::Ref<engine::GameObject> objLastWave;
    // The speed in force when a popup paused the battle.
    float fCurrentTimeScale = kNormalSpeed;

    void ButtonFaster();
    void ButtonCallBoardSkill();
    void ShowBoardSkill(bool state, bool animate);
    void HideSkillBoard() override { ShowBoardSkill(false, true); }
    void ShowLastWaveText();
    void ShowCoinsShortNote();
    void OpenUiPopup();
    void CloseUIPopup();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSpeed(bool fast);
};

}  // namespace game
