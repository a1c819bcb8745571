#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSettings.h"
#include "game/config/Difficulty.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The victory popup. Each time it opens it rates the battle by the hearts kept, draws a
// gift of gems, records the stars and the gems and saves them, then shows the stars one
// by one. It offers to double the gems for a rewarded video and leads on to the level
// map (the closing scene after the last level) or a replay.
class Victory : public engine::Component {
public:
    using DIFFICUFT = TheEnumManager::DIFFICUFT;

    static constexpr float kFirstStarWait = 0.3f;
    static constexpr float kStarWait = 0.5f;
    static constexpr float kClosingWait = 0.3f;

    // The falling stars of a three-star win; a fresh effect is made from it each time.
    engine::ParticleSettings EFF_STAR_FALL;
    engine::Ref<engine::Button> buContinue;
    engine::Ref<engine::Button> buReplay;
    engine::Ref<engine::Button> buWatchAds;
    engine::Ref<engine::Text> txtGemGift;
    engine::Ref<engine::Text> txtFreeGem;
    // One per difficulty, in DIFFICUFT order; child 1 of each holds its three stars.
    std::vector<engine::Ref<engine::GameObject>> starSets;
    std::int32_t iStar = 0;
    std::int32_t iGemVitory = 0;
    DIFFICUFT currentDiff = DIFFICUFT::Normal;
    bool _gotReward = false;

    // Builds the popup's screen (the popup layer's builder for Victory).
    static void BuildScreen(engine::GameObject& screen);

    // The rating of hearts kept out of the battle's starting hearts: above 0.8 of them
    // 3 stars, from 0.5 up to 0.8 2 stars, below 1 star.
    static std::int32_t StarsForHearts(std::int32_t hearts, std::int32_t startingHearts);
    // A gift drawn for the stars (0 for a count outside 1..3), before the difficulty.
    static std::int32_t DrawBaseGift(std::int32_t star);
    // The difficulty's share of a drawn gift: Hard ×1.3, Nightmate ×1.5, truncated.
    static std::int32_t ScaleGift(std::int32_t baseGift, DIFFICUFT diff);

    std::int32_t GetStar() const;
    std::int32_t GetGiftGem(std::int32_t _star) const;
    void SetShowStar(std::int32_t starsToSet, DIFFICUFT diff);
    void HideAllStars();
    void SetAdsBtnStatus(bool active);
    engine::Routine AnimationStar(float _time);
    void OnAdClick();
    void ButtonContinue();
    void ButtonReplay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardedVideoDone(bool rewarded);
    void ShowGift();
    engine::GameObject* AdsLabel() const;
};

}  // namespace game
