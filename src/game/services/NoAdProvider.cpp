/*
 * Gives the one provider call that has an effect here its log line.
 */
#include "game/services/NoAdProvider.h"

#include "engine/core/Log.h"

namespace game {

void NoAdProvider::ValidateIntegration() {
    engine::Debug::Log("Ads: no provider in this build, so no video is ever offered");
}

}  // namespace game
