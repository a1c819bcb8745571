#include "game/services/TheGooglePlayServicesManager.h"

#include "engine/core/GameObject.h"
#include "game/config/PlayerRecord.h"
#include "game/config/TheDataManager.h"
#include "game/foundation/SaturatingMath.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {

using Self = TheGooglePlayServicesManager;

// Per star won in Normal; Hard and Nightmate pay two and three times as much.
constexpr std::int32_t kScorePerStar = 500;

}  // namespace

TheGooglePlayServicesManager& TheGooglePlayServicesManager::Instance() {
    if (ManagerInstance<TheGooglePlayServicesManager>::Get() == nullptr) {
        auto& manager = engine::GameObject::Create("TheGooglePlayServicesManager")
                            .AddComponent<TheGooglePlayServicesManager>();
        // Inside a scene build Awake waits for the whole tree; claim now all the same.
        ManagerInstance<TheGooglePlayServicesManager>::Claim(manager);
    }
    return *ManagerInstance<TheGooglePlayServicesManager>::Get();
}

void TheGooglePlayServicesManager::Awake() {
    if (ManagerInstance<TheGooglePlayServicesManager>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void TheGooglePlayServicesManager::OnEnable() {
    if (ManagerInstance<TheGooglePlayServicesManager>::Get() != this) {
        return;  // a duplicate would add every score twice
    }
    TheEventManager::SubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::SubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

void TheGooglePlayServicesManager::OnDisable() {
    TheEventManager::UnsubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::UnsubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

void TheGooglePlayServicesManager::GameWinning(std::int32_t _star) {
    ThePlayerData& record = PlayerRecord::Change();
    const auto difficultyFactor = static_cast<std::int32_t>(record.GAME_DIFFICUFT) + 1;
    record.AddPlayerScore(
        saturating::Multiply(saturating::Multiply(_star, difficultyFactor), kScorePerStar));
}

}  // namespace game
