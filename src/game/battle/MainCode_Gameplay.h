#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/BattleContext.h"
#include "game/battle/InputPlayer.h"
#include "game/foundation/ManagerInstance.h"

namespace game {

class Enemy;
class TheItems;

// The controller of the battle scene. It loads the chosen level, turns each tap on
// the field into a battle action, and decides the end of the battle from the enemy
// events. It owns no battle numbers: coins, hearts and waves are the level's.
// The effects of a tap are asked of the parts in its BattleContext.
class MainCode_Gameplay : public engine::Component {
public:
    // Qualified: the member function InputPlayer hides the enumeration's plain name.
    using INPUT_PLAYER = ::game::InputPlayer;

    // The visible field lies within this distance of the origin (inclusive).
    static constexpr float kSafetyRange = 8.0f;
    // The win check runs this long (game time) after each enemy event, so that the
    // level has configured its next wave by then.
    static constexpr float kWinCheckDelay = 0.2f;
    static constexpr engine::Vector3 kParkedPosition{1000.0f, 1000.0f, 0.0f};
    // Where the board marker stands above a tapped placement or tower.
    static constexpr engine::Vector3 kMarkAbovePlacement{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 kMarkAboveTower{0.0f, 1.5f, 0.0f};

    static MainCode_Gameplay* Instance() { return ManagerInstance<MainCode_Gameplay>::Get(); }

    INPUT_PLAYER eCURRENT_INPUT = INPUT_PLAYER::Normal;
    // What a tap asks of the boards, the skills and the HUD; set in the scene.
    BattleContext context;
    // Set in the scene; parked off screen until a placement or tower is tapped.
    engine::Ref<engine::GameObject> m_BoardMark;
    // The marker of the last tapped object.
    engine::Ref<TheItems> _currentObj;
    // World position of the last accepted tap.
    engine::Vector2 vInputMouse;
    // The object of the tower (or hero) tapped last.
    engine::Ref<engine::GameObject> TOWER_IS_SELECTED;
    // The layer of the on-screen interface, as a mask; set in the scene.
    int _uiLayer = engine::Physics2D::LayerBit(engine::Layer::UI);

    void SetInput(INPUT_PLAYER eInput) { eCURRENT_INPUT = eInput; }
    static bool IsSafetyRange(engine::Vector2 pos);

    // Handlers of the enemy events: each schedules its own win check.
    void CheckWin(Enemy& _enemy);
    // Victory once the last wave is cleared with at least one heart left.
    void CheckWin();
    // Gameover when an enemy took the last heart.
    void CheckGameOver(Enemy& _enemy);

    // The level to play, 1-based: the command line's choice, else the testing level in
    // testing mode, else the level chosen on the map (the record counts from 0).
    static std::int32_t ChosenLevelNumber();
    void LoadLevel();
    // The press of the primary pointer this frame, if it is meant for the field.
    void InputPlayer();
    bool CheckPointerOverUI() const;
    void ProcessItem(TheItems& _item);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void MoveBoardMark(const engine::GameObject& target, engine::Vector3 offset);
};

}  // namespace game
