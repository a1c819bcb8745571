#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/Difficulty.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The pre-battle popup: the level's title, a tip, the stars already won, the choice
// of difficulty (Hard after three Normal stars, Nightmate after three Hard ones) and
// the start of the battle.
class Ready : public engine::Component {
public:
    using DIFFICUFT = TheEnumManager::DIFFICUFT;

    static constexpr int kFullStars = 3;
    static constexpr engine::Color kLabelChosen{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kLabelUnchosen{225.0f / 255, 236.0f / 255, 245.0f / 255, 1.0f};
    static constexpr engine::Color kLabelLocked{200.0f / 255, 200.0f / 255, 200.0f / 255, 1.0f};
    static constexpr engine::Color kUnlockedTint{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Ref<engine::Button> buPlay;
    engine::Ref<engine::Button> buBack;
    std::string m_sprNormalButton;
    std::string m_sprChoosedButton;
    // Each has its label as its first child.
    engine::Ref<engine::Button> buMode_Normal;
    engine::Ref<engine::Button> buMode_Hard;
    engine::Ref<engine::Button> buMore_Nightmate;
    engine::Ref<engine::Text> txtLevelTitle;
    engine::Ref<engine::Text> txtContentOfTips;
    // By difficulty; the second child of each holds the three star images.
    std::array<engine::Ref<engine::GameObject>, 3> starSets;

    std::int32_t _currentStar_Normal = 0;
    std::int32_t _currentStar_Hard = 0;
    std::int32_t _currentStar_Nightmate = 0;

    void GameMode(DIFFICUFT difficulty);
    void SetShowStar(std::int32_t n, DIFFICUFT diff);

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool IsUnlocked(DIFFICUFT difficulty) const;
    std::int32_t StarsOf(DIFFICUFT difficulty) const;
    engine::Button* ModeButton(DIFFICUFT difficulty) const;
};

}  // namespace game
