#pragma once

namespace game {

// Registers the upgrade screen, "Upgrade": one button per upgrade, grouped by what it
// improves, the star counters of the three colours, the panel of the selected upgrade
// with its buy and take-back buttons, the way back to the menu, and the templates of
// the three star markers.
void RegisterUpgradeScene();

}  // namespace game
