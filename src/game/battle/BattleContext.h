#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What the battle asks of the parts of the battle screen that live in the layers
// above it. Each face is implemented by the one component that does the work
// (named beside it), so a call on a face leads to its implementation.

// The placement board (TheButtonTower). Each change is animated.
class PlacementBoard : public engine::Component {
public:
    virtual void HideBoards() = 0;
    virtual void ShowBuyBoard(engine::GameObject& placement) = 0;
    // Does nothing for an object without a tower.
    virtual void ShowUpgradeOrSellBoard(engine::GameObject& tower) = 0;
};

// The panel with the stats of the tapped tower (BoardInfoTower).
class TowerInfoPanel : public engine::Component {
public:
    // Does nothing for an object without a tower.
    virtual void ShowTowerInfo(engine::GameObject& tower) = 0;
    virtual void Hide() = 0;
};

// The skill board's controller (TheSkillManager).
class SkillCaster : public engine::Component {
public:
    // Casts the selected skill at a world point.
    virtual void ActivateSkill(engine::Vector2 worldPoint) = 0;
    virtual bool IsSkillSelected() const = 0;
    virtual void DeselectSkill() = 0;
};

// The battle HUD (UIGameplay).
class BattleHud : public engine::Component {
public:
    // Closes the skill board, animated.
    virtual void HideSkillBoard() = 0;
};

// A tower on the field as a tap reaches it (Tower).
class FieldTower : public engine::Component {
public:
    // Shows the range circle for a while.
    virtual void ShowCircle() = 0;
};

// The running parts of one battle screen, built once by the battle scene and handed
// to the parts that ask the others to do something. A part that is missing (a test
// field without a HUD) reads null and is skipped.
struct BattleContext {
    engine::Ref<PlacementBoard> board;
    engine::Ref<TowerInfoPanel> towerInfo;
    engine::Ref<SkillCaster> skills;
    engine::Ref<BattleHud> hud;
};

}  // namespace game
