#pragma once

#include "game/config/SceneNames.h"

namespace game::end_popup {

// The interstitial rule of the end popups: a player who has won more than one level in
// Normal sees an interstitial before the next scene.
void ShowInterstitialIfDue();
// Every move out of an end popup is a forward move.
void GoTo(TheEnumManager::SCENE scene);

}  // namespace game::end_popup
