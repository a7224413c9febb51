#include "startup/AppDelegate.h"

#include <cstdio>
#include <memory>

#include "app/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "screens/VTR_MainScreen.h"
#include "shell/bridge.h"
#include "shell/hero_skeletons.h"
#include "shell/level_scene.h"

namespace vtr {

namespace {
std::unique_ptr<AppDelegate> g_app;

// A host that loads the library finds the start-up hook in place.
const struct InstallAtLoad {
  InstallAtLoad() { installGame(); }
} g_installAtLoad;

}  // namespace

void vantrelle_app_init() {
  eng::log("main", "vantrelle_app_init");
  g_app.reset();
  g_app = std::make_unique<AppDelegate>();
}

AppDelegate* appDelegate() { return g_app.get(); }

void installGame() {
  eng::setStartupHook(&vantrelle_app_init);
  installRewardCallbacks();
}

void AppDelegate::initGLContextAttrs() {
  eng::GLContextAttrs a;
  a.red = a.green = a.blue = a.alpha = 8;
  a.depth = 24;
  a.stencil = 8;
  a.multisample = 0;
  setGLContextAttrs(a);
}

void writeFirstRunDefaults() {
  eng::Store& st = eng::Store::get();
  char key[32];
  for (int n = 2; n <= 60; ++n) {
    std::snprintf(key, sizeof key, "Level_Complete_%d", n);
    st.setInt(key, 0);
  }
  std::snprintf(key, sizeof key, "Level_Complete_%d", Selected_Level);
  st.setInt(key, 1);
  st.setInt("Coin", 500);
  st.setInt("StoryModeLevelDone", 1);
  st.setInt("Open_Level", Open_Level_No);
  // One flush is one transaction: the progress goes whole, then "isFirst"
  // in a flush of its own, so that a kill between them writes it all again.
  st.flush();
  st.setBool("isFirst", true);
  st.flush();
}

bool AppDelegate::applicationDidFinishLaunching() {
  // A scene its world's table lacks would build with no row: no launch then.
  const std::vector<std::string> gaps = sceneRowGaps();
  for (const std::string& gap : gaps) {
    eng::log("vantrelle", "scene table: " + gap);
    std::fprintf(stderr, "vantrelle: scene table: %s\n", gap.c_str());
  }
  if (!gaps.empty()) return false;

  eng::Director& d = eng::Director::get();
  if (!d.hasView()) d.setView("vantrelle");
  d.setDisplayStats(false);
  d.setAnimationInterval(1.0 / 60);

  if (!eng::Store::get().getBool("isFirst")) writeFirstRunDefaults();

  BridgeClass::showAd();

  isIphon5 = true;
  i5Width = 88;
  IPHONESCALE = 0.8f;
  I5Height = 130.0f;

  cacheHeroSkeletons();

  current_level = eng::Store::get().getInt("Open_Level");
  eng::Audio::get().setMusicVolume(0.2f);
  d.setDesignResolution(768, 1024);
  d.runWithScene(VTR_MainScreen::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::get().stopAnimation(); }
void AppDelegate::applicationWillEnterForeground() { eng::Director::get().startAnimation(); }

}  // namespace vtr
