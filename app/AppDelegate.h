// The application object: launch, background and foreground.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/host.h"
#include "engine/skeleton.h"

namespace vtr {

class AppDelegate : public eng::Application {
 public:
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The hero skeletons, loaded once per process.
extern std::map<std::string, eng::SkeletonDataPtr> Charactr1;  // "Princess"
extern std::map<std::string, eng::SkeletonDataPtr> Charactr2;  // "New_Prince_R"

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
