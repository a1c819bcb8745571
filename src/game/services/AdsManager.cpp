#include "game/services/AdsManager.h"

#include <utility>

#include "engine/core/World.h"

namespace game {

AdsManager& AdsManager::Instance() {
    return engine::State<AdsManager>();
}

bool AdsManager::RewardedIsAvailable() const {
    return _ready;
}

bool AdsManager::InterIsAvailable() const {
    return _ready;
}

void AdsManager::ShowInter() {
    // Nothing to show until a provider reports itself ready.
}

bool AdsManager::ShowRewarded(RewardProgress onComplete) {
    _rewardProgress = {};
    if (!_ready || !RewardedIsAvailable()) {
        return false;
    }
    _rewardProgress = std::move(onComplete);
    return true;
}

}  // namespace game
