#include "game/scenes/GameplayScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleContext.h"
#include "game/battle/CoinGift.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheEnemyPooling.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/config/SceneNames.h"
#include "game/hud/BoardInfoTower.h"
#include "game/hud/HudBuilder.h"
#include "game/hud/UIGameplay.h"
#include "game/scenes/LevelOneTutorial.h"
#include "game/skills/SkillBoardBuilder.h"
#include "game/skills/SkillZoneTemplates.h"
#include "game/skills/TheSkillManager.h"
#include "game/towers/PoolBudget.h"
#include "game/towers/TheButtonTower.h"
#include "game/towers/TowerBoardBuilder.h"

namespace game {

namespace {

void BuildGameplayScene() {
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();

    // Whatever the canvas shows takes taps away from the field.
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    hud.SetLayer(engine::Layer::UI);
    hud.AddComponent<engine::Canvas>();
    TheButtonTower& board = TowerBoardBuilder::Build(hud);
    TheSkillManager& skills = SkillBoardBuilder::Build(hud);
    UIGameplay& overlay = HudBuilder::Build(hud);
    // After the HUD, so that its hints are drawn over every control they talk about.
    if (MainCode_Gameplay::ChosenLevelNumber() == LevelOneTutorial::kLevelNumber) {
        LevelOneTutorial::Build(hud);
    }
    // The one context of this battle: who does what a tap or a board asks.
    const BattleContext context{
        .board = board,
        .towerInfo = hud.GetComponentInChildren<BoardInfoTower>(true),
        .skills = skills,
        .hud = overlay,
    };
    board.context = context;

    engine::GameObject& boardMark = engine::GameObject::Create("BoardMark");
    boardMark.AddComponent<engine::SpriteRenderer>("board_mark");

    // The enemy pools wait for the level, which the controller loads.
    auto& pools =
        engine::GameObject::Create("TheObjPoolingManager").AddComponent<TheObjPoolingManager>();
    pools.objSkill_PondOfPoison = SkillZoneTemplates::kPondOfPoison;
    pools.objSkill_MineOfRoad = SkillZoneTemplates::kMineOfRoad;
    pools.objSkill_Reinforcements_2Mans = SkillZoneTemplates::kReinforcements_2Mans;
    pools.objSkill_Reinforcements_3Mans = SkillZoneTemplates::kReinforcements_3Mans;
    pools.objTowerPos_OfGlassMaps = LevelTemplates::kTowerPosOfGlassMaps;
    pools.objTowerPos_OfSnowMaps = LevelTemplates::kTowerPosOfSnowMaps;
    pools.objCoinGift = CoinGift::kTemplate;
    // What the level's towers can keep busy is made as the battle starts, not as they fire.
    pools.sizeForLevel = [](TheObjPoolingManager& battlePools) {
        if (const TheLevel* level = TheLevel::Instance()) {
            PoolBudget::SizePools(battlePools, *level);
        }
    };
    engine::GameObject::Create("TheEnemyPooling").AddComponent<TheEnemyPooling>();

    // Last: its Awake loads the level, which brings its own ground.
    auto& controller =
        engine::GameObject::Create("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
    controller.m_BoardMark = boardMark;
    controller.context = context;
}

}  // namespace

void RegisterGameplayScene() {
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::Gameplay), BuildGameplayScene);
}

}  // namespace game
