// The level-complete screen, driven as a device would: a level ends, the
// progress is recorded, and the player goes on, replays or claims a video.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "app/jni_callbacks.h"
#include "app/level_table.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/particle.h"
#include "engine/store.h"
#include "screens/Level_Complete_View.h"
#include "shell/bridge.h"
#include "shell/game_layer.h"
#include "shell/helpers.h"
#include "shell/scene_change.h"

using namespace eng;
using vtr::HostCallback;

namespace {

// Where an eased move ends, to well under a pixel.
void expectNear(Vec2 got, Vec2 want) {
  // The tolerance is absolute, 0.01 on each axis, so a coordinate of 1565 is held as tightly as
  // one of 95.
  EXPECT_NEAR(got.x, want.x, 0.01);
  EXPECT_NEAR(got.y, want.y, 0.01);
}

std::map<std::string, int> g_starts;

// Stands in for a level's first scene: writes the chain state as the first
// scene of a level does.
template <int Level>
class FirstScene : public vtr::GameLayer {
 public:
  // The scene takes its name from the level table, the same string that keys g_starts, so the
  // recorded change and the count can be looked up with one name.
  static Scene* createScene() { return Scene::createWith<FirstScene>(vtr::sceneAt(Level, 1).c_str()); }
  bool init() override {
    // This overwrites the chain state that finishLevel() left. Going on from level 3, for example,
    // FirstScene<4> sets _CurrentStoryLevel to 4 and puts the story part back to 1.
    vtr::isTotalSubLevel = vtr::chainLength(Level);
    vtr::_whichSubPalace = 1;
    vtr::_CurrentStoryLevel = Level;
    vtr::_whichStoryPart = 1;
    vtr::isLevelTemp = 1;
    ++g_starts[vtr::sceneAt(Level, 1)];
    return true;
  }
};

// Stood in for the worlds' first scenes while a test runs, and given back
// when it ends.
struct StandIns {
  // These are the targets of the leaving tests: level 4 follows 3, level 10 is replayed, level 11
  // follows 10, and level 50 both follows 49 and is replayed. Each name must be the one
  // sceneAt(Level, 1) gives, or g_starts would count under a different key than the tests read.
  const std::pair<const char*, vtr::SceneFactory> kScenes[4] = {
      {"MarketView_5_castle_window", &FirstScene<4>::createScene},
      {"MarketView_21_Cat", &FirstScene<10>::createScene},
      {"River_1_1", &FirstScene<11>::createScene},
      {"Road_10_1", &FirstScene<50>::createScene}};
  // Holds the factories that swapScene() handed back, at the same index as their names in kScenes,
  // so the destructor can return each one to its own name.
  vtr::SceneFactory old[4] = {};
  StandIns() {
    for (int i = 0; i < 4; ++i) old[i] = vtr::swapScene(kScenes[i].first, kScenes[i].second);
  }
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;
  ~StandIns() {
    for (int i = 0; i < 4; ++i) vtr::swapScene(kScenes[i].first, old[i]);
  }
};

// Makes a fresh directory for each fixture, so tests don't see each other's progress. mkdtemp
// writes the final name into its argument, which is why the template is a local array and not a
// string literal.
std::string tempStore() {
  char tmpl[] = "/tmp/vtr-results-XXXXXX";
  return std::string(mkdtemp(tmpl)) + "/store.db";
}

struct LevelCompleteTest : ::testing::Test {
  Driver drv;
  // The path is fixed for the life of the fixture. Every boot() opens it again, which is how
  // values written before a relaunch are still there after it.
  std::string store = tempStore();
  // Director time just after the level-complete screen came in. at(), changeAt() and the expected
  // times in the tests all count from here.
  double t0 = 0;

  // Held by pointer so that SetUp and TearDown decide when the swap happens, not the fixture's
  // construction and destruction.
  std::unique_ptr<StandIns> standIns;

  void SetUp() override {
    standIns = std::make_unique<StandIns>();
    boot();
  }
  void TearDown() override {
    resetLayer();
    standIns.reset();
    Store::get().close();
    std::remove(store.c_str());
    rmdir(store.substr(0, store.rfind('/')).c_str());
  }
  void boot() {
    g_starts.clear();
    vtr::BootOptions o;
    o.store = store;
    vtr::bootGame(drv, o);
  }
  // Launches again with these values stored.
  void relaunchWith(const std::map<std::string, int>& values) {
    // The values are flushed before the store closes, so the boot on the same path can read them.
    // A plain setInt in a running game would not exercise what is loaded at launch.
    for (const auto& [k, v] : values) Store::get().setInt(k, v);
    Store::get().flush();
    resetLayer();
    Store::get().close();
    boot();
  }
  // The last scene of `level` ends: the chain state is the level's.
  void finishLevel(int level) {
    vtr::_CurrentStoryLevel = level;
    // A story part equal to the chain length means the level stands at its last scene.
    vtr::_whichStoryPart = vtr::chainLength(level);
    vtr::isTotalSubLevel = vtr::chainLength(level);
    // Cleared before the change, so count() and plays() include what the screen does while it is
    // being set up, such as the interstitial request.
    drv.record().clear();
    ASSERT_TRUE(
        vtr::changeScene(nullptr, &vtr::Level_Complete_View::createScene, Transition::CrossFade, 0.5));
    // One frame lets the change take effect. t0 is read after it, which puts the screen's own
    // entry at or before t0 and keeps it out of changeAt() and scenesSinceStart().
    drv.advanceFrames(1);
    ASSERT_EQ(drv.scene()->className(), "Level_Complete_View");
    t0 = Director::get().time();
  }
  // Advances to a moment measured from t0, not by a duration, so frames used up by a tap don't add
  // up to a drift. The 0.5 rounds to the nearest frame: at(1.0) straight after finishLevel() gives
  // 60.5, hence 60 frames. The moment must not lie in the past, as a negative count has no
  // uint64_t value.
  void at(double s) {
    drv.advanceFrames(static_cast<uint64_t>((t0 + s - Director::get().time()) * 60 + 0.5));
  }

  // Returns the time of the first matching change after the start, or -1 if there is none. The
  // line must match in full: scene name, transition and duration with three decimals.
  double changeAt(const std::string& line) {
    for (const auto& e : drv.record().events())
      if (e.kind == RecKind::Scene && e.detail == line && e.time > t0 + 1e-9) return e.time - t0;
    return -1;
  }
  int scenesSinceStart() {
    int n = 0;
    for (const auto& e : drv.record().events()) n += e.kind == RecKind::Scene && e.time > t0 + 1e-9;
    return n;
  }
  // Compares the whole detail, unlike plays(), which matches only its beginning.
  int count(RecKind k, const std::string& detail) {
    int n = 0;
    for (const auto& d : drv.record().details(k)) n += d == detail;
    return n;
  }
  int plays(const std::string& file) {
    int n = 0;
    // The detail goes on after the file name, so only the prefix is compared. The added space
    // keeps a longer file name from matching.
    for (const auto& d : drv.record().details(RecKind::Play)) n += d.rfind(file + " ", 0) == 0;
    return n;
  }
  // Finds the coin count by its font size of 30. With no such label, or more than one, it returns
  // "?", which can't equal an expected number.
  std::string coinLabel() {
    auto v = drv.findAll([](Node* n) {
      auto* l = dynamic_cast<Label*>(n);
      return l && l->fontSize() == 30;
    });
    return v.size() == 1 ? v[0]->displayText() : "?";
  }
  // Gives nullptr unless exactly one node carries this picture name, so callers check the pointer
  // before using it.
  ParticleSystem* coins() {
    auto v = drv.findAll([](Node* n) { return n->pictureName() == "CoinFollower.plist"; });
    return v.size() == 1 ? dynamic_cast<ParticleSystem*>(v[0]) : nullptr;
  }
  void tapButton(int tag) {
    // Tag and type must both match, and the next line insists on a single hit, so the tap can't
    // land on some other node.
    auto v = drv.findAll([&](Node* n) { return n->tag() == tag && dynamic_cast<Button*>(n); });
    ASSERT_EQ(v.size(), 1u) << tag;
    // The layer is scaled, so a node's own position isn't where it appears. The claim button at y
    // 289 is drawn at 512 + (289 - 512) * 0.8 = 333.6.
    Vec2 p = drv.screenCentre(v[0]);
    drv.tap(p.x, p.y);
  }
  Button* claim() {
    auto v = drv.findAll([](Node* n) { return n->tag() == 1 && dynamic_cast<Button*>(n); });
    return v.size() == 1 ? static_cast<Button*>(v[0]) : nullptr;
  }
  // Taps the claim button at 1.0 s; the video is asked for at 2.0 s.
  void askForVideo() {
    at(1.0);
    tapButton(1);
    // The tap acts one frame after 1.0 s and the request follows a second later, at about 2.017 s,
    // so 2.1 s is just past it.
    at(2.1);
    ASSERT_EQ(count(RecKind::Java, "com/sdk/pellora/Pellora.RewardVideoAD"), 1);
  }
};

TEST_F(LevelCompleteTest, PaysFiftyCoinsShownWhenTheCoinsLandAndAsksForAnInterstitial) {
  Store::get().setInt("Coin", 100);
  finishLevel(3);
  EXPECT_EQ(coinLabel(), "100");
  // The store is credited at once, while the label keeps the old count until the coins land. The
  // checks at 1.55 and 1.65 s close in on that moment.
  EXPECT_EQ(Store::get().getInt("Coin"), 150);
  EXPECT_EQ(count(RecKind::Java, "com/sdk/pellora/Pellora.interstitialAd"), 1);
  at(1.55);
  EXPECT_EQ(coinLabel(), "100");
  at(1.65);
  EXPECT_EQ(coinLabel(), "150");
  at(2.3);
  ASSERT_NE(coins(), nullptr);
  EXPECT_FALSE(coins()->isActive());
  EXPECT_NEAR(coins()->position().x, 600, 0.01);
  EXPECT_NEAR(coins()->position().y, 975 + 88, 0.01);
}

TEST_F(LevelCompleteTest, CoinsNearTheLimitSaturateInsteadOfWrapping) {
  // Adding 50 here would pass INT_MAX by 40, so the sum has to be capped before it is stored.
  Store::get().setInt("Coin", INT_MAX - 10);
  finishLevel(3);
  EXPECT_EQ(Store::get().getInt("Coin"), INT_MAX);
  at(1.7);
  EXPECT_EQ(coinLabel(), std::to_string(INT_MAX));
}

// The replay and next buttons slide in from either side, the claim button
// and the win text grow; where they all end.
TEST_F(LevelCompleteTest, ButtonsEndWhereTheyComeIn) {
  finishLevel(3);
  auto button = [&](int tag) {
    auto v = drv.findAll([&](Node* n) { return n->tag() == tag && dynamic_cast<Button*>(n); });
    return v.size() == 1 ? v.front() : nullptr;
  };
  Node* win = drv.findByPicture("LCS_Win_Text_Image.png");
  ASSERT_NE(win, nullptr);
  for (int tag : {1, 2, 3}) ASSERT_NE(button(tag), nullptr) << tag;
  // At 0.1 s nothing has moved yet, so these are the starting points: the replay button 1404 units
  // left of its final place, the next button 1000 units right of it.
  at(0.1);
  expectNear(button(2)->position(), Vec2(-1202, 108));
  expectNear(button(3)->position(), Vec2(1565, 108));
  EXPECT_FLOAT_EQ(button(1)->scaleX(), 0);
  EXPECT_FLOAT_EQ(win->scaleX(), 0);
  at(0.8);
  expectNear(button(2)->position(), Vec2(202, 108));
  expectNear(button(3)->position(), Vec2(565, 108));
  expectNear(button(1)->position(), Vec2(385, 289));
  // The layer stands 0.8 high about the middle of the screen.
  EXPECT_NEAR(drv.screenCentre(button(1)).y, 512 + (289 - 512) * 0.8, 0.01);
  EXPECT_FLOAT_EQ(button(1)->scaleX(), 1);
  EXPECT_FLOAT_EQ(button(1)->scaleY(), 1);
  expectNear(win->position(), Vec2(384, 585 + 88));
  EXPECT_FLOAT_EQ(win->scaleX(), 1);
  EXPECT_FLOAT_EQ(win->scaleY(), 1);
  // With no action left running, the positions above are final and not just passed through.
  for (int tag : {1, 2, 3}) EXPECT_FALSE(button(tag)->isRunningActions()) << tag;
  // Two entry sounds: the win text's and the claim button's.
  EXPECT_EQ(plays("Button_Scale.mp3"), 2);
}

TEST_F(LevelCompleteTest, ItsSetUpSilencesWhatWasPlaying) {
  Audio::get().playEffect("Ch_Walk.mp3", true);
  // Without this check, the test would also pass if the effect had never started.
  ASSERT_TRUE(Audio::get().isPlayingFile("Ch_Walk.mp3"));
  finishLevel(3);
  EXPECT_FALSE(Audio::get().isPlayingFile("Ch_Walk.mp3"));
}

TEST_F(LevelCompleteTest, TheRaysTurnOnceEverySixSecondsBehindTheCoinPlate) {
  finishLevel(3);
  Node* rays = drv.findByPicture("LCS_Win_Back_Rays.png");
  ASSERT_NE(rays, nullptr);
  expectNear(rays->position(), Vec2(384, 552 + 88));
  at(3.0);
  // Half of a six-second turn is 180 degrees. One frame turns the rays by 360 / (6 * 60) = 1
  // degree, so the tolerance of 2 allows for about two frames.
  EXPECT_NEAR(std::fmod(rays->rotation(), 360.0f), 180, 2);
  at(6.0);
  EXPECT_NEAR(std::fmod(rays->rotation(), 360.0f), 0, 2);
  Node* plate = drv.findByPicture("GO_Coin.png");
  ASSERT_NE(plate, nullptr);
  expectNear(plate->position(), Vec2(630, 975 + 88));
  EXPECT_FLOAT_EQ(plate->scaleX(), 1.6f);
  EXPECT_FLOAT_EQ(plate->scaleY(), 1.4f);
  Node* plus = drv.findByPicture("GO_Coin_Bar_Plus.png");
  ASSERT_NE(plus, nullptr);
  expectNear(plus->position(), Vec2(745, 973 + 88));
  EXPECT_FLOAT_EQ(plus->scaleX(), 1.4f);
  // The coins fly over everything else on the screen.
  std::vector<Node*> drawn = drv.scene()->drawList();
  ASSERT_NE(coins(), nullptr);
  // back() on an empty vector is undefined, so the list is checked first. The last node in it is
  // the one drawn on top.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), coins());
}

TEST_F(LevelCompleteTest, TheClaimButtonGrowsInAfterTheWinText) {
  finishLevel(3);
  // Collects the start times of the entry sound in recorded order: first the win text's, then the
  // claim button's.
  auto entries = [&] {
    std::vector<double> out;
    for (const auto& e : drv.record().events())
      if (e.kind == RecKind::Play && e.detail.rfind("Button_Scale.mp3 ", 0) == 0) out.push_back(e.time - t0);
    return out;
  };
  // Just before the button's start at 0.4 s, when the win text's sound has already played.
  at(0.38);
  EXPECT_FLOAT_EQ(claim()->scaleX(), 0);
  at(0.7);
  EXPECT_FLOAT_EQ(claim()->scaleX(), 1);
  const std::vector<double> got = entries();
  ASSERT_EQ(got.size(), 2u);
  // The tolerance is one and a half frames, 0.025 s, far less than the 0.2 s between the two
  // entries.
  EXPECT_NEAR(got[0], 0.2, 1.5 / 60);
  EXPECT_NEAR(got[1], 0.4, 1.5 / 60);
}

TEST_F(LevelCompleteTest, TheVideoRequestGreysAndPulsesTheClaimButton) {
  finishLevel(3);
  at(1.0);
  // Drops the sounds of the entry, so the counts below start with the tap.
  drv.record().clear();
  tapButton(1);
  at(1.9);
  EXPECT_EQ(claim()->color(), Color3(255, 255, 255));
  EXPECT_EQ(plays("button_press.mp3"), 1);
  // The pulse begins with the request, at 2.0 s plus the tap's frame. It lasts 0.6 s, so 0.3 s in
  // the scale is at its lowest, 0.9, and at 0.65 s it is back to 1.
  at(2.0 + 1.0 / 60 + 0.3);
  EXPECT_EQ(claim()->color(), Color3(100, 100, 100));
  EXPECT_NEAR(claim()->scaleX(), 0.9f, 0.02);
  // One press sound comes with the tap and a second with the request.
  EXPECT_EQ(plays("button_press.mp3"), 2);
  at(2.0 + 1.0 / 60 + 0.65);
  EXPECT_NEAR(claim()->scaleX(), 1.0f, 0.001);
}

struct Frontier {
  int openAtLaunch, level, openAfter;
};
void PrintTo(const Frontier& c, std::ostream* os) { *os << c.openAtLaunch << " " << c.level; }

struct LevelCompleteFrontier : LevelCompleteTest, ::testing::WithParamInterface<Frontier> {};

TEST_P(LevelCompleteFrontier, FinishingTheFrontierLevelOpensTheNextOne) {
  const Frontier& c = GetParam();
  // The open level is read at launch, so the case has to be stored before a boot. The assertion
  // after it confirms that the value arrived.
  relaunchWith({{"Open_Level", c.openAtLaunch}});
  ASSERT_EQ(vtr::current_level, c.openAtLaunch);
  finishLevel(c.level);
  EXPECT_EQ(Store::get().getInt("Open_Level"), c.openAfter);
  EXPECT_EQ(vtr::current_level, c.openAfter);
}

// The four cases fit the larger of the stored value and level + 1: 12 and 12 give 13, 12 and 13
// give 14, while replaying level 5 leaves 12 and finishing level 50 leaves 60. Progress is not
// lowered.
INSTANTIATE_TEST_SUITE_P(LevelComplete, LevelCompleteFrontier,
                         ::testing::Values(Frontier{12, 12, 13}, Frontier{12, 13, 14}, Frontier{12, 5, 12},
                                           Frontier{60, 50, 60}),
                         [](const ::testing::TestParamInfo<Frontier>& i) {
                           // The name is built from both numbers because several cases share the
                           // same open level and test names must differ.
                           return "Open" + std::to_string(i.param.openAtLaunch) + "Level" +
                                  std::to_string(i.param.level);
                         });

struct Story {
  int doneBefore, level, doneAfter;
};
void PrintTo(const Story& c, std::ostream* os) { *os << c.doneBefore << " " << c.level; }

struct LevelCompleteStory : LevelCompleteTest, ::testing::WithParamInterface<Story> {};

TEST_P(LevelCompleteStory, StoryProgressFollowsItsRule) {
  const Story& c = GetParam();
  relaunchWith({{"StoryModeLevelDone", c.doneBefore}});
  finishLevel(c.level);
  EXPECT_EQ(Store::get().getInt("StoryModeLevelDone"), c.doneAfter);
}

// In these cases a stored 1 moves to 2 whichever level ends, 1 or 14. From 2 on, the count rises
// by one only when the level equals the count plus 13: 2 with 15, 3 with 16, 37 with 50. Levels 14
// and 16 on either side leave 2 as it is.
INSTANTIATE_TEST_SUITE_P(LevelComplete, LevelCompleteStory,
                         ::testing::Values(Story{1, 1, 2}, Story{2, 1, 2}, Story{2, 15, 3}, Story{2, 14, 2},
                                           Story{2, 16, 2}, Story{3, 16, 4}, Story{1, 14, 2}, Story{37, 50, 38}),
                         [](const ::testing::TestParamInfo<Story>& i) {
                           return "Done" + std::to_string(i.param.doneBefore) + "Level" + std::to_string(i.param.level);
                         });

// The level that ended, the button tapped (3 goes on, 2 replays) and the scene expected to start.
struct Leave {
  int level, tag;
  const char* scene;
};
void PrintTo(const Leave& c, std::ostream* os) { *os << c.level << " " << c.scene; }

struct LevelCompleteLeave : LevelCompleteTest, ::testing::WithParamInterface<Leave> {};

TEST_P(LevelCompleteLeave, StartsItsSceneOneSecondAfterTheTap) {
  const Leave& c = GetParam();
  finishLevel(c.level);
  at(1.0);
  tapButton(c.tag);
  at(1.9);
  EXPECT_EQ(scenesSinceStart(), 0);
  at(2.1);
  // One second after the tap took effect, which is itself one frame after 1.0 s.
  EXPECT_NEAR(changeAt(std::string(c.scene) + " crossfade 0.500"), 2.0 + 1.0 / 60, 1e-6);
  EXPECT_EQ(g_starts[c.scene], 1);
  // Late enough for the 0.5 s fade to be over, so a further change set off by the new scene's
  // arrival would show up in the count.
  at(3.0);
  EXPECT_EQ(scenesSinceStart(), 1);
}

// Going on from 10 crosses from the MarketView scenes to the River ones, and 49 leads to the last
// level. The replay cases return to the first scene of the level just finished.
INSTANTIATE_TEST_SUITE_P(LevelComplete, LevelCompleteLeave,
                         ::testing::Values(Leave{3, 3, "MarketView_5_castle_window"}, Leave{10, 3, "River_1_1"},
                                           Leave{49, 3, "Road_10_1"}, Leave{10, 2, "MarketView_21_Cat"},
                                           Leave{50, 2, "Road_10_1"}),
                         [](const ::testing::TestParamInfo<Leave>& i) {
                           return std::string(i.param.tag == 3 ? "Next" : "Replay") + "AfterLevel" +
                                  std::to_string(i.param.level);
                         });

TEST_F(LevelCompleteTest, SecondButtonWithinTheSecondStartsNoSecondChange) {
  finishLevel(3);
  at(1.0);
  tapButton(3);
  at(1.3);
  tapButton(3);
  at(1.5);
  tapButton(2);
  // Had the later taps counted, their changes would have come at about 2.3 and 2.5 s. The first
  // change keeps its original time, so they don't push it back either.
  at(3.5);
  EXPECT_EQ(scenesSinceStart(), 1);
  EXPECT_NEAR(changeAt("MarketView_5_castle_window crossfade 0.500"), 2.0 + 1.0 / 60, 1e-6);
  EXPECT_EQ(g_starts["MarketView_5_castle_window"], 1);
}

TEST_F(LevelCompleteTest, AfterTheLastLevelNextStartsNothingAndNoRewardFollows) {
  finishLevel(50);
  at(1.0);
  tapButton(3);
  // Past 2.017 s, when a change would have started.
  at(2.5);
  EXPECT_EQ(scenesSinceStart(), 0);
  EXPECT_EQ(drv.scene()->className(), "Level_Complete_View");
  // Read after the level's own 50 coins were paid, so any difference later could come only from
  // the video.
  const int coinsBefore = Store::get().getInt("Coin");
  tapButton(1);
  // The second tap, at 2.5 s, sends its request at about 3.52 s. The request still goes out here,
  // but the reward that follows is not paid.
  at(3.6);
  EXPECT_EQ(count(RecKind::Java, "com/sdk/pellora/Pellora.RewardVideoAD"), 1);
  vtr::onHostCallback(HostCallback::EarnedReward);
  at(4.5);
  EXPECT_EQ(Store::get().getInt("Coin"), coinsBefore);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 0);
}

TEST_F(LevelCompleteTest, VideoClaimPaysTwoHundredCoinsOnce) {
  finishLevel(3);  // 500 + 50
  askForVideo();
  EXPECT_EQ(count(RecKind::Log, "vantrelle Berrel Reward Called.!!"), 1);
  EXPECT_FALSE(claim()->isEnabled());
  EXPECT_EQ(vtr::popup_status, 1);
  at(3.0);
  vtr::onHostCallback(HostCallback::RewardedAdOpened);
  vtr::onHostCallback(HostCallback::EarnedReward);
  // The close arrives before the next frame runs, so the poll sees both at once, and the close
  // must not cancel the reward.
  vtr::onHostCallback(HostCallback::RewardedAdClosed);
  at(3.1);
  EXPECT_EQ(Store::get().getInt("Coin"), 750);
  EXPECT_EQ(coinLabel(), "750");
  EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
  EXPECT_FALSE(vtr::isClickOnReward);
  EXPECT_EQ(vtr::popup_status, 1);
  // The coins show again on their way to the plate.
  at(3.6);
  ASSERT_NE(coins(), nullptr);
  EXPECT_TRUE(coins()->isVisible());
  EXPECT_TRUE(coins()->isActive());
  // Strictly between 385 and 661 means the coins are still on their way. By 4.2 s they have
  // reached 661 and are hidden.
  EXPECT_GT(coins()->position().x, 385);
  EXPECT_LT(coins()->position().x, 661);
  at(4.2);
  ASSERT_NE(coins(), nullptr);
  EXPECT_NEAR(coins()->position().x, 661, 0.01);
  EXPECT_NEAR(coins()->position().y, 975, 0.01);
  EXPECT_FALSE(coins()->isVisible());
  // Another payout on this screen pays nothing.
  vtr::onHostCallback(HostCallback::EarnedReward);
  // The payout cleared this flag. Setting it again makes the request look open, so the unchanged
  // 750 shows that the screen itself refuses to pay twice.
  vtr::isClickOnReward = true;
  at(5.0);
  EXPECT_EQ(Store::get().getInt("Coin"), 750);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
}

TEST_F(LevelCompleteTest, FailedVideoIsForgottenSoALaterRewardStillCounts) {
  finishLevel(3);
  askForVideo();
  vtr::onHostCallback(HostCallback::RewardAdFailedToLoad);
  // Read before any frame runs, so this is the value the callback left. The next poll turns it
  // back to 0, and the request stays open for the reward that follows.
  EXPECT_EQ(vtr::Reward_status, -1);
  at(2.3);
  EXPECT_EQ(vtr::Reward_status, 0);
  EXPECT_EQ(Store::get().getInt("Coin"), 550);
  vtr::onHostCallback(HostCallback::EarnedReward);
  at(2.5);
  EXPECT_EQ(Store::get().getInt("Coin"), 750);
}

struct LateFailure {
  const char* name;
  std::vector<HostCallback> callbacks;
};
void PrintTo(const LateFailure& c, std::ostream* os) { *os << c.name; }

// The failures to load reach this screen's own listener.
const LateFailure kLateFailures[] = {
    {"EarnedThenFailedToLoad", {HostCallback::EarnedReward, HostCallback::RewardAdFailedToLoad}},
    {"EarnedThroughTheSdkThenFailedToLoad", {HostCallback::UserEarnedReward, HostCallback::RewardAdFailedToLoad}},
    {"EarnedThenFailedToShow", {HostCallback::EarnedReward, HostCallback::RewardedAdFailedToShow}},
};

struct LevelCompleteLateFailure : LevelCompleteTest, ::testing::WithParamInterface<LateFailure> {};

TEST_P(LevelCompleteLateFailure, KeepsTheEarnedReward) {
  finishLevel(3);  // 500 + 50
  askForVideo();
  // Confirms that the callbacks reach this screen and not a listener left by another one.
  ASSERT_NE(dynamic_cast<vtr::Level_Complete_View*>(vtr::Pellora::registeredListener()), nullptr);
  for (HostCallback cb : GetParam().callbacks) vtr::onHostCallback(cb);
  // Checked before a frame runs: the failure must leave the 1 in place, as the poll pays by it in
  // the next step.
  EXPECT_EQ(vtr::Reward_status, 1);
  at(2.3);
  EXPECT_EQ(Store::get().getInt("Coin"), 750);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(LevelComplete, LevelCompleteLateFailure, ::testing::ValuesIn(kLateFailures),
                         [](const ::testing::TestParamInfo<LateFailure>& i) { return std::string(i.param.name); });

TEST_F(LevelCompleteTest, TheFailureResetNeverWipesARewardLandingAtTheSameMoment) {
  finishLevel(3);
  askForVideo();
  auto* screen = dynamic_cast<vtr::Level_Complete_View*>(vtr::Pellora::registeredListener());
  ASSERT_NE(screen, nullptr);
  // No request open, so a reward is kept, not paid: the poll only resets a failure.
  vtr::isClickOnReward = false;
  // The delay before the poll cycles through 0 to 255 steps, so each delay is tried about 195
  // times.
  constexpr int kRounds = 50000;
  // The main thread raises round to start a round, and the host raises done once its callback has
  // returned. Each is written by one thread only.
  std::atomic<int> round{0}, done{0};
  // Spins briefly before it gives the core away, so both sides run at once.
  auto awaitValue = [](const std::atomic<int>& v, int want) {
    for (int i = 0; v.load() < want; ++i)
      if (i > 2000) std::this_thread::yield();
  };
  std::thread host([&] {
    for (int r = 1; r <= kRounds; ++r) {
      awaitValue(round, r);
      vtr::onHostCallback(HostCallback::EarnedReward);
      done.store(r);
    }
  });
  int lost = 0;
  for (int r = 1; r <= kRounds; ++r) {
    // Must come before round is raised. Otherwise this write could land after the host's reward
    // and wipe it, and the test would blame the poll.
    vtr::Reward_status = -1;
    round.store(r);
    // Sweep the poll across the moment the reward lands.
    for (volatile int spin = r % 256; spin > 0; spin = spin - 1) {
    }
    // Called directly, with no frames running, so this is the only poll in the round. If it comes
    // first, it resets -1 to 0 and the reward then writes 1; if it comes second, it finds 1 and
    // leaves it. A reset that read -1 and wrote 0 in separate steps could overwrite a 1 that
    // landed in between.
    screen->checkVideoAdsShown1();
    // Waits until the host's callback has finished, so the status read next is the final one for
    // this round.
    awaitValue(done, r);
    lost += vtr::Reward_status != 1;
  }
  // Losses are only counted inside the loop, so the join is always reached. Destroying a thread
  // that was not joined would end the program.
  host.join();
  EXPECT_EQ(lost, 0) << "rewards wiped by the reset of a failure";
}

TEST_F(LevelCompleteTest, VideoClosedWithoutRewardPaysNothing) {
  finishLevel(3);
  askForVideo();
  vtr::onHostCallback(HostCallback::RewardedAdOpened);
  vtr::onHostCallback(HostCallback::RewardedAdClosed);
  at(4.0);
  // The poll leaves a 2 alone, unlike the -1 of a failure, and the request stays marked as open.
  EXPECT_EQ(vtr::Reward_status, 2);
  EXPECT_TRUE(vtr::isClickOnReward);
  EXPECT_EQ(Store::get().getInt("Coin"), 550);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 0);
}

TEST_F(LevelCompleteTest, RewardFromAnotherThreadReachesThePoll) {
  finishLevel(3);
  askForVideo();
  std::thread sdk([] { vtr::onHostCallback(HostCallback::UserEarnedReward); });
  // Joined before the next frames run, so the reward is surely in place when the poll looks.
  sdk.join();
  at(2.3);
  EXPECT_EQ(Store::get().getInt("Coin"), 750);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
}

TEST_F(LevelCompleteTest, BackKeyWorksFromOneSecond) {
  finishLevel(3);
  at(0.7);
  drv.backKey();
  at(0.9);
  // The early press is dropped, not saved up until the key starts to work.
  EXPECT_EQ(scenesSinceStart(), 0);
  at(1.2);
  drv.backKey();
  at(1.3);
  // The back key leaves on the next frame, without the one-second wait of the next and replay
  // buttons.
  EXPECT_NEAR(changeAt("Level_Screen crossfade 0.500"), 1.2 + 1.0 / 60, 1e-6);
}

TEST_F(LevelCompleteTest, GameOverBuiltLaterKeepsTheRegistrationAfterThisScreenGoes) {
  finishLevel(3);
  vtr::PelloraRewardListener* mine = vtr::Pellora::registeredListener();
  ASSERT_NE(mine, nullptr);
  at(1.0);
  // The new screen registers itself while this one is still fading out, so this one's end must not
  // clear a registration that is no longer its own.
  vtr::Game_Over();
  at(2.0);  // the fade is over and this screen destroyed
  ASSERT_EQ(drv.scene()->className(), "GameOver");
  EXPECT_NE(vtr::Pellora::registeredListener(), nullptr);
  // By now mine points to a destroyed screen, so it is only compared and must not be dereferenced.
  EXPECT_NE(vtr::Pellora::registeredListener(), mine);
}

}  // namespace
