/*
 * Ends a stone's flight: damage first, then the crack sound and the hole.
 */
#include "game/towers/projectiles/BulletStone.h"

#include "game/services/TheSound.h"

namespace game {

void BulletStone::OnLanded() {
    HitEnemy();
    TheSound::Play(SoundInGame::stone_crack);
    ShowPoolEffect(TheEnumManager::ITEMS_POOLING::CrackHole);
}

}  // namespace game
