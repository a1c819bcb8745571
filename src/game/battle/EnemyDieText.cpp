/*
 * Hides each skull, then shows and plays one at random whenever the object is enabled, collecting
 * the skulls on the first enable.
 */
#include "game/battle/EnemyDieText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void EnemyDieText::OnEnable() {
    // The skulls sit on the children: switching one off must not switch off the
    // text itself.
    if (_skulls.empty()) {
        for (engine::Transform* child : transform().children()) {
            for (engine::ParticleSystem* skull :
                 child->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
                _skulls.emplace_back(skull);
            }
        }
    }
    // Switches off the skull left from the last showing, so that a reused mark shows one at a
    // time.
    for (const engine::Ref<engine::ParticleSystem>& skull : _skulls) {
        if (skull) {
            skull->Stop();
            skull->Clear();
            skull->gameObject().SetActive(false);
        }
    }
    // With no particle effect below the object there is nothing to pick, and any index into the
    // empty list would be invalid.
    if (_skulls.empty()) {
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(_skulls.size()));
    if (engine::ParticleSystem* skull = _skulls[pick].get()) {
        skull->gameObject().SetActive(true);
        skull->Play();
    }
}

}  // namespace game
