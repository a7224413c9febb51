/*
 * Starts the game in a fixed order inside the driver's reset: the old store is closed before
 * installing, and a memory store opened before launch.
 */
#include "tools/drivers/boot.h"

#include "app/globals.h"
#include "engine/host.h"
#include "engine/store.h"
#include "startup/AppDelegate.h"

namespace vtr {

void bootGame(eng::Driver& drv, const BootOptions& opt) {
  drv.boot([&] {
    if (opt.freshGlobals) resetGlobals();
    eng::Store::get().close();
    installGame();
    eng::host::startup();
    if (opt.store.empty()) eng::Store::get().open("");
    eng::host::launch(opt.store, opt.assets);
  });
}

}  // namespace vtr
