#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/Difficulty.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// One level on the level map: its number, the stars of the hardest difficulty won
// and the picture and colour of that difficulty. Pressing an open level makes it the
// current level and opens the pre-battle popup, which picks the difficulty.
class ButtonLevel : public engine::Component {
public:
    using DIFFICUFT = TheEnumManager::DIFFICUFT;
    static constexpr std::int32_t kStarsPerSet = 3;

    engine::Ref<engine::Text> txtText;
    engine::Ref<engine::Button> buThis;
    // One set per difficulty, in DIFFICUFT order; a set's second child holds its three
    // star pictures (the first, the empty slots behind them).
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::Image> mainIcon;
    engine::Ref<engine::Image> levelColorBg;
    std::int32_t iLevel = 0;
    // -1: not won yet.
    std::int32_t iStar = -1;
    bool bLocked = true;
    DIFFICUFT eDifficuft = DIFFICUFT::Normal;

    void Init(std::int32_t _level, std::int32_t _star, DIFFICUFT _difficuft, bool _lock);
    void SetImage();
    // A level still locked: no picture and no number.
    void Hide();
    void ButtonClick();

protected:
    void Start() override;

private:
    void ShowStarSet(DIFFICUFT difficulty, std::int32_t shown);
};

}  // namespace game
