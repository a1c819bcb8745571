#pragma once

#include "tools/Command.h"

namespace tools {

// `prefs clear`: forgets every stored preference of the game in the data folder (the
// rating flag, the music and sound switches, the tutorial flag).
Command PrefsCommand();

}  // namespace tools
