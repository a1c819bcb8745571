#include "game/scenes/GameplayScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/TheEnemyPooling.h"
#include "game/battle/TheObjPoolingManager.h"
#include "game/foundation/TheEnumManager.h"
#include "game/skills/SkillZoneTemplates.h"

namespace game {

namespace {

void BuildGameplayScene() {
    engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();

    // The HUD's widgets arrive with the HUD; the canvas is here so that whatever it
    // shows takes taps away from the field.
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    hud.SetLayer(engine::Layer::UI);
    hud.AddComponent<engine::Canvas>();

    engine::GameObject& boardMark = engine::GameObject::Create("BoardMark");
    boardMark.AddComponent<engine::SpriteRenderer>("board_mark");

    // The enemy pools wait for the level, which the controller loads.
    auto& pools =
        engine::GameObject::Create("TheObjPoolingManager").AddComponent<TheObjPoolingManager>();
    pools.objSkill_PondOfPoison = SkillZoneTemplates::kPondOfPoison;
    engine::GameObject::Create("TheEnemyPooling").AddComponent<TheEnemyPooling>();

    // Last: its Awake loads the level, which brings its own ground.
    auto& controller =
        engine::GameObject::Create("MainCode_Gameplay").AddComponent<MainCode_Gameplay>();
    controller.m_BoardMark = boardMark;
}

}  // namespace

void RegisterGameplayScene() {
    engine::SceneManager::Register(ToString(TheEnumManager::SCENE::Gameplay), BuildGameplayScene);
}

}  // namespace game
