// The castle window, the soldier, the thief and the goat: the octopus that
// shows at once, the thief's half-speed spell with its sparks and hall, the
// goat's grass and flower, and levels 4 and 5 through.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "tests/common/level_harness.h"

namespace {

struct Fixture : scenetest::SceneFixture {
  // Matches on the skeleton data's name, not on a picture, and gives the first match in findAll's
  // order or null. The lambda lets only SkeletonNodes through, which is why a static_cast is
  // enough on the result.
  eng::SkeletonNode* skeleton(const std::string& data) const {
    for (eng::Node* n : drv.findAll([&](eng::Node* n) {
           auto* s = dynamic_cast<eng::SkeletonNode*>(n);
           return s && s->data().name() == data;
         }))
      return static_cast<eng::SkeletonNode*>(n);
    return nullptr;
  }
  // Back to front, as the scene draws them.
  int drawIndex(eng::Node* n) const {
    std::vector<eng::Node*> all;
    // A node's place in the collected list serves as its draw position, so a higher index means
    // drawn later and on top. The list is built anew on each call, so indices taken before and
    // after a tap reflect any reordering in between.
    scene()->collectTree(all);
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == n) return static_cast<int>(i);
    // The node is not in the scene's tree. -1 compares as lower than any real index.
    return -1;
  }
};

// ---------------------------------------------------------------- the castle window

using M5to8Castle = Fixture;

TEST_F(M5to8Castle, TheOctopusShowsAtOnceAndTheShopSpillsItsApples) {
  start("MarketView_5_castle_window");
  eng::SkeletonNode* octopus = skeleton("Octopus");
  eng::Node* shopUp = drv.findByPicture("MV_Shop_Up.png");
  std::vector<eng::Node*> apples =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_Apple.png"; });
  ASSERT_NE(octopus, nullptr);
  ASSERT_NE(shopUp, nullptr);
  ASSERT_EQ(apples.size(), 2u);

  // What the scene must look like at one scene time. The rows below run in rising time because the
  // loop only plays the scene forward.
  struct Moment {
    double at;
    eng::Vec2 octopus;
    int opacity;
    float shopTilt;
    eng::Vec2 shopUp, apple1, apple2;
  };
  // Both apples start on the same spot and end apart, at x 462 and 501.6.
  const eng::Vec2 a0(315, 599);
  // The octopus is parked far off at (7000, 7000) and is moved into place while still at opacity
  // 0, so the rows at 4.05 and 4.12 tell the move from the fade. In the last row the shop top has
  // tilted by -20 and shifted by (-42, -69.41).
  const Moment moments[] = {
      {3.9, {7000, 7000}, 0, 0, {405.6f, 656.23f}, a0, a0},
      {4.05, {121, 336}, 0, 0, {405.6f, 656.23f}, a0, a0},
      // The fade to full opacity lasts no time at all.
      {4.12, {121, 336}, 255, 0, {405.6f, 656.23f}, a0, a0},
      {4.95, {121, 336}, 255, -20, {363.6f, 586.82f}, {462, 505.69f}, {501.6f, 500.28f}},
  };
  for (const Moment& m : moments) {
    until(m.at);
    EXPECT_EQ(octopus->position(), m.octopus) << m.at;
    EXPECT_EQ(octopus->opacity(), m.opacity) << m.at;
    EXPECT_FLOAT_EQ(shopUp->rotation(), m.shopTilt) << m.at;
    EXPECT_NEAR(shopUp->position().x, m.shopUp.x, 0.01) << m.at;
    EXPECT_NEAR(shopUp->position().y, m.shopUp.y, 0.01) << m.at;
    EXPECT_NEAR(apples[0]->position().x, m.apple1.x, 0.01) << m.at;
    EXPECT_NEAR(apples[0]->position().y, m.apple1.y, 0.01) << m.at;
    EXPECT_NEAR(apples[1]->position().x, m.apple2.x, 0.01) << m.at;
    EXPECT_NEAR(apples[1]->position().y, m.apple2.y, 0.01) << m.at;
  }
}

TEST_F(M5to8Castle, TheSwordBringsTheHeroInFrontOfTheForeground) {
  start("MarketView_5_castle_window");
  std::vector<eng::Node*> apples =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_Apple.png"; });
  ASSERT_EQ(apples.size(), 2u);
  eng::Node* foreground = drv.findByPicture("MV_bg_5_1.png");
  eng::Node* octopus = skeleton("Octopus");
  ASSERT_NE(foreground, nullptr);
  // Button, apple, button, apple; then the octopus, the hero and the foreground.
  EXPECT_LT(drawIndex(tool(1)), drawIndex(apples[0]));
  EXPECT_LT(drawIndex(apples[0]), drawIndex(tool(2)));
  EXPECT_LT(drawIndex(tool(2)), drawIndex(apples[1]));
  EXPECT_LT(drawIndex(apples[1]), drawIndex(octopus));
  EXPECT_LT(drawIndex(octopus), drawIndex(hero()));
  EXPECT_LT(drawIndex(hero()), drawIndex(foreground));

  // The buttons come at 7.7 s in this scene (see kLevels), which leaves 0.3 s before the tap.
  until(8.0);
  tapTool(1);
  // Checked straight after the tap with no further wait, so the reordering has to come with the
  // tap itself and not with a later step of the path. Before it, the hero was behind the
  // foreground.
  EXPECT_GT(drawIndex(hero()), drawIndex(foreground));
  EXPECT_GT(drawIndex(hero()), drawIndex(octopus));
}

// ---------------------------------------------------------------- the soldier

using M5to8Soldier = Fixture;

TEST_F(M5to8Soldier, TheDrumStandsInForTheHeroAndBothDrawOverTheTools) {
  start("MarketView_6_soldier_security");
  eng::SkeletonNode* drum = skeleton("Drum");
  eng::SkeletonNode* soldier = skeleton("Soldier");
  ASSERT_NE(drum, nullptr);
  EXPECT_FALSE(drum->isVisible());
  // Holds for both buttons, whichever of them is tapped.
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_GT(drawIndex(drum), drawIndex(tool(tag)));
    EXPECT_GT(drawIndex(soldier), drawIndex(tool(tag)));
  }
  EXPECT_GT(drawIndex(drum), drawIndex(hero()));
  until(6.0);
  tapTool(2);
  // The swap is immediate: hero skeleton hidden, drum shown at its place, with no time played
  // after the tap.
  EXPECT_FALSE(heroSkeleton()->isVisible());
  EXPECT_TRUE(drum->isVisible());
  EXPECT_EQ(drum->position(), eng::Vec2(109.2f, 357.86f));
}

// ---------------------------------------------------------------- the thief

using M5to8Thief = Fixture;

TEST_F(M5to8Thief, TheSpellPlaysAtHalfSpeedWithItsSparksAndHall) {
  start("MarketView_7_theif");
  eng::Node* hall = drv.findByPicture("MV_Hall_7.png");
  ASSERT_NE(hall, nullptr);
  EXPECT_FLOAT_EQ(hall->scaleX(), 1);
  EXPECT_FLOAT_EQ(hall->scaleY(), 2.15f);
  auto* magic = dynamic_cast<eng::ParticleSystem*>(drv.findByPicture("MD_20_Particle_1.plist"));
  ASSERT_NE(magic, nullptr);
  // It hangs on the hero skeleton, so it goes where the hero goes.
  EXPECT_EQ(magic->parent(), heroSkeleton());
  EXPECT_EQ(magic->localZOrder(), 2);
  EXPECT_EQ(magic->position(), eng::Vec2(720, 200));
  EXPECT_FLOAT_EQ(magic->rotation(), 25);
  // The emitter exists from the start but is idle; only the spell path switches it on.
  EXPECT_FALSE(magic->isActive());

  until(7.6);
  const double tap = tapTool(1);
  struct Moment {
    double at;  // from the tap
    float timeScale;
    bool sparks;
    int hall;  // opacity; -1 while fading
  };
  // The rows bracket each change. The sparks start between 2.75 and 2.85 s and stop between 3.75
  // and 3.9 s; the hall is part-way in at 4.5 s and full by 5.05 s. Between 8.95 and 9.05 s the
  // speed returns to 1 and the hall begins to fade, and it is gone by 9.35 s.
  const Moment moments[] = {
      {0.05, 0.5f, false, 0},  {2.75, 0.5f, false, 0}, {2.85, 0.5f, true, 0},    {3.75, 0.5f, true, 0},
      {3.9, 0.5f, false, 0},   {4.5, 0.5f, false, -1}, {5.05, 0.5f, false, 255}, {8.95, 0.5f, false, 255},
      {9.05, 1.0f, false, -1}, {9.35, 1.0f, false, 0},
  };
  for (const Moment& m : moments) {
    until(tap + m.at);
    EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), m.timeScale) << m.at;
    EXPECT_EQ(magic->isActive(), m.sparks) << m.at;
    // A fading hall is only held strictly between 0 and 255, so the row does not depend on the
    // exact frame.
    if (m.hall >= 0) {
      EXPECT_EQ(hall->opacity(), m.hall) << m.at;
    } else {
      EXPECT_GT(hall->opacity(), 0) << m.at;
      EXPECT_LT(hall->opacity(), 255) << m.at;
    }
  }
}

TEST_F(M5to8Thief, TheGunLeavesTheHallHiddenAndTheSpeedAlone) {
  start("MarketView_7_theif");
  eng::Node* hall = drv.findByPicture("MV_Hall_7.png");
  auto* magic = dynamic_cast<eng::ParticleSystem*>(drv.findByPicture("MD_20_Particle_1.plist"));
  until(7.6);
  const double tap = tapTool(2);
  // On the spell path the speed is already halved at 0.05 s and the sparks are on from 2.85 to
  // 3.75 s, so the sample at 3.0 s would catch either effect leaking into this path.
  for (double at : {1.0, 2.0, 3.0, 3.8}) {
    until(tap + at);
    EXPECT_EQ(hall->opacity(), 0) << at;
    EXPECT_FALSE(magic->isActive()) << at;
    EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1) << at;
  }
}

// ---------------------------------------------------------------- the goat

struct GoatRow {
  const char* name;
  // 0 means no tap; `at` then counts from the moment the test stops waiting.
  int tag;
  double at;  // from the tap
  // The grass is hidden by scale, 0 or 1, not by its visible flag.
  float grassScale;
  bool flowerShown;
};

// The grass is only for the right path, the flower only leaves on the wrong one.
const GoatRow kGoat[] = {
    {"BeforeTap", 0, 0, 0, true},       {"GrassAtOnce", 2, 0.05, 1, true},
    {"GrassAtEnd", 2, 10.5, 1, true},   {"FlowerStillInPot", 1, 0.85, 0, true},
    {"FlowerTaken", 1, 0.95, 0, false}, {"FlowerWrongAtEnd", 1, 7.3, 0, false},
};

// Lets GoogleTest print a failing row by its name. It must stay in the row type's namespace to be
// found.
void PrintTo(const GoatRow& r, std::ostream* os) { *os << r.name; }

struct M5to8Goat : Fixture, ::testing::WithParamInterface<GoatRow> {};

TEST_P(M5to8Goat, GrassAndFlowerShowOnlyOnTheirPaths) {
  const GoatRow& r = GetParam();
  start("MarketView_8_Goat");
  eng::Node* grass = drv.findByPicture("MV_Grass.png");
  eng::Node* flower = drv.findByPicture("MV_Flower.png");
  ASSERT_NE(grass, nullptr);
  ASSERT_NE(flower, nullptr);
  // The flower is a child of the pot, so the check below uses isVisibleInTree, which also takes
  // its parents into account.
  EXPECT_EQ(flower->parent(), drv.findByPicture("MV_Pot.png"));
  until(10.5);
  // Stands in for the tap time in the row without a tap; the other rows overwrite it.
  double tap = now();
  if (r.tag) tap = tapTool(r.tag);
  until(tap + r.at);
  EXPECT_FLOAT_EQ(grass->scaleX(), r.grassScale);
  EXPECT_EQ(flower->isVisibleInTree(), r.flowerShown);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Market, M5to8Goat, ::testing::ValuesIn(kGoat),
                         [](const ::testing::TestParamInfo<GoatRow>& i) {
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- levels 4 and 5

struct LevelRow {
  int level;
  const char* first;
  // Scene time at which the tools can be used; the test taps 0.3 s later.
  double firstButtons;
  int firstRight;
  double firstEnd;  // from the tap
  const char* second;
  double secondButtons;
  int secondRight;
  // From the second scene's own tap, as firstEnd is from the first.
  double secondEnd;
};

// Level 4, for example, taps tool 1 at about 8.0 s, leaves the castle 8.62 s after that, then taps
// tool 2 at about 6.1 s of the soldier scene, which ends 3.1 s later.
const LevelRow kLevels[] = {
    {4, "MarketView_5_castle_window", 7.7, 1, 8.62, "MarketView_6_soldier_security", 5.8, 2, 3.1},
    {5, "MarketView_7_theif", 7.5, 1, 14.0, "MarketView_8_Goat", 10.3, 2, 10.6},
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << r.level; }

struct M5to8Level : Fixture, ::testing::WithParamInterface<LevelRow> {};

TEST_P(M5to8Level, BothScenesFillTheirBarsInOrderAndTheLevelPays) {
  const LevelRow& r = GetParam();
  start(r.first);
  // Read before anything is won, so the last check measures the gain and not the total.
  const int coins = eng::Store::get().getInt("Coin");
  EXPECT_EQ(bars(), (std::vector<float>{0, 0}));
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  until(r.firstButtons + 0.3);
  double tap = tapTool(r.firstRight);
  // The extra 0.05 s, three frames, lets the scene change happen before followTo looks for it.
  until(tap + r.firstEnd + 0.05);
  followTo(std::string(r.second) + " crossfade 0.500");

  // Times now count from the new scene, and 0.6 s is just past its 0.5 s crossfade.
  until(0.6);
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::isTotalSubLevel, 2);
  until(r.secondButtons + 0.3);
  tap = tapTool(r.secondRight);
  // Just before the end, so the second bar has to be full while the scene is still running.
  until(tap + r.secondEnd - 0.1);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100}));
  until(tap + r.secondEnd + 1.0);
  EXPECT_EQ(screens().back().first, "Level_Complete_View crossfade 0.500");
  // The level pays 50 coins once, after both scenes.
  EXPECT_EQ(eng::Store::get().getInt("Coin"), coins + 50);
}

INSTANTIATE_TEST_SUITE_P(Market, M5to8Level, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRow>& i) {
                           return "Level" + std::to_string(i.param.level);
                         });

}  // namespace
