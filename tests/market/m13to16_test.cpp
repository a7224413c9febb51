// Level 7's tornado and level 8's donkey, lamp and food shop: what each tool
// path plays and when, the loops each path starts and stops, the draw order
// of the scenes that build their tools early, the tornado's wreck and its
// undoing, the donkey's fixed tool time, the lamp that goes with the rope
// and the squirrel that only the fries bring.
#include <gtest/gtest.h>

#include <algorithm>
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

// ---- the walk-ins ----

struct Opening {
  const char* cls;
  const char* reaction;
  double reactionAt;  // the walk loop stops and the reaction plays
  const char* after;  // a sound the walk-in plays later, if any
  double afterAt;
};

const Opening kOpenings[] = {
    {"MarketView_13_Tornedo", "Ch_Scare.mp3", 4.5, "Ch_sad.mp3", 7.5},
    {"MarketView_14_Donkey", "Ch_sad.mp3", 4.5, nullptr, 0},
    {"MarketView_15_Chirag", "Ch_AHHAN.mp3", 4.8, nullptr, 0},
    {"MarketView_16_Food_Shop", "Ch_Upset_Boy_Sfx.mp3", 4.6, nullptr, 0},
};

struct M13to16WalkIn : Fixture, ::testing::WithParamInterface<Opening> {};

TEST_P(M13to16WalkIn, TheWalkSoundGivesWayToTheReaction) {
  const Opening& o = GetParam();
  start(o.cls);
  until(1.45);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(o.reactionAt - 0.05);
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  until(o.reactionAt + 0.05);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(10);
  auto walks = playsOf("Ch_Walk.mp3");
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_NEAR(walks[0], 1.5, kSlack);
  auto reactions = playsOf(o.reaction);
  ASSERT_EQ(reactions.size(), 1u);
  EXPECT_NEAR(reactions[0], o.reactionAt, kSlack);
  if (o.after) {
    auto later = playsOf(o.after);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_NEAR(later[0], o.afterAt, kSlack);
  }
}

INSTANTIATE_TEST_SUITE_P(M13to16, M13to16WalkIn, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& i) { return std::string(i.param.cls); });

// ---- each tool path from the tap ----

struct Cue {
  const char* file;
  std::vector<double> at;  // every play from the tap to the end
};

// A looped sound of the path: sounding from `from` to `to` after the tap, gone after.
struct Loop {
  const char* file;
  double from, to;
};

struct PathRow {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  std::vector<Cue> cues;
  std::vector<Loop> loops;
  double verdict;
  double end;
  const char* screen;  // the change of screen at the end
};

void PrintTo(const PathRow& r, std::ostream* os) { *os << r.name; }

const PathRow kPaths[] = {
    {"TornadoClock",
     "MarketView_13_Tornedo",
     12.6,
     2,
     {{"snd_ClockTick.mp3", {1.0}},
      {"snd_pullHandle.mp3", {4.0}},
      {"Ch_Walk.mp3", {7.0}},
      {"Ch_ahhaann.mp3", {7.0}}},
     {{"snd_ClockTick.mp3", 1.0, 4.0}, {"Ch_Walk.mp3", 7.0, 12.0}},
     7.0,
     12.0,
     "Level_Complete_View crossfade 0.500"},
    {"TornadoHammer",
     "MarketView_13_Tornedo",
     12.6,
     1,
     {{"snd_HammerTap.mp3", {0.75}}, {"Ch_Huh_Sfx.mp3", {2.5}}},
     {{"snd_HammerTap.mp3", 0.75, 1.5}},
     2.5,
     3.5,
     "GameOver crossfade 0.500"},
    {"DonkeyLoad",
     "MarketView_14_Donkey",
     6.0,
     1,
     {{"DonkeySoundEffect.mp3", {0.0}}, {"snd_donkey_walk.mp3", {1.7}}, {"Ch_Walk.mp3", {1.7}}},
     {{"Ch_Walk.mp3", 1.7, 10.7}},
     5.7,
     10.7,
     "MarketView_15_Chirag crossfade 0.500"},
    {"DonkeyGrass",
     "MarketView_14_Donkey",
     6.0,
     2,
     {{"snd_eatting.mp3", {1.0, 3.46}}, {"Ch_sad.mp3", {4.3}}},
     {},
     5.92,
     6.92,
     "GameOver crossfade 0.500"},
    {"LampRope",
     "MarketView_15_Chirag",
     10.6,
     2,
     {{"Ch_Yay.mp3", {0.0}}, {"Rope_Swoosh.mp3", {0.2}}, {"Ch_Walk.mp3", {3.0}}, {"Ch_Yahoo_Sfx.mp3", {3.0}}},
     {{"Ch_Walk.mp3", 3.0, 9.0}},
     8.0,
     9.0,
     "MarketView_16_Food_Shop crossfade 0.500"},
    {"LampHand",
     "MarketView_15_Chirag",
     10.6,
     1,
     {{"snd_sward.mp3", {0.5}}, {"Ch_Ouch_Boy_Sfx.mp3", {0.5}}, {"Ch_Stuck_2.mp3", {1.0}}},
     {},
     1.0,
     2.0,
     "GameOver crossfade 0.500"},
    {"FoodBurger",
     "MarketView_16_Food_Shop",
     8.0,
     1,
     {{"snd_eatting.mp3", {1.0, 3.0, 5.0}},
      {"belching.mp3", {9.0}},
      {"Ch_Walk.mp3", {11.0}},
      {"Ch_Yahoo_Sfx.mp3", {11.0}}},
     {{"Ch_Walk.mp3", 11.0, 16.0}},
     11.0,
     16.0,
     "Level_Complete_View crossfade 0.500"},
    {"FoodFries",
     "MarketView_16_Food_Shop",
     8.0,
     2,
     {{"snd_shovel.mp3", {0.2}}, {"snd_donkey_walk.mp3", {1.1, 3.1}}, {"Ch_Huh_Sfx.mp3", {3.1}}},
     {},
     3.1,
     4.1,
     "GameOver crossfade 0.500"},
};

struct M13to16ToolPath : Fixture, ::testing::WithParamInterface<PathRow> {};

TEST_P(M13to16ToolPath, PlaysItsTimelineAndEndsOnTime) {
  const PathRow& r = GetParam();
  const double tap = startAndTap(r.cls, r.buttons, r.tag);
  eng::Node* self = layer();
  const bool wrong = r.screen == std::string("GameOver crossfade 0.500");
  const std::string mark = wrong ? "CM_Wrong.png" : "CM_Right.png";
  double verdictAt = -1;
  std::vector<bool> loopHeld(r.loops.size(), true);
  while (now() - tap < r.end + 0.25) {
    drv.advanceFrames(1);
    const double t = now() - tap;
    if (verdictAt < 0 && drv.findByPicture(mark, self)) verdictAt = t;
    for (size_t i = 0; i < r.loops.size(); ++i) {
      const Loop& l = r.loops[i];
      if (t > l.from + 0.05 && t < l.to - 0.05 && !playingFile(l.file)) loopHeld[i] = false;
      if (t > l.to + 0.05) {
        EXPECT_FALSE(playingFile(l.file)) << l.file << " still sounds at " << t;
      }
    }
  }
  EXPECT_NEAR(verdictAt, r.verdict, kSlack);
  for (size_t i = 0; i < r.loops.size(); ++i) EXPECT_TRUE(loopHeld[i]) << r.loops[i].file << " stopped early";
  for (const Cue& c : r.cues) {
    auto got = playsBetween(c.file, tap, tap + r.end + 0.25);
    ASSERT_EQ(got.size(), c.at.size()) << c.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.at[i], kSlack) << c.file << " #" << i + 1;
  }
  auto [screen, at] = nextScreen();
  EXPECT_EQ(screen, r.screen);
  EXPECT_NEAR(at - tap, r.end, kSlack);
}

INSTANTIATE_TEST_SUITE_P(M13to16, M13to16ToolPath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) {
                           return std::string(i.param.name);
                         });

// ---- draw order: what the tools are drawn under ----

struct Layering {
  const char* cls;
  // Back to front; a skeleton by its data's name.
  std::vector<const char*> order;
};

const Layering kLayerings[] = {
    {"MarketView_13_Tornedo",
     {"MV_bg_13.png", "MV_Thumb_13_1.png", "MV_Apple.png", "MV_Thumb_13_2.png", "MV_Apple.png",
      "MV_Fruit_Box.png", "MV_Shop.png", "MV_Shop_Up.png", "MV_13_Tornado_1.png", "New_Prince_R"}},
    {"MarketView_14_Donkey",
     {"MV_bg_14.png", "New_Prince_R", "MV_Thumb_14_1.png", "MV_Thumb_14_2.png", "MV_14_grass.png", "Donkey"}},
    {"MarketView_15_Chirag",
     {"MV_bg_15.png", "MV_15_Chirag.png", "New_Prince_R", "MV_Thumb_15_1.png", "MV_Thumb_15_2.png"}},
    {"MarketView_16_Food_Shop",
     {"MV_bg_16.png", "MV_16_Shop.png", "MV_Thumb_16_1.png", "MV_16_Burger.png", "MV_Thumb_16_2.png",
      "MV_16_Burger.png", "MV_16_french_fries.png", "New_Prince_R", "Squirrel"}},
};

void PrintTo(const Layering& l, std::ostream* os) { *os << l.cls; }

struct M13to16DrawOrder : Fixture, ::testing::WithParamInterface<Layering> {};

TEST_P(M13to16DrawOrder, ToolsSitWhereTheSceneBuildsThem) {
  const Layering& l = GetParam();
  start(l.cls);
  std::vector<eng::Node*> tree;
  layer()->collectTree(tree);
  std::vector<std::string> got;
  for (eng::Node* n : tree) {
    std::string name = n->pictureName();
    if (auto* s = dynamic_cast<eng::SkeletonNode*>(n)) name = s->data().name();
    if (std::find_if(l.order.begin(), l.order.end(), [&](const char* w) { return name == w; }) !=
        l.order.end())
      got.push_back(name);
  }
  EXPECT_EQ(got, std::vector<std::string>(l.order.begin(), l.order.end()));
}

INSTANTIATE_TEST_SUITE_P(M13to16, M13to16DrawOrder, ::testing::ValuesIn(kLayerings),
                         [](const ::testing::TestParamInfo<Layering>& i) {
                           return std::string(i.param.cls);
                         });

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
