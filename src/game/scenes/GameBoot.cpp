#include "game/scenes/GameBoot.h"

#include "engine/core/GameObject.h"
#include "game/config/TheDataManager.h"

namespace game {

namespace {

// The long-lived managers live on root objects that survive every scene change;
// each marks its own object persistent when it claims its Instance.
void CreatePersistentManagers() {
    engine::GameObject::Create("TheDataManager").AddComponent<TheDataManager>();
}

}  // namespace

void BootGame() {
    CreatePersistentManagers();
}

}  // namespace game
