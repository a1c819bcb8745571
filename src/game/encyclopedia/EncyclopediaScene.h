#pragma once

namespace game {

// Registers the encyclopedia, "Encyclopedia": three tabs along the top (towers with
// the enemies, skills, tips), an entry per buildable tower kind, per enemy kind with
// a look and per skill, an information area beside the entries, and the way back.
void RegisterEncyclopediaScene();

}  // namespace game
