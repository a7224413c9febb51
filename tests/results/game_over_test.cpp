// The game-over screen, driven as a device would: a level of two scenes
// fails in its second scene and the player waits, pays, watches or leaves.
#include <gtest/gtest.h>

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
#include "engine/java.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "screens/GameOver.h"
#include "shell/bridge.h"
#include "shell/game_layer.h"
#include "shell/helpers.h"
#include "shell/scene_change.h"

using namespace eng;
using vtr::HostCallback;

namespace {

// Where an eased move ends, to well under a pixel.
void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 0.01);
  EXPECT_NEAR(got.y, want.y, 0.01);
}

std::map<std::string, int> g_builds;

// Stands in for a world scene: writes the chain state as a scene of its
// place does and silences effects as its HUD panel would.
template <int Level, int Pos>
class ChainScene : public vtr::GameLayer {
 public:
  static Scene* createScene() { return Scene::createWith<ChainScene>(vtr::sceneAt(Level, Pos).c_str()); }
  bool init() override {
    if (Pos == 1) {
      vtr::isTotalSubLevel = vtr::chainLength(Level);
      vtr::_whichSubPalace = 1;
      vtr::_CurrentStoryLevel = Level;
      vtr::isLevelTemp = 1;
    }
    vtr::_whichStoryPart = Pos;
    Audio::get().stopAllEffects();
    ++g_builds[vtr::sceneAt(Level, Pos)];
    return true;
  }
};

// Level 3: MarketView_3_Pig, MarketView_4_drunkman, stood in for while a
// test runs and given back when it ends.
struct StandIns {
  vtr::SceneFactory pig = vtr::swapScene("MarketView_3_Pig", &ChainScene<3, 1>::createScene);
  vtr::SceneFactory drunk = vtr::swapScene("MarketView_4_drunkman", &ChainScene<3, 2>::createScene);
  StandIns() = default;
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;
  ~StandIns() {
    vtr::swapScene("MarketView_3_Pig", pig);
    vtr::swapScene("MarketView_4_drunkman", drunk);
  }
};

struct GameOverTest : ::testing::Test {
  Driver drv;
  double t0 = 0;
  std::unique_ptr<StandIns> standIns;

  void SetUp() override {
    standIns = std::make_unique<StandIns>();
    java::clearMissing();
    g_builds.clear();
    vtr::bootGame(drv);
  }
  void TearDown() override {
    java::clearMissing();
    resetLayer();
    standIns.reset();
  }

  void enterScene(const std::string& cls) {
    ASSERT_TRUE(vtr::changeSceneToClass(nullptr, cls, Transition::CrossFade, 0.5)) << cls;
    drv.advance(0.6);
  }
  // Plays level 3 into its second scene (scene 1's bar filled) and fails
  // there with `coins` in the store.
  void failInSecondScene(int coins) {
    Store::get().setInt("Coin", coins);
    Store::get().flush();
    enterScene("MarketView_3_Pig");
    ++vtr::_whichSubPalace;  // scene 1's right verdict
    enterScene("MarketView_4_drunkman");
    g_builds.clear();
    vtr::Game_Over();
    drv.advanceFrames(1);  // the fade to the game-over screen starts
    ASSERT_EQ(drv.scene()->className(), "GameOver");
    t0 = Director::get().time();
  }
  // Advances to `s` seconds after the game-over screen started.
  void at(double s) {
    drv.advanceFrames(static_cast<uint64_t>((t0 + s - Director::get().time()) * 60 + 0.5));
  }

  // Seconds after the start at which the record shows this change of screen; -1: never.
  double changeAt(const std::string& line) {
    for (const auto& e : drv.record().events())
      if (e.kind == RecKind::Scene && e.detail == line && e.time >= t0 - 1e-9) return e.time - t0;
    return -1;
  }
  int scenesSinceStart() {
    int n = 0;
    for (const auto& e : drv.record().events()) n += e.kind == RecKind::Scene && e.time > t0 + 1e-9;
    return n;
  }
  int plays(const std::string& file) {
    int n = 0;
    for (const auto& d : drv.record().details(RecKind::Play)) n += d.rfind(file + " ", 0) == 0;
    return n;
  }
  int javaCalls(const std::string& what) {
    int n = 0;
    for (const auto& d : drv.record().details(RecKind::Java)) n += d == what;
    return n;
  }
  Label* labelWith(float size) {
    auto v = drv.findAll(
        [&](Node* n) {
          auto* l = dynamic_cast<Label*>(n);
          return l && l->fontSize() == size;
        },
        screen());
    return v.empty() ? nullptr : static_cast<Label*>(v.front());
  }
  // The game-over screen, also while it fades out.
  Node* screen() const {
    Director& d = Director::get();
    return d.isTransitioning() && d.outgoingScene() && d.outgoingScene()->className() == "GameOver"
               ? d.outgoingScene()
               : d.runningScene();
  }
  Button* button(int tag) { return dynamic_cast<Button*>(drv.findByTag(tag, screen())); }
  void tapNode(Node* n) {
    ASSERT_NE(n, nullptr);
    Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
  }
};

TEST_F(GameOverTest, CountsDownFromFiveThenFadesToTheLevelSelect) {
  failInSecondScene(500);
  struct Step {
    double at;
    const char* digit;
    float ring;
  };
  const Step steps[] = {{0.95, "5", 100}, {1.0, "4", 80}, {2.0, "3", 60},
                        {3.0, "2", 40},   {4.0, "1", 20}, {4.95, "1", 20}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    at(s.at);
    ASSERT_NE(labelWith(200), nullptr);
    EXPECT_EQ(labelWith(200)->string(), s.digit);
    auto rings = drv.findAll([](Node* n) { return dynamic_cast<ProgressTimer*>(n) != nullptr; });
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<ProgressTimer*>(rings[0])->percentage(), s.ring);
  }
  EXPECT_EQ(changeAt("Level_Screen crossfade 1.000"), -1);
  at(5.0);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
  EXPECT_EQ(scenesSinceStart(), 1);
  // It stops at 0 while the screen fades out.
  at(5.95);
  ASSERT_NE(labelWith(200), nullptr);
  EXPECT_EQ(labelWith(200)->string(), "0");
  at(7.0);
  EXPECT_EQ(scenesSinceStart(), 1);
  // The title widened with its entry sound on the way.
  EXPECT_EQ(plays("Button_Scale.mp3"), 1);
}

// The two resume buttons slide in from either side, the title widens and
// the two texts pop in; where they all end.
TEST_F(GameOverTest, ButtonsAndTextsEndWhereTheyComeIn) {
  failInSecondScene(500);
  auto text = [&](const char* t) {
    auto v = drv.findAll([&](Node* n) { return n->displayText() == t; });
    return v.size() == 1 ? v.front() : nullptr;
  };
  Node* title = drv.findByPicture("GO_Game_Over_Text.png");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(text("Continue"), nullptr);
  ASSERT_NE(text("No Thanks"), nullptr);
  at(0.1);
  expectNear(button(1001)->position(), Vec2(1380, 349));
  expectNear(button(1002)->position(), Vec2(-1380, 207));
  EXPECT_FLOAT_EQ(title->scaleX(), 0);
  EXPECT_FLOAT_EQ(text("Continue")->scaleX(), 0);
  EXPECT_FLOAT_EQ(text("No Thanks")->scaleX(), 0);
  at(0.8);
  expectNear(button(1001)->position(), Vec2(380, 349));
  expectNear(button(1002)->position(), Vec2(380, 207));
  EXPECT_FALSE(button(1001)->isRunningActions());
  EXPECT_FALSE(button(1002)->isRunningActions());
  EXPECT_FLOAT_EQ(title->scaleX(), 1);
  EXPECT_FLOAT_EQ(title->scaleY(), 1);
  expectNear(title->position(), Vec2(386, 844 + 88));
  for (const char* t : {"Continue", "No Thanks"}) {
    EXPECT_FLOAT_EQ(text(t)->scaleX(), 1) << t;
    EXPECT_FLOAT_EQ(text(t)->scaleY(), 1) << t;
  }
  expectNear(text("Continue")->position(), Vec2(384, 745));
  expectNear(text("No Thanks")->position(), Vec2(384, 95));
  expectNear(labelWith(200)->position(), Vec2(379, 546));
  EXPECT_EQ(labelWith(200)->color(), Color3(99, 31, 55));
  EXPECT_EQ(text("No Thanks")->color(), Color3(99, 31, 55));
  expectNear(drv.findByPicture("GO_Second_Bar_Up_Part.png")->position(), Vec2(385, 559));
  Node* plate = drv.findByPicture("GO_Coin.png");
  ASSERT_NE(plate, nullptr);
  expectNear(plate->position(), Vec2(630, 975 + 88));
  EXPECT_FLOAT_EQ(plate->scaleX(), 1.6f);
  EXPECT_FLOAT_EQ(plate->scaleY(), 1.4f);
  ASSERT_NE(labelWith(30), nullptr);
  EXPECT_EQ(labelWith(30)->parent(), plate);
  expectNear(labelWith(30)->position(), Vec2(92, 30));
  EXPECT_EQ(labelWith(30)->color(), Color3(99, 31, 55));
  Node* plus = drv.findByPicture("GO_Coin_Bar_Plus.png");
  ASSERT_NE(plus, nullptr);
  expectNear(plus->position(), Vec2(745, 973 + 88));
  EXPECT_FLOAT_EQ(plus->scaleX(), 1.4f);
  EXPECT_FLOAT_EQ(plus->scaleY(), 1.4f);
  // The layer stands 0.8 high, its background 1.2.
  EXPECT_FLOAT_EQ(drv.findByPicture("GO_BG.png")->scaleY(), 1.2f);
  EXPECT_FLOAT_EQ(drv.findByPicture("GO_BG.png")->parent()->scaleY(), 0.8f);
}

// A tapped resume button greys and pulses down by 0.1 and back in 0.6 s.
struct GameOverPress : GameOverTest, ::testing::WithParamInterface<int> {};

TEST_P(GameOverPress, GreysAndPulsesTheTappedButton) {
  const int tag = GetParam();
  failInSecondScene(500);
  at(1.0);
  Button* b = button(tag);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->color(), Color3(255, 255, 255));
  tapNode(b);
  at(1.0 + 1.0 / 60 + 0.3);
  EXPECT_EQ(b->color(), Color3(100, 100, 100));
  EXPECT_NEAR(b->scaleX(), 0.9f, 0.02);
  EXPECT_FALSE(b->isEnabled());
  if (tag == 1001) return;  // the restart's 0.5 s fade takes the screen away
  at(1.0 + 1.0 / 60 + 0.65);
  EXPECT_NEAR(b->scaleX(), 1.0f, 0.001);
}

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverPress, ::testing::Values(1001, 1002),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return i.param == 1001 ? std::string("CoinResume") : std::string("VideoResume");
                         });

struct CoinCase {
  const char* name;
  int coins;
  bool offered;
  int coinsAfter;
};
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

const CoinCase kCoinCases[] = {
    {"Exactly200", 200, true, 0}, {"Plenty", 500, true, 300}, {"Only199", 199, false, 199}};

struct GameOverCoins : GameOverTest, ::testing::WithParamInterface<CoinCase> {};

TEST_P(GameOverCoins, ResumeNeedsTwoHundredCoinsAndRestartsTheFailedScene) {
  const CoinCase& c = GetParam();
  failInSecondScene(c.coins);
  at(1.0);
  Button* b = button(1001);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->isVisible(), c.offered);
  EXPECT_EQ(labelWith(30)->string(), std::to_string(c.coins));
  tapNode(b);
  at(1.1);
  EXPECT_EQ(Store::get().getInt("Coin"), c.coinsAfter);
  if (c.offered) {
    EXPECT_NEAR(changeAt("MarketView_4_drunkman crossfade 0.500"), 1.0 + 1.0 / 60, 1e-6);
    EXPECT_EQ(g_builds["MarketView_4_drunkman"], 1);
    // Only the failed scene is rebuilt: the chain state of scene 1 stays.
    EXPECT_EQ(g_builds["MarketView_3_Pig"], 0);
    EXPECT_EQ(vtr::_CurrentStoryLevel, 3);
    EXPECT_EQ(vtr::_whichStoryPart, 2);
    EXPECT_EQ(vtr::_whichSubPalace, 2);
    at(6.0);  // the countdown went with the screen
    EXPECT_EQ(changeAt("Level_Screen crossfade 1.000"), -1);
    EXPECT_EQ(Store::get().getInt("Coin"), c.coinsAfter);
  } else {
    EXPECT_EQ(g_builds["MarketView_4_drunkman"], 0);
    at(5.0);
    EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverCoins, ::testing::ValuesIn(kCoinCases),
                         [](const ::testing::TestParamInfo<CoinCase>& i) { return std::string(i.param.name); });

TEST_F(GameOverTest, CoinResumeWithNoSceneForThePairChargesNothing) {
  failInSecondScene(500);
  // A story entry leaves a pair the table does not hold.
  vtr::_CurrentStoryLevel = 1;
  vtr::_whichStoryPart = 2;
  at(1.0);
  drv.record().clear();
  tapNode(button(1001));
  at(1.5);
  EXPECT_EQ(Store::get().getInt("Coin"), 500);
  EXPECT_TRUE(drv.record().details(RecKind::Store).empty());
  EXPECT_TRUE(button(1001)->isEnabled());
  // The screen lives on and its countdown still leads out.
  at(5.0);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
}

struct VideoCase {
  const char* name;
  std::vector<HostCallback> callbacks;
  bool granted;
  int rewardStatus;  // after the callbacks, as the poll leaves it
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

const VideoCase kVideoCases[] = {
    {"EarnedThenClosed",
     {HostCallback::RewardedAdOpened, HostCallback::EarnedReward, HostCallback::RewardedAdClosed},
     true,
     0},
    {"EarnedThroughTheSdk", {HostCallback::UserEarnedReward}, true, 0},
    {"ClosedWithoutReward", {HostCallback::RewardedAdOpened, HostCallback::RewardedAdClosed}, false, 2},
    {"FailedToLoad", {HostCallback::RewardAdFailedToLoad}, false, -1},
    {"FailedToShow", {HostCallback::RewardedAdFailedToShow}, false, -1},
    // A failure reported after the reward, through this screen's own listener or the host, keeps it.
    {"EarnedThenFailedToLoad", {HostCallback::EarnedReward, HostCallback::RewardAdFailedToLoad}, true, 0},
    {"EarnedThroughTheSdkThenFailedToLoad",
     {HostCallback::UserEarnedReward, HostCallback::RewardAdFailedToLoad},
     true,
     0},
    {"EarnedThenFailedToShow", {HostCallback::EarnedReward, HostCallback::RewardedAdFailedToShow}, true, 0},
};

struct GameOverVideo : GameOverTest, ::testing::WithParamInterface<VideoCase> {};

TEST_P(GameOverVideo, ResumeGoesThroughTheRewardHandshake) {
  const VideoCase& c = GetParam();
  failInSecondScene(100);
  at(1.0);
  tapNode(button(1002));
  at(1.1);
  EXPECT_EQ(javaCalls("com/sdk/pellora/Pellora.RewardVideoAD"), 1);
  EXPECT_FALSE(button(1002)->isEnabled());
  EXPECT_EQ(vtr::popup_status, 2);
  EXPECT_TRUE(vtr::isClickOnReward);
  at(3.0);
  // The countdown ran on while the video was asked for.
  EXPECT_EQ(labelWith(200)->string(), "2");
  for (HostCallback cb : c.callbacks) vtr::onHostCallback(cb);
  at(3.1);
  EXPECT_EQ(vtr::Reward_status, c.rewardStatus);
  if (c.granted) {
    EXPECT_EQ(g_builds["MarketView_4_drunkman"], 1);
    EXPECT_GT(changeAt("MarketView_4_drunkman crossfade 0.500"), 3.0);
    EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
    EXPECT_FALSE(vtr::isClickOnReward);
    EXPECT_EQ(vtr::popup_status, 0);
    // A second payout during the fade grants nothing more.
    vtr::onHostCallback(HostCallback::EarnedReward);
    at(3.4);
    EXPECT_EQ(g_builds["MarketView_4_drunkman"], 1);
    EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
  } else {
    EXPECT_EQ(g_builds["MarketView_4_drunkman"], 0);
    EXPECT_EQ(plays("New_RewardWon.mp3"), 0);
    EXPECT_FALSE(button(1002)->isEnabled());
    at(5.0);
    EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
  }
  EXPECT_EQ(Store::get().getInt("Coin"), 100);
}

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverVideo, ::testing::ValuesIn(kVideoCases),
                         [](const ::testing::TestParamInfo<VideoCase>& i) { return std::string(i.param.name); });

TEST_F(GameOverTest, VideoRewardFromAnotherThreadRestartsAtTheNextPoll) {
  failInSecondScene(100);
  at(1.0);
  tapNode(button(1002));
  at(3.0);
  std::thread host([] {
    vtr::onHostCallback(HostCallback::EarnedReward);
    vtr::onHostCallback(HostCallback::RewardedAdClosed);
  });
  host.join();
  at(3.1);
  EXPECT_EQ(g_builds["MarketView_4_drunkman"], 1);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 1);
}

TEST_F(GameOverTest, VideoRewardWithNoSceneForThePairIsNotUsed) {
  failInSecondScene(100);
  vtr::_CurrentStoryLevel = 1;
  vtr::_whichStoryPart = 2;
  at(1.0);
  tapNode(button(1002));
  at(2.0);
  vtr::onHostCallback(HostCallback::EarnedReward);
  at(2.5);
  EXPECT_EQ(plays("New_RewardWon.mp3"), 0);
  EXPECT_TRUE(vtr::isClickOnReward);
  EXPECT_EQ(vtr::Reward_status, 1);
  at(5.0);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
}

TEST_F(GameOverTest, MissingVideoMethodIsASilentNoOp) {
  java::markMissing(vtr::kPelloraClass, "RewardVideoAD");
  failInSecondScene(100);
  at(1.0);
  tapNode(button(1002));
  at(1.1);
  EXPECT_EQ(javaCalls("com/sdk/pellora/Pellora.RewardVideoAD missing"), 1);
  EXPECT_FALSE(button(1002)->isEnabled());
  at(5.0);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 1.000"), 5.0, 1e-6);
}

TEST_F(GameOverTest, NoThanksLeavesForTheLevelSelectOnceItHasPoppedIn) {
  failInSecondScene(500);
  auto noThanks = [&] {
    auto v = drv.findAll([](Node* n) { return n->displayText() == "No Thanks"; }, screen());
    return v.empty() ? nullptr : v.front();
  };
  at(0.3);  // still popping in, and the fade holds input off
  Vec2 p = drv.screenCentre(noThanks());
  drv.tap(p.x, p.y);
  at(1.5);
  EXPECT_EQ(scenesSinceStart(), 0);
  tapNode(noThanks());
  at(1.6);
  // It pulses after a 0.3 s wait, while the screen fades out.
  ASSERT_NE(noThanks(), nullptr);
  EXPECT_FLOAT_EQ(noThanks()->scaleX(), 1);
  at(1.5 + 1.0 / 60 + 0.45);
  EXPECT_LT(noThanks()->scaleX(), 0.99f);
  EXPECT_GT(noThanks()->scaleX(), 0.9f);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 0.500"), 1.5 + 1.0 / 60, 1e-6);
  EXPECT_GE(plays("button_press.mp3"), 1);
  at(6.0);
  EXPECT_EQ(scenesSinceStart(), 1);
}

TEST_F(GameOverTest, BackKeyWorksFromOneSecond) {
  failInSecondScene(500);
  at(0.7);
  drv.backKey();
  at(0.9);
  EXPECT_EQ(scenesSinceStart(), 0);
  at(1.2);
  drv.backKey();
  at(1.3);
  EXPECT_NEAR(changeAt("Level_Screen crossfade 0.500"), 1.2 + 1.0 / 60, 1e-6);
  at(6.0);
  EXPECT_EQ(scenesSinceStart(), 1);
}

TEST_F(GameOverTest, ClearsItsListenerRegistrationWhenGone) {
  failInSecondScene(500);
  vtr::PelloraRewardListener* mine = vtr::Pellora::registeredListener();
  ASSERT_NE(mine, nullptr);
  at(5.0);
  at(6.5);  // the countdown's fade is over and the screen destroyed
  EXPECT_EQ(vtr::Pellora::registeredListener(), nullptr);
  // A payout with nobody registered changes nothing.
  vtr::Reward_status = 0;
  vtr::onHostCallback(HostCallback::UserEarnedReward);
  EXPECT_EQ(vtr::Reward_status, 0);
}

}  // namespace
