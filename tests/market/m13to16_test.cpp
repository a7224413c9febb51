// Level 7's tornado and level 8's donkey, lamp and food shop: the tornado's
// wreck and its undoing, the donkey's fixed tool time, the lamp that goes with the rope
// and the squirrel that only the fries bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton.h"
#include "tests/common/level_harness.h"
#include "worlds/market/MarketView_14_Donkey.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Nested timelines start a frame late and round up to the next frame.
constexpr double kSlack = 2.5 * kFrame;

struct Fixture : scenetest::SceneFixture {
  eng::Node* layer() const { return scene(); }
  eng::Node* byPicture(const std::string& file) const { return drv.findByPicture(file, layer()); }
  eng::SkeletonNode* skeletonNamed(const std::string& name) const {
    for (eng::Node* n :
         drv.findAll([](eng::Node* n) { return dynamic_cast<eng::SkeletonNode*>(n); }, layer()))
      if (static_cast<eng::SkeletonNode*>(n)->data().name() == name)
        return static_cast<eng::SkeletonNode*>(n);
    return nullptr;
  }
};

// ---- the tornado ----

struct Wreck {
  int tag;    // 0: before the tools
  double at;  // scene time before the tools, else from the tap
  eng::Vec2 apple1, apple2, shopUp;
  float shopUpRotation;
  bool tornadoShown;
};

const eng::Vec2 kAppleHome(315, 599);
const eng::Vec2 kShopUpHome(405.6f, 656.23f);
const eng::Vec2 kShopUpFallen(374.4f, 560);
const eng::Vec2 kApple1Down(462, 505.69f);
const eng::Vec2 kApple2Down(501.6f, 500.28f);

const Wreck kWrecks[] = {
    {0, 4.1, kAppleHome, kAppleHome, kShopUpHome, 0, true},
    {0, 5.95, kAppleHome, kAppleHome, kShopUpFallen, -20, true},
    {0, 6.3, kApple1Down, kApple2Down, kShopUpFallen, -20, false},
    {2, 3.9, kApple1Down, kApple2Down, kShopUpFallen, -20, false},
    {2, 4.1, kAppleHome, kAppleHome, eng::Vec2(-1, -1), -20, false},  // the upper part on its way home
    {2, 4.7, kAppleHome, kAppleHome, kShopUpHome, 0, false},
    {1, 0.85, kApple1Down, kApple2Down, kShopUpFallen, 0, false},
    {1, 3.4, kApple1Down, kApple2Down, kShopUpFallen, 0, false},
};

void expectAt(eng::Node* n, eng::Vec2 p, const std::string& what) {
  EXPECT_NEAR(n->position().x, p.x, 0.01) << what;
  EXPECT_NEAR(n->position().y, p.y, 0.01) << what;
}

using M13to16Tornado = Fixture;

TEST_F(M13to16Tornado, TheClockUndoesTheWreckAndTheHammerMendsItWhereItFell) {
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    start("MarketView_13_Tornedo");
    auto apples = drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_Apple.png"; }, layer());
    ASSERT_EQ(apples.size(), 2u);
    eng::Node* shopUp = byPicture("MV_Shop_Up.png");
    eng::Node* tornado = byPicture("MV_13_Tornado_1.png");
    ASSERT_NE(shopUp, nullptr);
    ASSERT_NE(tornado, nullptr);
    double tap = 0;
    for (const Wreck& w : kWrecks) {
      if (w.tag != 0 && w.tag != tag) continue;
      if (w.tag != 0 && tap == 0) {
        until(12.9);
        tap = tapTool(tag);
      }
      until(tap + w.at);
      const std::string when = std::to_string(w.at);
      expectAt(apples[0], w.apple1, "apple 1 at " + when);
      expectAt(apples[1], w.apple2, "apple 2 at " + when);
      if (w.shopUp.x >= 0) {
        expectAt(shopUp, w.shopUp, "upper part at " + when);
      } else {
        EXPECT_GT(shopUp->position().y, kShopUpFallen.y) << when;
        EXPECT_LT(shopUp->position().y, kShopUpHome.y) << when;
      }
      EXPECT_NEAR(shopUp->rotation(), w.shopUpRotation, 0.01) << when;
      EXPECT_EQ(tornado->isVisible(), w.tornadoShown) << when;
    }
    if (tag == 1) {
      // The hammer swaps the upper part's picture twice.
      EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up_3.png");
      EXPECT_EQ(playsOf("snd_ClockTick.mp3").size(), 0u);
    } else {
      EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up.png");
    }
    eng::resetLayer();
  }
}

TEST_F(M13to16Tornado, TheHammerShowsTheSecondPictureBeforeTheThird) {
  const double tap = startAndTap("MarketView_13_Tornedo", 12.6, 1);
  eng::Node* shopUp = byPicture("MV_Shop_Up.png");
  ASSERT_NE(shopUp, nullptr);
  until(tap + 0.7);
  EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up.png");
  until(tap + 0.8);
  EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up_2.png");
  until(tap + 1.45);
  EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up_2.png");
  until(tap + 1.55);
  EXPECT_EQ(shopUp->pictureName(), "MV_Shop_Up_3.png");
}

// ---- the donkey ----

struct Leftover {
  float delayDuration;  // left by whatever ran before
};

struct M13to16DonkeyTools : Fixture, ::testing::WithParamInterface<Leftover> {};

// The level select starts the donkey with whatever bubble time the last
// scene left behind; the tools come at 6.0 s all the same.
TEST_P(M13to16DonkeyTools, ComeAtSixSecondsWhateverTheLastBubbleLeft) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  vtr::Delay_Duration = GetParam().delayDuration;
  drv.record().clear();
  ASSERT_TRUE(eng::Director::get().replaceScene(vtr::findScene("MarketView_14_Donkey")(),
                                                eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  sceneStart = eng::Director::get().time();
  EXPECT_FLOAT_EQ(vtr::Delay_Duration, GetParam().delayDuration);
  ASSERT_NE(vtr::Character_Market14, nullptr);
  until(5.95);
  // No bubble before the tools.
  EXPECT_EQ(drv.findByTag(100, vtr::Character_Market14), nullptr);
  EXPECT_FALSE(tool(1)->isEnabled());
  EXPECT_FALSE(tool(2)->isEnabled());
  until(6.3);
  EXPECT_TRUE(tool(1)->isEnabled());
  EXPECT_TRUE(tool(2)->isEnabled());
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], 6.0, kSlack);
}

INSTANTIATE_TEST_SUITE_P(M13to16, M13to16DonkeyTools,
                         ::testing::Values(Leftover{0}, Leftover{2.0f}, Leftover{16.1f}),
                         [](const ::testing::TestParamInfo<Leftover>& i) {
                           return "After" + std::to_string(static_cast<int>(i.param.delayDuration * 10));
                         });

// ---- who shows, and where, on the level-8 paths ----

struct Sight {
  const char* cls;
  double buttons;
  int tag;           // 0: before the tools
  double at;         // scene time before the tools, else from the tap
  const char* node;  // a picture, or a skeleton by its data's name
  bool shown;
  float xMin, xMax;  // where it is across
};

void PrintTo(const Sight& s, std::ostream* os) { *os << s.cls << " " << s.node; }

const Sight kSights[] = {
    // The grass only comes with the grass; the loaded donkey trots off the screen.
    {"MarketView_14_Donkey", 6.0, 0, 5.9, "MV_14_grass.png", false, 717.6f, 717.6f},
    {"MarketView_14_Donkey", 6.0, 1, 0.1, "Donkey", true, 407, 407},
    {"MarketView_14_Donkey", 6.0, 1, 5.75, "Donkey", true, 1400, 1400},
    {"MarketView_14_Donkey", 6.0, 1, 6.0, "MV_14_grass.png", false, 717.6f, 717.6f},
    {"MarketView_14_Donkey", 6.0, 2, 0.1, "MV_14_grass.png", true, 717.6f, 717.6f},
    {"MarketView_14_Donkey", 6.0, 2, 6.8, "Donkey", true, 407, 407},
    // The hero is still short of his goal when the lamp scene starts fading in.
    {"MarketView_14_Donkey", 6.0, 1, 10.65, "New_Prince_R", true, 900, 990},
    // The rope takes the lamp for good; the hand leaves it hanging.
    {"MarketView_15_Chirag", 10.6, 0, 10.5, "MV_15_Chirag.png", true, 402.43f, 402.43f},
    {"MarketView_15_Chirag", 10.6, 2, 0.1, "MV_15_Chirag.png", false, 402.43f, 402.43f},
    {"MarketView_15_Chirag", 10.6, 2, 8.9, "MV_15_Chirag.png", false, 402.43f, 402.43f},
    {"MarketView_15_Chirag", 10.6, 1, 1.95, "MV_15_Chirag.png", true, 402.43f, 402.43f},
    // The squirrel comes only for the fries and is still running at the end.
    {"MarketView_16_Food_Shop", 8.0, 0, 7.9, "Squirrel", false, 350, 350},
    {"MarketView_16_Food_Shop", 8.0, 1, 15.9, "Squirrel", false, 350, 350},
    {"MarketView_16_Food_Shop", 8.0, 2, 0.1, "Squirrel", true, 350, 350},
    {"MarketView_16_Food_Shop", 8.0, 2, 4.05, "Squirrel", true, 900, 1050},
    {"MarketView_16_Food_Shop", 8.0, 1, 15.9, "MV_16_Burger.png", true, 352.8f, 352.8f},
};

struct M13to16Sights : Fixture, ::testing::WithParamInterface<Sight> {};

TEST_P(M13to16Sights, ShowWhatThePathShows) {
  const Sight& s = GetParam();
  start(s.cls);
  double from = 0;
  if (s.tag != 0) {
    until(s.buttons + 0.3);
    from = tapTool(s.tag);
  }
  until(from + s.at);
  ASSERT_TRUE(nextScreen().first.empty()) << "the scene has already left";
  eng::Node* n = skeletonNamed(s.node);
  if (!n) n = byPicture(s.node);
  ASSERT_NE(n, nullptr) << s.node;
  EXPECT_EQ(n->isVisible(), s.shown);
  EXPECT_GE(n->position().x, s.xMin - 0.01f);
  EXPECT_LE(n->position().x, s.xMax + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(M13to16, M13to16Sights, ::testing::ValuesIn(kSights),
                         [](const ::testing::TestParamInfo<Sight>& i) {
                           return "Row" + std::to_string(i.index);
                         });

}  // namespace
