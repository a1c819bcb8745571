/*
 * Prepares everything that must exist before the first scene loads. Popup builders are registered
 * first, then the level templates, whose enemy rows are passed to the persistent managers as those
 * are created; the other templates and scenes follow. Most calls here only store a builder or
 * template for later use, whereas the managers are real objects made at once. The order matters
 * where one step consumes what another produces, as with the enemy rows and the advertising
 * provider.
 */
#include "game/scenes/GameBoot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/CoinGift.h"
#include "game/battle/EnemyTemplates.h"
#include "game/battle/LevelTemplates.h"
#include "game/battle/PoolEffectTemplates.h"
#include "game/checkin/CheckInScreen.h"
#include "game/checkin/TheCheckInGiftManager.h"
#include "game/config/TheDataManager.h"
#include "game/config/ThePlatformManager.h"
#include "game/encyclopedia/EncyclopediaScene.h"
#include "game/hud/Gameover.h"
#include "game/hud/ReadyScreen.h"
#include "game/hud/Victory.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LevelSelectionScene.h"
#include "game/scenes/MainCode_EndGame.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/UpgradeScene.h"
#include "game/screens/BackKey.h"
#include "game/screens/HouseAdProvider.h"
#include "game/screens/RewardedVideo.h"
#include "game/services/AdsManager.h"
#include "game/services/TheDataAnalyticsManager.h"
#include "game/services/TheFirebaseManager.h"
#include "game/services/TheGooglePlayServicesManager.h"
#include "game/services/TheMusic.h"
#include "game/services/TheSound.h"
#include "game/shop/ShopScreen.h"
#include "game/skills/SkillZoneTemplates.h"
#include "game/towers/SoldierTemplates.h"
#include "game/towers/TowerTemplates.h"
#include "game/towers/projectiles/ProjectileTemplates.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/CameraBlack.h"
#include "game/ui/TheAdsManager.h"
#include "game/ui/ThePopupManager.h"
#include "game/ui/TheUIManager.h"

namespace game {

namespace {

// The long-lived managers live on root objects that survive every scene change;
// each marks its own object persistent when it claims its Instance.
void CreatePersistentManagers(std::vector<std::string> enemyRowsTheLevelsSend) {
    // Has to be filled before the next line adds TheDataManager, which checks its enemy table
    // against these rows. The list is moved because this function has no further use for it.
    TheDataManager::EnemyRowsTheLevelsSend() = std::move(enemyRowsTheLevelsSend);
    // Each manager gets a root object of its own, named after its type. Adding the component is
    // all that is done here; making the object outlast scene changes is left to the component
    // itself.
    engine::GameObject::Create("TheDataManager").AddComponent<TheDataManager>();
    engine::GameObject::Create("ThePlatformManager").AddComponent<ThePlatformManager>();
    engine::GameObject::Create("TheUIManager").AddComponent<TheUIManager>();
    engine::GameObject::Create("CameraBlack").AddComponent<CameraBlack>();
    engine::GameObject::Create("TheDataAnalyticsManager").AddComponent<TheDataAnalyticsManager>();
    engine::GameObject::Create("TheGooglePlayServicesManager")
        .AddComponent<TheGooglePlayServicesManager>();
    engine::GameObject::Create("TheFirebaseManager").AddComponent<TheFirebaseManager>();
    engine::GameObject::Create("TheMusic").AddComponent<TheMusic>();
    engine::GameObject::Create("TheSound").AddComponent<TheSound>();
    engine::GameObject::Create("TheCheckInGiftManager").AddComponent<TheCheckInGiftManager>();
    engine::GameObject::Create("TheAdsManager").AddComponent<TheAdsManager>();
    engine::GameObject::Create("BackKey").AddComponent<BackKey>();
    // Started now, after the platform profile that names its provider: a provider
    // takes a moment to become ready.
    AdsManager::HouseProvider() = [] { return std::make_unique<HouseAdProvider>(); };
    // The returned instance is ignored, as the call is made for its effect of starting the ads.
    // The provider factory must therefore be in place on the line above; set later, it would miss
    // this start.
    AdsManager::Instance();
}

}  // namespace

// Needs a running engine, since it creates game objects as well as registering builders. The level
// registration is evaluated as an argument, so it finishes before the first manager is created.
void BootGame() {
    // Pairs a popup ID with the function that builds its screen. The function is passed, not
    // called, so no popup is built during start-up.
    ThePopupManager::RegisterScreen(PopupID::Victory, Victory::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::Gameover, Gameover::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::Shop, ShopScreen::Build);
    ThePopupManager::RegisterScreen(PopupID::CheckIn, CheckInScreen::Build);
    ThePopupManager::RegisterScreen(PopupID::Tutorial, Tutorial::BuildScreen);
    ThePopupManager::RegisterScreen(PopupID::RewardedVideo, RewardedVideo::BuildScreen);
    ReadyScreen::Register();
    RegisterMenuScene();
    // The levels first: the data manager checks the enemy table against what they send.
    CreatePersistentManagers(LevelTemplates::RegisterAll().enemyRows);
    EnemyTemplates::RegisterAll();
    // The projectile templates have no registration call of their own here: their Attach function
    // is handed in as a callback.
    PoolEffectTemplates::RegisterAll(&ProjectileTemplates::Attach);
    // The battle scene names the coin gift, skill zone and level templates by constant when it
    // fills its pools, so these registrations must be done before that scene is built.
    CoinGift::RegisterTemplate();
    SkillZoneTemplates::RegisterAll();
    TowerTemplates::RegisterAll();
    SoldierTemplates::RegisterAll();
    RegisterEndGameScene();
    // Stores the battle scene's build function under the scene's name. Its camera, HUD and pools
    // are created when the scene loads, not now.
    RegisterGameplayScene();
    RegisterLevelSelectionScene();
    RegisterUpgradeScene();
    RegisterEncyclopediaScene();
}

}  // namespace game
