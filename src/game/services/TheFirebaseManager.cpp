/*
 * Keeps one persistent object subscribed to the win, defeat and start events while it is enabled.
 * The handlers have empty bodies in the header, so the events arrive without effect. Awake has to
 * claim the instance first, because OnEnable subscribes only the claimed one.
 */
#include "game/services/TheFirebaseManager.h"

#include "engine/core/GameObject.h"
#include "game/foundation/TheEventManager.h"

namespace game {

namespace {
using Self = TheFirebaseManager;
}

void TheFirebaseManager::Awake() {
    if (ManagerInstance<TheFirebaseManager>::Claim(*this)) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void TheFirebaseManager::OnEnable() {
    if (Instance() != this) {
        return;  // a duplicate would report every battle twice
    }
    TheEventManager::SubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::SubscribeOnGameDefeat(MakeHandler(this, &Self::GameDefeat));
    TheEventManager::SubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

// Mirrors OnEnable event by event; a subscription added there needs its removal here, or it would
// outlast the enabled state.
void TheFirebaseManager::OnDisable() {
    TheEventManager::UnsubscribeOnGameWinning(MakeHandler(this, &Self::GameWinning));
    TheEventManager::UnsubscribeOnGameDefeat(MakeHandler(this, &Self::GameDefeat));
    TheEventManager::UnsubscribeOnGameStart(MakeHandler(this, &Self::GameStart));
}

}  // namespace game
