/*
 * Control enters through the engine's callbacks. Awake loads the level, OnEnable subscribes to the
 * enemy events, and Update polls for a tap. A tap passes the popup and interface filters, becomes
 * a world point in vInputMouse, and reaches ProcessItem when the collider under it carries a
 * TheItems marker. The end of the battle takes a separate path: enemy events lead to CheckWin and
 * CheckGameOver, which read the counters of TheLevel and set the game status. OnDisable has to
 * undo the same three subscriptions that OnEnable made.
 */
#include "game/battle/MainCode_Gameplay.h"

#include <cstdint>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/TheItems.h"
#include "game/battle/TheLevel.h"
#include "game/config/LaunchOptions.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/TheGameStatusManager.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

using GAME_STATUS = TheGameStatusManager::GAME_STATUS;
using ITEMS = TheEnumManager::ITEMS;

constexpr int kPrimaryPointer = 0;
// Enemies and skill zones sit on IgnoreRaycast so that taps reach what lies below.
constexpr int kTappableLayers = ~engine::Physics2D::LayerBit(engine::Layer::IgnoreRaycast);

// Walks the PopupID values from 0 up to the enumeration's count, so it relies on them being
// contiguous and starting at 0.
bool AnyPopupShowing() {
    for (std::int32_t popup = 0; popup < EnumCount<PopupID>(); ++popup) {
        if (TheUIManager::IsShowing(static_cast<PopupID>(popup))) {
            return true;
        }
    }
    return false;
}

// CheckWin is overloaded; the delegate's type selects the version that takes an Enemy. OnDisable
// builds a fresh delegate to unsubscribe, so removal depends on matching the object and the
// method, not on keeping the registered delegate.
TheEventManager::ACTION_ENEMY WinCheck(MainCode_Gameplay* self) {
    return TheEventManager::ACTION_ENEMY(self, &MainCode_Gameplay::CheckWin);
}

TheEventManager::ACTION_ENEMY GameOverCheck(MainCode_Gameplay* self) {
    return TheEventManager::ACTION_ENEMY(self, &MainCode_Gameplay::CheckGameOver);
}

}  // namespace

void MainCode_Gameplay::Awake() {
    // When the claim is refused, this controller neither touches the game status nor loads a
    // second level.
    if (!ManagerInstance<MainCode_Gameplay>::Claim(*this)) {
        return;
    }
    // Set before the level is instantiated, so code that runs during the loading already finds the
    // status at Loading.
    TheGameStatusManager::SetGameStatus(GAME_STATUS::Loading);
    LoadLevel();
    if (m_BoardMark) {
        m_BoardMark->transform().SetPosition(kParkedPosition);
    }
}

// The level, loaded in Awake, has subscribed its wave count already, so every enemy
// event reaches the level before these checks read it.
void MainCode_Gameplay::OnEnable() {
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyIsDetroyedOnRoad, WinCheck(this));
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyCompletedRoad, WinCheck(this));
    // A finished road has two listeners. This one judges at once, the win check only after
    // kWinCheckDelay, so when the last enemy takes the last heart the status becomes Gameover and
    // the later win check finds no heart left.
    TheEventManager::RegisterGetEnemyEvent(EnemyEventID::OnEnemyCompletedRoad, GameOverCheck(this));
}

void MainCode_Gameplay::Start() {
    if (TheMusic* music = TheMusic::Instance()) {
        music->Play();
    }
}

void MainCode_Gameplay::Update() {
    InputPlayer();
}

// Leaving the battle scene deactivates the controller: what the battle changed in
// the player record is saved here.
void MainCode_Gameplay::OnDisable() {
    PlayerRecord::SaveNow();
    // These pairs of event and handler mirror OnEnable; a handler added there needs its removal
    // here, or the event would keep a delegate to a disabled controller.
    TheEventManager::RemoveEnemyEvent(EnemyEventID::OnEnemyIsDetroyedOnRoad, WinCheck(this));
    TheEventManager::RemoveEnemyEvent(EnemyEventID::OnEnemyCompletedRoad, WinCheck(this));
    TheEventManager::RemoveEnemyEvent(EnemyEventID::OnEnemyCompletedRoad, GameOverCheck(this));
}

bool MainCode_Gameplay::IsSafetyRange(engine::Vector2 pos) {
    // For example, (6, 5) has length 7.81 and is inside, while (6, 6) has length 8.49 and is
    // outside.
    return pos.Magnitude() <= kSafetyRange;
}

std::int32_t MainCode_Gameplay::ChosenLevelNumber() {
    if (LaunchOptions::level()) {
        return *LaunchOptions::level();
    }
    if (ThePlatformManager::eMODE() == ThePlatformManager::MODE::Testting) {
        return ThePlatformManager::iLevelTesting();
    }
    // A recorded level of 4 therefore gives level number 5.
    return TheDataManager::THE_PLAYER_DATA().iCurrentLevel + 1;
}

// A level that is missing, or was refused when the levels were read, plays LEVEL_1.
void MainCode_Gameplay::LoadLevel() {
    engine::Instantiate(LevelTemplates::PathToLoad(ChosenLevelNumber()));
}

void MainCode_Gameplay::InputPlayer() {
    // True only in the frame the press begins, so holding the pointer down doesn't repeat the
    // action.
    if (!engine::Input::GetMouseButtonDown(kPrimaryPointer)) {
        return;
    }
    // A tap refused here leaves vInputMouse and _currentObj as the previous tap set them.
    if (AnyPopupShowing() || CheckPointerOverUI()) {
        return;
    }
    // Stored before the item is processed because the skill branch of ProcessItem aims at this
    // point. It is updated even when the tap then hits no collider.
    vInputMouse = engine::Camera::main().ScreenToWorldPoint(engine::Input::mousePosition());
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(vInputMouse, kTappableLayers);
    if (hit == nullptr) {
        return;
    }
    TheItems* item = hit->GetComponent<TheItems>();
    // A collider without a marker clears the last object, whereas a tap that hits nothing returned
    // earlier and keeps it.
    _currentObj = item;
    if (item != nullptr) {
        ProcessItem(*item);
    }
}

bool MainCode_Gameplay::CheckPointerOverUI() const {
    const auto hits = engine::EventSystem::current().RaycastAll(engine::Input::mousePosition());
    for (const engine::RaycastResult& hit : hits) {
        // The hit's layer is turned into a mask and compared for equality, so _uiLayer must hold
        // exactly one layer; a mask combining two would match no hit.
        if (engine::Physics2D::LayerBit(hit.layer) == _uiLayer) {
            return true;
        }
    }
    return false;
}

// Each part of the context is optional: a part that isn't set is skipped and the rest of the tap's
// effects still happen.
void MainCode_Gameplay::ProcessItem(TheItems& _item) {
    const BattleContext& parts = context;
    // While a skill is waiting for its target, the tap is spent on the skill whatever kind of item
    // was hit, so no board opens and no tower is selected.
    if (eCURRENT_INPUT == INPUT_PLAYER::ReadyToUseSkill) {
        // The skill manager sets the input back to Normal once the skill is cast.
        if (parts.skills) {
            parts.skills->ActivateSkill(vInputMouse);
        }
        return;
    }
    engine::GameObject& tapped = _item.gameObject();
    switch (_item.m_items) {
        case ITEMS::Background:
            if (parts.board) {
                parts.board->HideBoards();
            }
            // The skill board stays open while a skill is selected. Without a skill manager
            // nothing can be selected, so the board is hidden.
            if (parts.hud && !(parts.skills && parts.skills->IsSkillSelected())) {
                parts.hud->HideSkillBoard();
            }
            if (parts.towerInfo) {
                parts.towerInfo->Hide();
            }
            break;
        case ITEMS::PointBuilding:
            MoveBoardMark(tapped, kMarkAbovePlacement);
            if (parts.board) {
                parts.board->ShowBuyBoard(tapped);
            }
            if (parts.towerInfo) {
                parts.towerInfo->Hide();
            }
            TheSound::Play(SoundInGame::touch_tower_pos);
            break;
        case ITEMS::Tower:
            MoveBoardMark(tapped, kMarkAboveTower);
            // Heroes are stored in the same reference, so a reader must not assume that the object
            // has a FieldTower.
            TOWER_IS_SELECTED = tapped;
            if (FieldTower* tower = tapped.GetComponent<FieldTower>()) {
                tower->ShowCircle();
            }
            if (parts.board) {
                parts.board->ShowUpgradeOrSellBoard(tapped);
            }
            if (parts.towerInfo) {
                parts.towerInfo->ShowTowerInfo(tapped);
            }
            TheSound::Play(SoundInGame::touch_tower_pos);
            break;
        case ITEMS::Hero:
            // This is the one case that changes the input mode; the other items leave it as it
            // was.
            eCURRENT_INPUT = INPUT_PLAYER::ClickHero;
            TOWER_IS_SELECTED = tapped;
            break;
        case ITEMS::StartingWaveMark:
            // The mark reacts to the tap by itself.
            break;
    }
}

void MainCode_Gameplay::CheckWin(Enemy& /*_enemy*/) {
    // The enemy itself isn't used, since the outcome is read from the level when the delay ends:
    // an event at 10.0 s is judged at 10.2 s.
    Invoke("CheckWin", kWinCheckDelay, [this] { CheckWin(); });
}

void MainCode_Gameplay::CheckWin() {
    const TheLevel* level = TheLevel::Instance();
    if (level == nullptr) {
        return;
    }
    // The wave counter has to pass the maximum, not just reach it: with iMAX_WAVE_CONFIG at 9,
    // iCurrentWave must be 10 or more, and no enemy of the wave may remain.
    const bool lastWaveCleared =
        level->iCurrentWave > level->iMAX_WAVE_CONFIG && level->iTotalNumberEnemyOfWave == 0;
    if (lastWaveCleared && level->iCurrentHeart >= 1) {
        TheGameStatusManager::SetGameStatus(GAME_STATUS::Victory);
    }
}

void MainCode_Gameplay::CheckGameOver(Enemy& /*_enemy*/) {
    const TheLevel* level = TheLevel::Instance();
    // Read without delay, so the level must have taken the heart before this handler runs.
    if (level != nullptr && level->iCurrentHeart == 0) {
        TheGameStatusManager::SetGameStatus(GAME_STATUS::Gameover);
    }
}

void MainCode_Gameplay::MoveBoardMark(const engine::GameObject& target, engine::Vector3 offset) {
    if (m_BoardMark) {
        // Both offsets have a z of 0, so the mark keeps its target's depth: a placement at (2, 1)
        // puts it at (2, 2).
        m_BoardMark->transform().SetPosition(target.transform().position() + offset);
    }
}

}  // namespace game
