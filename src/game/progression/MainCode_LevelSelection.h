#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonLevel;
class ScrollMap;

// The level map's controller: shows every level already won with its stars, opens the
// first level not yet won under the "you are here" marker, hides the rest, and
// scrolls to the current level.
class MainCode_LevelSelection : public engine::Component {
public:
    // The marker stands this far above the next level's button, in world units.
    static constexpr float kMarkerHeight = 0.55f;
    static constexpr float kPixelsPerWorldUnit = 72.0f;

    static MainCode_LevelSelection* Instance() {
        return ManagerInstance<MainCode_LevelSelection>::Get();
    }

    // Child i is the button of level index i.
    engine::Ref<engine::GameObject> GroupButtonLevel;
    engine::Ref<engine::ScrollRect> m_ScrollRectLevel;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Text> txtTotalStar;
    // "<levels won on Normal> / <levels on the map> won".
    engine::Ref<engine::Text> txtLevelsWon;
    // Entry 0: a level not won yet; entry d + 1: a level shown in difficulty d.
    std::vector<std::string> LIST_SPRITE_OF_BUTTON_LEVEL;
    // Indexed by the difficulty shown.
    std::vector<engine::Color> LIST_COLORS_OF_LEVEL_BG;
    // Its first child holds the text with the level number.
    engine::Ref<engine::GameObject> objBoardYouAreHere;
    engine::Ref<ScrollMap> scrollMap;

    void Init();
    // Authoring help: names and numbers the buttons 1, 2, 3... in child order.
    void ShowNumberOfLevelButton();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Ref<ButtonLevel>> Buttons() const;
    void ShowLevelsWon();
    void PutMarkerAbove(const ButtonLevel& button);
    void ScrollToCurrentLevel(const std::vector<engine::Ref<ButtonLevel>>& buttons);
};

}  // namespace game
