#pragma once

#include "tools/Command.h"

namespace tools {

// `simulate [options]`: headless battles of the shipped levels played by the
// reference players (sim/Strategies.h), one process per battle, with a JSON line
// per run, a Markdown summary, SVG plots and each run's input script in --out.
Command SimulateCommand();

}  // namespace tools
