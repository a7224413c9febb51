// Starts the game headless, as the host would: the start-up hook, then
// launch on a store file and an asset root. Shared by tests and the player.
#pragma once
#include <string>

#include "tools/drivers/driver.h"

namespace vtr {

struct BootOptions {
  std::string store;         // empty: memory only
  std::string assets;        // empty: names as they are
  bool freshGlobals = true;  // globals back to their load values first
};

void bootGame(eng::Driver& drv, const BootOptions& opt = {});

}  // namespace vtr
