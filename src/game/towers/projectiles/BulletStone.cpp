#include "game/towers/projectiles/BulletStone.h"

namespace game {

void BulletStone::OnLanded() {
    HitEnemy();
    PlaySound(SoundInGame::stone_crack);
    ShowPoolEffect(TheEnumManager::ITEMS_POOLING::CrackHole);
}

}  // namespace game
