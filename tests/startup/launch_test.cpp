// Launch, first-run progress and the title screen, driven as a device would.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "startup/AppDelegate.h"
#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/store.h"
#include "shell/bridge.h"
#include "shell/hero_skeletons.h"
#include "shell/level_scene.h"
#include "tests/common/temp_dir.h"

using namespace eng;

namespace {

// Boots the whole game on a store file of its own, then reads the store, the globals, the running
// scene and the record of events to see what the launch did. Because boot() reuses the same file,
// a second call within a test stands for a later launch that finds what the first one left. Timing
// tests rely on the title taking no input during its first second, so they advance past 1.0 s
// before tapping. TearDown takes the scene down and closes the store before its file is removed.
struct LaunchTest : ::testing::Test {
  Driver drv;
  testtmp::TempDir dir{"vtr-launch"};
  // Declared after dir because members are initialised in order and this one asks dir for a path.
  std::string store = dir.file("store.db");
  void boot() {
    vtr::BootOptions o;
    o.store = store;
    vtr::bootGame(drv, o);
  }
  void TearDown() override {
    resetLayer();
    // Closed before the removal, so the file is not deleted while the store still has it open.
    Store::get().close();
    std::remove(store.c_str());
  }
  int count(RecKind k, const std::string& detail) {
    int n = 0;
    // Whole details are compared, so a line with anything more in it does not count.
    for (auto& d : drv.record().details(k)) n += d == detail;
    return n;
  }
  void tapPicture(const std::string& file) {
    Node* n = drv.findByPicture(file);
    // A fatal assertion in a helper leaves only the helper: the test goes on without the tap, with
    // the failure noted.
    ASSERT_NE(n, nullptr) << file;
    Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
  }
};

TEST_F(LaunchTest, FreshInstallWritesTheFirstRunProgress) {
  boot();
  Store& st = Store::get();
  EXPECT_TRUE(st.getBool("isFirst"));
  EXPECT_EQ(st.getInt("Coin"), 500);
  EXPECT_EQ(st.getInt("StoryModeLevelDone"), 1);
  EXPECT_EQ(st.getInt("Open_Level"), 60);
  EXPECT_EQ(st.getInt("Level_Complete_0"), 1);
  // has() tells a key that was written from one that is absent, which getInt() alone may not show
  // when the value is 0.
  EXPECT_TRUE(st.has("Level_Complete_2"));
  EXPECT_TRUE(st.has("Level_Complete_60"));
  EXPECT_FALSE(st.has("Level_Complete_1"));
  // Taken from Open_Level, which the first run has just set to 60.
  EXPECT_EQ(vtr::current_level, 60);
  EXPECT_FLOAT_EQ(vtr::IPHONESCALE, 0.8f);
  EXPECT_EQ(vtr::i5Width, 88);
  EXPECT_FLOAT_EQ(Audio::get().musicVolume(), 0.2f);
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
  // The entry reads class, transition and its seconds. The first scene comes with no transition.
  EXPECT_EQ(drv.record().details(RecKind::Scene).front(), "VTR_MainScreen none 0.000");
  // The banner is asked for at launch and again by the title.
  EXPECT_EQ(count(RecKind::Java, "com/sdk/pellora/Pellora.bannerAdBottom"), 2);
  const GLContextAttrs& gl = vtr::appDelegate()->glContextAttrs();
  // Checks the total over the four channels, not how the 32 bits are split among them.
  EXPECT_EQ(gl.red + gl.green + gl.blue + gl.alpha, 32);
  EXPECT_EQ(gl.depth, 24);
  EXPECT_EQ(gl.stencil, 8);
  EXPECT_EQ(Director::get().viewName(), "vantrelle");
  EXPECT_FALSE(Director::get().displayStats());
  EXPECT_DOUBLE_EQ(Director::get().animationInterval(), 1.0 / 60);
  EXPECT_EQ(Director::get().designResolution(), Size(768, 1024));
}

// The first-run progress is one flush and "isFirst" the flush after it.
TEST_F(LaunchTest, TheFirstRunWriteFlushesTheProgressThenIsFirstAlone) {
  boot();
  // Collects the writes and flushes in the order they happened, so the test sees not just what was
  // stored but what was on disk first.
  std::vector<std::string> road;
  for (const RecEvent& e : drv.record().events()) {
    if (e.kind == RecKind::Flush) road.push_back("flush");
    if (e.kind == RecKind::Store)
      road.push_back(e.detail.rfind("isFirst", 0) == 0 ? std::string(e.detail) : std::string("progress"));
  }
  // Collapse the run of progress values into one step.
  road.erase(std::unique(road.begin(), road.end(),
                         [](const std::string& a, const std::string& b) { return a == b && a == "progress"; }),
             road.end());
  // The flag goes out after the progress is flushed. Reversed, a launch cut short between the two
  // would leave "isFirst" set with no progress, and the next launch would skip the defaults.
  EXPECT_EQ(road, (std::vector<std::string>{"progress", "flush", "isFirst true", "flush"}));
}

TEST_F(LaunchTest, ALaterLaunchKeepsWhatPlayWrote) {
  boot();
  // Both values differ from the defaults of 500 and 60, so a second launch that wrote the defaults
  // again would be noticed.
  Store::get().setInt("Coin", 730);
  Store::get().setInt("Open_Level", 7);
  Store::get().flush();
  boot();
  EXPECT_EQ(Store::get().getInt("Coin"), 730);
  EXPECT_EQ(vtr::current_level, 7);
}

TEST_F(LaunchTest, AStoreWithIsFirstButNoOpenLevelGivesLevelZero) {
  Store::get().open(store);
  // With the flag already stored the launch takes this for a later run and writes no defaults.
  // That is why Coin stays absent and the level is 0, not 60.
  Store::get().setBool("isFirst", true);
  Store::get().flush();
  // Closed so that boot() opens the file afresh and reads what was flushed to it.
  Store::get().close();
  boot();
  EXPECT_EQ(vtr::current_level, 0);
  EXPECT_FALSE(Store::get().has("Coin"));
}

TEST_F(LaunchTest, AKillDuringTheFirstRunWriteLeadsToAFullWriteNextTime) {
  // How long a whole first-run write takes here, to spread the kills over it.
  auto t0 = std::chrono::steady_clock::now();
  // This timed run covers opening, writing and closing, which is the stretch the kills have to
  // cover.
  Store::get().open(store);
  vtr::writeFirstRunDefaults();
  Store::get().close();
  auto span =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
  for (int i = 0; i < 24; ++i) {
    // Without the old file each round begins as a new install. Otherwise the child would find the
    // flag of the round before and write nothing.
    std::remove(store.c_str());
    pid_t pid = fork();
    if (pid == 0) {
      Store::get().open(store);
      vtr::writeFirstRunDefaults();
      // _exit ends the child at once, without running the destructors and exit handlers it
      // inherited from the test process.
      _exit(0);
    }
    // The wait grows in steps of a twentieth of the span: 0 for the first round, the whole span at
    // i = 20 and 1.15 spans at i = 23. The kills so fall before, during and after the write.
    usleep(static_cast<useconds_t>(span * i / 20));
    kill(pid, SIGKILL);
    // Waits until the child is gone, so it can't be writing to the file while the boot below reads
    // it.
    waitpid(pid, nullptr, 0);
    boot();
    Store& st = Store::get();
    // Wherever the child stopped, the launch must end with the full set: it either finds
    // everything written or writes everything itself.
    EXPECT_TRUE(st.getBool("isFirst")) << "kill " << i;
    EXPECT_EQ(st.getInt("Coin"), 500) << "kill " << i;
    EXPECT_EQ(st.getInt("Open_Level"), 60) << "kill " << i;
    EXPECT_EQ(st.getInt("StoryModeLevelDone"), 1) << "kill " << i;
    EXPECT_EQ(vtr::current_level, 60) << "kill " << i;
    resetLayer();
    // The next child inherits this process's state, so the store must be closed before the next
    // fork.
    Store::get().close();
  }
}

TEST_F(LaunchTest, NothingAnswersInTheTitlesFirstSecond) {
  boot();
  drv.advance(0.5);
  tapPicture("VTR_MS_Play.png");
  drv.backKey();
  // Long enough that a tap or key press put aside while input was off would show up once it comes
  // on at 1.0 s.
  drv.advance(3);
  EXPECT_EQ(count(RecKind::Play, "button_press.mp3 #1"), 0);
  EXPECT_EQ(drv.record().details(RecKind::Java).size(), 2u);  // the two banner requests only
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
}

TEST_F(LaunchTest, TwoQuickPlayTapsStartOneFadeUp) {
  boot();
  drv.advance(1.2);
  tapPicture("VTR_MS_Play.png");
  // The second tap comes while the button is still animating from the first, and so is refused.
  drv.advance(0.1);
  tapPicture("VTR_MS_Play.png");
  drv.advance(4);
  auto scenes = drv.record().details(RecKind::Scene);
  // The title from the launch and one level screen. The assertion is fatal because the next line
  // reads the second entry.
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1], "Level_Screen fadeup 1.000");
  // The fade-up starts 1.18 s after the tap.
  for (auto& e : drv.record().events()) {
    if (e.kind == RecKind::Scene && e.detail.rfind("Level_Screen", 0) == 0) {
      // The tap comes at 1.2 s and one frame passes before it counts, so the scene is due at about
      // 2.397 s. The tolerance of 0.02 is slightly more than one frame.
      EXPECT_NEAR(e.time, 1.2 + 1.0 / 60 + 1.18, 0.02);
    }
  }
}

TEST_F(LaunchTest, BackTwiceWithinThreeSecondsAsksForOnePopUp) {
  boot();
  drv.advance(1.2);
  // The presses fall at about 1.2, 2.2 and 4.7 s. The first guards until 4.2, so the second is
  // dropped and the third is answered. If the dropped press renewed the guard, to 5.2, the third
  // would be lost too.
  drv.backKey();
  drv.advance(1.0);
  drv.backKey();
  drv.advance(2.5);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(count(RecKind::Java, "org/vantrelle/host/AppActivity.popup1"), 2);
}

TEST_F(LaunchTest, ABusyButtonLetsTheTapThroughToTheNextOne) {
  boot();
  drv.advance(1.2);
  Node* play = drv.findByPicture("VTR_MS_Play.png");
  Node* more = drv.findByPicture("VTR_MS_More_Games.png");
  ASSERT_TRUE(play && more);
  // A point in both boxes (the placeholder pictures are 100 x 100 and the
  // buttons 110 units apart, so grow the play button's box to overlap).
  play->setContentSize(Size(100, 400));
  Vec2 p = drv.screenCentre(more);
  drv.tap(p.x, p.y);
  drv.advance(0.05);
  // A button counts as busy while it runs actions, so a plain delay is enough to make it refuse
  // taps for 5 s.
  play->runAction(delay(5));  // play busy
  drv.tap(p.x, p.y);
  drv.advance(0.5);
  // The count covers both taps at the shared point.
  EXPECT_EQ(count(RecKind::Java, "com/sdk/pellora/Pellora.moreApps"), 1);
}

TEST_F(LaunchTest, BackgroundStopsTimersAndForegroundGoesOn) {
  boot();
  drv.advance(0.5);
  host::background();
  // Ten seconds would be far more than the timer needs if background time counted.
  drv.advance(10);
  EXPECT_FALSE(Input::get().isEnabled());  // Touch_Enable at 1.0 s has not run
  host::foreground();
  // 0.5 s before and 0.6 s after make 1.1 s of active time, just past the 1.0 s at which input
  // comes on.
  drv.advance(0.6);
  EXPECT_TRUE(Input::get().isEnabled());
}

TEST_F(LaunchTest, AnEffectPlaysOnInTheBackground) {
  boot();
  drv.advance(0.5);
  const uint32_t id = Audio::get().playEffect("Ch_Walk.mp3", true);
  // Cleared after the effect starts, so the stop lists checked at the end hold only what happened
  // from going to the background onward.
  drv.record().clear();
  host::background();
  drv.advance(10);
  // False both for an effect that is paused and for one that has left the playing list, so either
  // would fail the test.
  auto sounding = [&] {
    for (const Audio::Effect& e : Audio::get().playing())
      if (e.id == id) return !e.paused;
    return false;
  };
  EXPECT_TRUE(sounding()) << "in the background";
  host::foreground();
  drv.advance(0.5);
  EXPECT_TRUE(sounding()) << "back in the foreground";
  EXPECT_TRUE(drv.record().details(RecKind::Stop).empty());
  EXPECT_TRUE(drv.record().details(RecKind::StopAll).empty());
}

TEST_F(LaunchTest, ALaunchInALivingProcessKeepsTheViewAndTheHeroSkeletons) {
  vtr::BootOptions o;
  o.store = store;
  o.assets = std::string(VTR_FIXTURES) + "/hero";
  vtr::bootGame(drv, o);
  // Both must hold real data first, or the later comparison would pass on two empty objects and
  // prove little.
  ASSERT_FALSE(vtr::Charactr1.at("Princess")->empty());
  ASSERT_FALSE(vtr::Charactr2.at("New_Prince_R")->empty());
  // Addresses are kept and not contents, because the second launch must keep the same objects and
  // not load equal ones.
  const void* princess = vtr::Charactr1.at("Princess").get();
  const void* prince = vtr::Charactr2.at("New_Prince_R").get();
  // A reload would now find no skeleton files and keep empty data.
  o.assets = std::string(VTR_FIXTURES) + "/img";
  vtr::bootGame(drv, o);
  EXPECT_EQ(vtr::Charactr1.at("Princess").get(), princess);
  EXPECT_EQ(vtr::Charactr2.at("New_Prince_R").get(), prince);
}

TEST_F(LaunchTest, ASecondStartUpReplacesTheApplicationByDestroyingTheOldOneFirst) {
  boot();
  ASSERT_EQ(Application::alive(), 1);
  // Starts the highest count afresh from here, so that it tells only about the start-up below.
  Application::resetMostAlive();
  host::startup();
  // Never two at once: the old one was gone before the new one was made.
  EXPECT_EQ(Application::mostAlive(), 1);
  EXPECT_EQ(Application::alive(), 1);
  EXPECT_NE(vtr::appDelegate(), nullptr);
  EXPECT_EQ(Application::instance(), vtr::appDelegate());
}

TEST_F(LaunchTest, ALaunchReusesTheViewItFinds) {
  boot();
  // The host made its own view before this launch; launch keeps it.
  Director::get().setView("host view");
  ASSERT_TRUE(host::launch());
  // A launch that made its own view would have named it "vantrelle", as the boot above does.
  EXPECT_EQ(Director::get().viewName(), "host view");
}

// A scene class its world's table lacks would build with no row: the launch
// names it and shows nothing.
TEST_F(LaunchTest, AppDelegateRefusesToLaunchWithASceneItsWorldTableLacks) {
  boot();
  EXPECT_TRUE(vtr::sceneRowGaps().empty());
  resetLayer();
  // The predicate says which rows stay, so this drops the single row for River_3_1. The rows as
  // they were come back in kept.
  vtr::WorldRows kept = vtr::swapWorldRows("river", [](const std::string& cls) { return cls != "River_3_1"; });
  EXPECT_EQ(vtr::sceneRowGaps(), std::vector<std::string>{"River_3_1: no row in the river table"});
  host::startup();
  EXPECT_FALSE(host::launch(store));
  // The log line repeats the gap text from above behind a prefix, once for one failed launch.
  EXPECT_EQ(count(RecKind::Log, "vantrelle scene table: River_3_1: no row in the river table"), 1);
  EXPECT_EQ(Director::get().runningScene(), nullptr);
  // The table outlives this test, so the full rows are put back. The launch that follows shows
  // that a refusal leaves nothing behind to block the next try.
  vtr::swapWorldRows("river", kept);
  EXPECT_TRUE(host::launch(store));
  EXPECT_EQ(Director::get().runningScene()->className(), "VTR_MainScreen");
}

}  // namespace
