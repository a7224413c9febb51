// The host entry points, called as the host would call them.
#include "engine/host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "tools/drivers/driver.h"

using namespace eng;

namespace {

// The tests drive the host entry points in the order a host would: start-up, launch, frames, then
// input and background changes. Start-up runs the installed hook, which builds a CountingApp, and
// launch calls back into that application. Its callbacks append a word to one shared list, so
// comparing the list checks both which callbacks ran and their order. The fixture clears the hook,
// the list and the layer around each test, since all of them are global.
std::vector<std::string> g_calls;

class CountingApp : public Application {
 public:
  void initGLContextAttrs() override {
    g_calls.push_back("gl");
    // The order is red, green, blue, alpha, depth, stencil, multisample; the launch test reads
    // these values back.
    setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
  }
  bool applicationDidFinishLaunching() override {
    g_calls.push_back("launch");
    Scene* s = Scene::create();
    TouchListener* t = Input::get().addTouchListener(s);
    t->onBegan = [](Touch* touch) {
      g_calls.push_back("began " + std::to_string(static_cast<int>(touch->location.x)));
      return true;
    };
    t->onEnded = [](Touch*) { g_calls.push_back("ended"); };
    KeyListener* k = Input::get().addKeyListener(s);
    k->onReleased = [](KeyCode c) {
      if (c == KeyCode::Back) g_calls.push_back("back");
    };
    Director::get().runWithScene(s);
    return true;
  }
  void applicationDidEnterBackground() override {
    g_calls.push_back("background");
    Director::get().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    g_calls.push_back("foreground");
    Director::get().startAnimation();
  }
};

std::unique_ptr<CountingApp> g_app;

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game installs its own hook when the library loads.
    setStartupHook(nullptr);
    resetLayer();
    g_calls.clear();
  }
  void TearDown() override {
    setStartupHook(nullptr);
    g_app.reset();
    // Undoes a stop left by a test that ended between background and foreground, so the next
    // test's frames still count.
    Director::get().startAnimation();
    resetLayer();
  }
};

}  // namespace

TEST_F(HostTest, WithoutAnApplicationLaunchDoesNothing) {
  // With the hook set to null, nothing builds an application, so launch has none to run and
  // returns false.
  host::startup();
  EXPECT_EQ(Application::instance(), nullptr);
  EXPECT_FALSE(host::launch());
  EXPECT_EQ(Director::get().runningScene(), nullptr);
}

TEST_F(HostTest, StartupHookMakesTheApplicationThatLaunchRuns) {
  setStartupHook([] { g_app = std::make_unique<CountingApp>(); });
  host::startup();
  ASSERT_NE(Application::instance(), nullptr);
  EXPECT_EQ(Application::instance(), g_app.get());
  // Start-up only constructs the application; its callbacks wait for launch.
  EXPECT_TRUE(g_calls.empty());

  EXPECT_TRUE(host::launch());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"gl", "launch"}));
  const GLContextAttrs& gl = Application::instance()->glContextAttrs();
  EXPECT_EQ(gl.red + gl.green + gl.blue + gl.alpha, 32);
  EXPECT_EQ(gl.depth, 24);
  EXPECT_EQ(gl.stencil, 8);
  EXPECT_EQ(gl.multisample, 0);
  EXPECT_NE(Director::get().runningScene(), nullptr);

  // A second start-up replaces the application.
  CountingApp* first = g_app.get();
  // The hook builds the new application before the assignment destroys the old one. The two
  // addresses therefore differ, and the old one's destruction must leave the instance pointing at
  // the new one.
  host::startup();
  EXPECT_NE(Application::instance(), first);
  EXPECT_EQ(Application::instance(), g_app.get());
}

TEST_F(HostTest, FramesTouchesKeysAndBackground) {
  setStartupHook([] { g_app = std::make_unique<CountingApp>(); });
  host::startup();
  host::launch();
  g_calls.clear();

  host::frame();
  EXPECT_EQ(Director::get().frames(), 1u);
  host::touchBegan(0, 200, 300);
  host::touchEnded(0, 200, 300);
  host::backKey();
  EXPECT_TRUE(g_calls.empty());  // delivered with the next frame
  host::frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"began 200", "ended", "back"}));

  g_calls.clear();
  host::background();
  host::frame();
  host::frame();
  // One frame ran before the input and one delivered it; the two calls made in the background add
  // none, so the count stays at 2.
  EXPECT_EQ(Director::get().frames(), 2u);
  host::foreground();
  host::frame();
  EXPECT_EQ(Director::get().frames(), 3u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"background", "foreground"}));
}
