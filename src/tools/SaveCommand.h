#pragma once

#include "tools/Command.h"

namespace tools {

// `save new|decode|encode`: makes, reads and writes enciphered save files with the
// configured passphrase (VELMORA_SAVE_KEY or the built-in one).
Command SaveCommand();

}  // namespace tools
