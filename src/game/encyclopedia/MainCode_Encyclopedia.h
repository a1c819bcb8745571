#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/config/SkillKinds.h"
#include "game/foundation/ManagerInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class EnemyData;
class MyTowerData;

// The encyclopedia's controller: three tabbed panels (towers with the enemies,
// skills, tips). Pressing an entry button fills its panel's information area;
// the tips page forward and back, wrapping at both ends.
class MainCode_Encyclopedia : public engine::Component {
public:
    using SKILL = TheEnumManager::SKILL;

    static constexpr engine::Color kSelectedTabColor{246.0f / 255.0f, 225.0f / 255.0f,
                                                     156.0f / 255.0f, 1.0f};
    static constexpr engine::Color kOtherTabColor{190.0f / 255.0f, 181.0f / 255.0f, 182.0f / 255.0f,
                                                  1.0f};

    static MainCode_Encyclopedia* Instance() {
        return ManagerInstance<MainCode_Encyclopedia>::Get();
    }
    // Every press on this screen sounds the same.
    static void PlayClick();

    engine::Ref<engine::Button> buBack;
    // Panel order: 0 towers, 1 skills, 2 tips. Child 0 of each tab is its selection
    // marker, child 1 its label.
    std::vector<engine::Ref<engine::Button>> LIST_BUTTON_GROUP;
    std::vector<engine::Ref<engine::GameObject>> LIST_PANEL_GROUP;
    // Their children are the entry buttons; child 1 of an entry is its selection
    // marker, and a tower entry's icon is the first child of its child 0.
    std::vector<engine::Ref<engine::GameObject>> tranParent_ButtonTower;
    engine::Ref<engine::GameObject> tranParent_ButtonEnemy;
    engine::Ref<engine::GameObject> tranParent_ButtonSkill;
    std::vector<engine::Ref<engine::Button>> LIST_IMAGE_BUTTON_TOWERS;
    std::vector<engine::Ref<engine::Button>> LIST_IMAGE_BUTTON_ENEMIES;
    std::vector<engine::Ref<engine::Button>> LIST_IMAGE_BUTTON_SKILL;
    // The towers panel's information area, also used for enemies.
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtAttackSpeed;
    engine::Ref<engine::Text> txtRange;
    engine::Ref<engine::Text> towerNameTitle;
    engine::Ref<engine::Text> towerDescription;
    engine::Ref<engine::Image> towerMainIcon;
    engine::Ref<engine::Text> skillNameTitle;
    engine::Ref<engine::Text> skillDescription;
    engine::Ref<engine::Image> skillMainIcon;
    engine::Ref<engine::Text> txtTipsContent;
    engine::Ref<engine::Button> buNextTips;
    engine::Ref<engine::Button> buBackTips;
    // The tip shown.
    std::int32_t _index = 0;

    void ShowPanel(int index);
    void ShowTowerInfo(const MyTowerData& data, const engine::Button& button);
    void ShowEnemyInfo(const EnemyData& data, const engine::Button& button);
    void ShowSkillInfo(SKILL skill, const std::string& icon, const engine::Button& button);
    // Child 1 of each listed button is active exactly for the target.
    static void ColorButtonWasChoose(const engine::Button& target,
                                     const std::vector<engine::Ref<engine::Button>>& list);
    // Appends the button of each child of the container, in child order.
    static void AddButtonToList(std::vector<engine::Ref<engine::Button>>& list,
                                const engine::GameObject& container);
    void ButtonNextTip();
    void ButtonBackTip();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowFirstEntry(int panel);
    void ShowEntryOnInfoPanel(const engine::Button& button);
    void ShowTip();
};

}  // namespace game
