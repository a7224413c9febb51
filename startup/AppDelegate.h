// The application object: launch, background and foreground. It composes
// the whole game, so it sits above every other folder of the library.
#pragma once
#include "engine/host.h"

namespace vtr {

class AppDelegate : public eng::Application {
 public:
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The start-up hook: makes the one application object (an old one is
// destroyed first, so two never exist at once).
void vantrelle_app_init();
AppDelegate* appDelegate();

// Installs the start-up hook and the reward callbacks (the host and the
// player call it before starting).
void installGame();

// The first-run defaults, written with "isFirst" last so that a kill at any
// moment leads to a full first-run write on the next launch.
void writeFirstRunDefaults();

}  // namespace vtr
