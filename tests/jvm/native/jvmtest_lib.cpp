// A test application for the JVM test: installs the start-up hook when
// loaded. Launch asks for the banner (and calls three methods that do not
// exist), a tap asks for the exit pop-up, the back key hides the banner, and
// every frame reports to the Java side, together with the host callbacks
// seen since the last frame.
#include <jni.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/jni_callbacks.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/java.h"
#include "engine/record.h"
#include "engine/reset.h"
#include "engine/store.h"

namespace {

using eng::java::callStaticVoid;

const char* const kJvmTest = "org/vantrelle/host/JvmTest";
const char* const kSeen[] = {"seenRewardedAdOpened", "seenRewardedAdClosed", "seenRewardedAdFailedToShow",
                             "seenEarnedReward",     "seenRewardAdLoaded",   "seenRewardAdFailedToLoad",
                             "seenUserEarnedReward"};
constexpr int kCallbacks = 7;

std::atomic<int> g_arrived[kCallbacks];
int g_reported[kCallbacks];

void onCallback(vtr::HostCallback which) { ++g_arrived[static_cast<int>(which)]; }

class Watcher : public eng::Node {
 public:
  bool init() override {
    scheduleUpdate();
    auto* touch = eng::Input::get().addTouchListener(this);
    touch->onBegan = [](eng::Touch*) { return true; };
    touch->onEnded = [](eng::Touch*) { callStaticVoid("org/vantrelle/host/AppActivity", "popup1", "()V"); };
    auto* key = eng::Input::get().addKeyListener(this);
    key->onReleased = [](eng::KeyCode k) {
      if (k == eng::KeyCode::Back) callStaticVoid("com/sdk/pellora/Pellora", "hideBanner", "()V");
    };
    return true;
  }
  void update(float) override {
    callStaticVoid(kJvmTest, "frame", "()V");
    for (int i = 0; i < kCallbacks; ++i)
      for (int n = g_arrived[i].load(); g_reported[i] < n; ++g_reported[i])
        callStaticVoid(kJvmTest, kSeen[i], "()V");
  }
};

class TestApp : public eng::Application {
 public:
  void initGLContextAttrs() override { setGLContextAttrs({8, 8, 8, 8, 24, 8, 0}); }
  bool applicationDidFinishLaunching() override {
    eng::Store::get().setInt("launched", 1);
    eng::Store::get().flush();
    eng::Record::get().clear();
    callStaticVoid("com/sdk/pellora/Pellora", "bannerAdBottom", "()V");
    callStaticVoid("com/sdk/pellora/Pellora", "noSuchRequest", "()V");
    callStaticVoid("com/sdk/pellora/NoSuchBridge", "bannerAdBottom", "()V");
    callStaticVoid("com/sdk/pellora/Pellora", "bannerAdBottom", "(I)V");
    // Its exception must be cleared here: the next lookup and the return to
    // Java would otherwise meet it.
    callStaticVoid(kJvmTest, "throwing", "()V");
    const std::vector<std::string> expected = {
        "com/sdk/pellora/Pellora.bannerAdBottom", "com/sdk/pellora/Pellora.noSuchRequest missing",
        "com/sdk/pellora/NoSuchBridge.bannerAdBottom missing",
        "com/sdk/pellora/Pellora.bannerAdBottom missing", "org/vantrelle/host/JvmTest.throwing"};
    const std::vector<std::string> logs = {"java org/vantrelle/host/JvmTest.throwing threw"};
    if (eng::Record::get().details(eng::RecKind::Java) == expected &&
        eng::Record::get().details(eng::RecKind::Log) == logs)
      callStaticVoid(kJvmTest, "recordMatches", "()V");

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::createNode<Watcher>());
    eng::Director::get().runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { eng::Director::get().stopAnimation(); }
  void applicationWillEnterForeground() override { eng::Director::get().startAnimation(); }
};

std::unique_ptr<TestApp> g_app;

void startupHook() { g_app = std::make_unique<TestApp>(); }

// Runs when the JVM loads this library.
struct Install {
  Install() {
    eng::setStartupHook(&startupHook);
    vtr::setHostCallbackHook(&onCallback);
  }
} g_install;

}  // namespace

// The layer's singletons go away in no set order when the JVM exits, so the
// scenes are torn down first, while everything they use still exists.
extern "C" JNIEXPORT void JNICALL Java_org_vantrelle_host_JvmTest_tearDown(JNIEnv*, jclass) {
  eng::resetLayer();
  g_app.reset();
}
