// What the market's tools bring on, turn, hide and put back, where the
// shared rows cannot say it: opacities through a fade, turned heads, the
// draw order of tools against props, a skeleton's speed and slot colours,
// and nodes that must never show on a path.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/sprite.h"
#include "tests/market/market_special.h"
#include "worlds/market/MarketView_23_FireCraker.h"
#include "worlds/market/MarketView_24_Witch.h"
#include "worlds/market/MarketView_9_GrandMother.h"

namespace {

using namespace markettest;

// ---- the castle window ----

using MarketView_5_castle_window = MarketSpecial;

TEST_F(MarketView_5_castle_window, TheOctopusShowsAtOnceAndTheShopSpillsItsApples) {
  start("MarketView_5_castle_window");
  eng::SkeletonNode* octopus = skeleton("Octopus");
  eng::Node* shopUp = drv.findByPicture("MV_Shop_Up.png");
  // Both apples carry the same picture, so they can be told apart by their place in this list
  // alone. The count is asserted before the list is indexed.
  std::vector<eng::Node*> apples =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_Apple.png"; });
  ASSERT_NE(octopus, nullptr);
  ASSERT_NE(shopUp, nullptr);
  ASSERT_EQ(apples.size(), 2u);

  struct Moment {
    double at;
    eng::Vec2 octopus;
    int opacity;
    float shopTilt;
    eng::Vec2 shopUp, apple1, apple2;
  };
  const eng::Vec2 a0(315, 599);
  // The rows stand in rising time because one run of the scene is stepped from one to the next.
  // The octopus jumps to its place by 4.05 while still at opacity 0 and is opaque by 4.12; by 4.95
  // the upper shop part has tilted to -20 and both apples have left their common start.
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

TEST_F(MarketView_5_castle_window, TheSwordBringsTheHeroInFrontOfTheForeground) {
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

  until(scenetest::toolTimeOf("MarketView_5_castle_window") + 0.3);
  tapTool(1);
  // Checked with no wait after the tap: the hero has to be raised by the time tapTool returns, not
  // later in the path. Before it he was drawn behind the foreground, and he has to stay above the
  // octopus as well.
  EXPECT_GT(drawIndex(hero()), drawIndex(foreground));
  EXPECT_GT(drawIndex(hero()), drawIndex(octopus));
}

// ---- the soldier ----

using MarketView_6_soldier_security = MarketSpecial;

TEST_F(MarketView_6_soldier_security, TheDrumStandsInForTheHeroAndBothDrawOverTheTools) {
  start("MarketView_6_soldier_security");
  eng::SkeletonNode* drum = skeleton("Drum");
  eng::SkeletonNode* soldier = skeleton("Soldier");
  ASSERT_NE(drum, nullptr);
  EXPECT_FALSE(drum->isVisible());
  for (int tag = 1; tag <= 2; ++tag) EXPECT_GT(drawIndex(soldier), drawIndex(tool(tag)));
  until(scenetest::toolTimeOf("MarketView_6_soldier_security") + 0.2);
  tapTool(2);
  EXPECT_FALSE(heroSkeleton()->isVisible());
  EXPECT_TRUE(drum->isVisible());
  // Read right after the tap, before the drum has travelled: the path rows find it at x 654.6 just
  // 1.6 s later.
  EXPECT_EQ(drum->position(), eng::Vec2(109.2f, 357.86f));
  // Shown, it draws over the tools as the hero did.
  for (int tag = 1; tag <= 2; ++tag) EXPECT_GT(drawIndex(drum), drawIndex(tool(tag)));
}

// ---- the thief ----

using MarketView_7_theif = MarketSpecial;

TEST_F(MarketView_7_theif, TheSpellPlaysAtHalfSpeedWithItsSparksAndHall) {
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
  EXPECT_FALSE(magic->isActive());

  until(scenetest::toolTimeOf("MarketView_7_theif") + 0.1);
  const double tap = tapTool(1);
  struct Moment {
    double at;  // from the tap
    float timeScale;
    bool sparks;
    int hall;  // opacity; -1 while fading
  };
  // Pairs of rows close in on the switches: the sparks start between 2.75 and 2.85 and stop
  // between 3.75 and 3.9. The hall is part way in at 4.5, full at 5.05 and part way out at 9.05,
  // by which time the speed is back from 0.5 to 1.
  const Moment moments[] = {
      {0.05, 0.5f, false, 0},  {2.75, 0.5f, false, 0}, {2.85, 0.5f, true, 0},    {3.75, 0.5f, true, 0},
      {3.9, 0.5f, false, 0},   {4.5, 0.5f, false, -1}, {5.05, 0.5f, false, 255}, {8.95, 0.5f, false, 255},
      {9.05, 1.0f, false, -1}, {9.35, 1.0f, false, 0},
  };
  for (const Moment& m : moments) {
    until(tap + m.at);
    EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), m.timeScale) << m.at;
    EXPECT_EQ(magic->isActive(), m.sparks) << m.at;
    // During a fade the exact opacity depends on the frame reached, so a row with -1 asks for a
    // value strictly between 0 and 255. That also fails if the fade has not begun or has already
    // ended.
    if (m.hall >= 0) {
      EXPECT_EQ(hall->opacity(), m.hall) << m.at;
    } else {
      EXPECT_GT(hall->opacity(), 0) << m.at;
      EXPECT_LT(hall->opacity(), 255) << m.at;
    }
  }
}

TEST_F(MarketView_7_theif, TheGunLeavesTheHallHiddenAndTheSpeedAlone) {
  start("MarketView_7_theif");
  eng::Node* hall = drv.findByPicture("MV_Hall_7.png");
  auto* magic = dynamic_cast<eng::ParticleSystem*>(drv.findByPicture("MD_20_Particle_1.plist"));
  until(scenetest::toolTimeOf("MarketView_7_theif") + 0.1);
  const double tap = tapTool(2);
  // The moments lie on both sides of this path's verdict at 2.9 s, so neither the tap nor the
  // verdict may start the spell's effects.
  for (double at : {1.0, 2.0, 3.0, 3.8}) {
    until(tap + at);
    EXPECT_EQ(hall->opacity(), 0) << at;
    EXPECT_FALSE(magic->isActive()) << at;
    EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1) << at;
  }
}

// ---- the goat ----

struct GoatRow {
  const char* name;
  int tag;
  double at;  // from the tap
  // A scale of 0 is how the grass is kept out of sight, so the row compares the scale and not
  // visibility.
  float grassScale;
  bool flowerShown;
};

// The grass is only for the right path, the flower only leaves on the wrong one.
const GoatRow kGoat[] = {
    {"BeforeTap", 0, 0, 0, true},       {"GrassAtOnce", 2, 0.05, 1, true},
    {"GrassAtEnd", 2, 10.5, 1, true},   {"FlowerStillInPot", 1, 0.85, 0, true},
    {"FlowerTaken", 1, 0.95, 0, false}, {"FlowerWrongAtEnd", 1, 7.3, 0, false},
};

void PrintTo(const GoatRow& r, std::ostream* os) { *os << r.name; }

struct GrassAndFlower : MarketSpecial, ::testing::WithParamInterface<GoatRow> {};

TEST_P(GrassAndFlower, GrassAndFlowerShowOnlyOnTheirPaths) {
  const GoatRow& r = GetParam();
  start("MarketView_8_Goat");
  eng::Node* grass = drv.findByPicture("MV_Grass.png");
  eng::Node* flower = drv.findByPicture("MV_Flower.png");
  ASSERT_NE(grass, nullptr);
  ASSERT_NE(flower, nullptr);
  // The flower hangs on the pot, which is why the check below asks for visibility through the tree
  // and not the flower's own flag.
  EXPECT_EQ(flower->parent(), drv.findByPicture("MV_Pot.png"));
  until(scenetest::toolTimeOf("MarketView_8_Goat") + 0.2);
  // With tag 0 nothing is tapped, and the time reached stands in for the tap: BeforeTap has at 0,
  // so its until does not move the scene on.
  double tap = now();
  if (r.tag) tap = tapTool(r.tag);
  until(tap + r.at);
  EXPECT_FLOAT_EQ(grass->scaleX(), r.grassScale);
  EXPECT_EQ(flower->isVisibleInTree(), r.flowerShown);
}

INSTANTIATE_TEST_SUITE_P(MarketView_8_Goat, GrassAndFlower, ::testing::ValuesIn(kGoat),
                         [](const ::testing::TestParamInfo<GoatRow>& i) {
                           return std::string(i.param.name);
                         });

// ---- the grandmother ----

using MarketView_9_GrandMother = MarketSpecial;

TEST_F(MarketView_9_GrandMother, StepsInFrontOfTheHeroAndBothWalkOutOfSight) {
  start("MarketView_9_GrandMother");
  eng::SkeletonNode* grandma = skeleton("Grandmother");
  ASSERT_NE(grandma, nullptr);
  eng::SkeletonNode* hero = vtr::Character_Market9->Character_Skeleton;
  EXPECT_GT(drawIndex(hero), drawIndex(grandma)) << "the hero walks in in front of her";
  until(4.05);
  expectAt(grandma, 351, 350);
  until(scenetest::toolTimeOf("MarketView_9_GrandMother") + 0.3);
  const double t0 = tapTool(2);
  expectAt(hero, 129, 355);

  until(t0 + 4.45);
  EXPECT_GT(drawIndex(hero), drawIndex(grandma));
  until(t0 + 4.55);
  EXPECT_GT(drawIndex(grandma), drawIndex(hero)) << "she stands up in front of him";
  // The hero's walk starts from a point of its own, 12 units higher.
  until(t0 + 7.1);
  // Early in the walk: it starts at x 128 at 7.0 s and covers 822 / 6.0 = 137 units a second, so
  // at 7.1 s he is near 141.7, inside the 128 to 145 allowed. The height is 355 + 12 = 367.
  EXPECT_NEAR(hero->position().y, 367, 0.01);
  EXPECT_GT(hero->position().x, 128);
  EXPECT_LT(hero->position().x, 145);
  // 849 units in 5.0 s, and 822 in 6.0 s.
  until(t0 + 9.5);
  // Half of her walk: she left x 351 at 7.0 s, and 2.5 of 5.0 s gives 351 + 849 / 2 = 775.5. The 4
  // units of slack cover a start that comes about a frame late.
  EXPECT_NEAR(grandma->position().x, 775.5, 4);
  until(t0 + 12.05);
  expectAt(grandma, 1200, 350);
  until(t0 + 12.95);
  // Just before his walk ends at 13.0 s: 128 + 137 * 5.95 = 943.15. The empty next screen shows
  // that the scene has not yet begun to leave while he is still in motion.
  EXPECT_NEAR(hero->position().x, 943.2, 4);
  EXPECT_TRUE(nextScreen().first.empty());
}

TEST_F(MarketView_9_GrandMother, TurnsGreenOnlyWhenTheMedicineWorks) {
  const double t0 = startAndTap(scenetest::frameRowOf(kFrameRows, "MarketView_9_GrandMother"), 1);
  eng::SkeletonNode* grandma = skeleton("Grandmother");
  ASSERT_NE(grandma, nullptr);
  const std::string mask = grandma->recordName() + " slot Green_Mask 1 1 1 ";
  std::vector<std::pair<double, std::string>> masks;
  // Run well past the expected 7.25 s first and read the record once afterwards, so a further
  // change up to 10.5 s would make the count differ from two.
  until(t0 + 10.5);
  // rfind with position 0 matches at the start of the line alone. Event times are made relative to
  // sceneStart, so a call made while the scene was being built comes out negative.
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::Skeleton && e.detail.rfind(mask, 0) == 0)
      masks.push_back({e.time - sceneStart, std::string(e.detail.substr(mask.size(), 1))});
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_LT(masks[0].first, 0) << "hidden while the scene is built";
  EXPECT_EQ(masks[0].second, "0");
  EXPECT_NEAR(masks[1].first - t0, 7.25, kSlack);
  EXPECT_EQ(masks[1].second, "1");
}

// ---- the homeless man ----

using MarketView_12_Homeless = MarketSpecial;

TEST_F(MarketView_12_Homeless, ThrowsTheBagBackOverTheHero) {
  const double t0 = startAndTap(scenetest::frameRowOf(kFrameRows, "MarketView_12_Homeless"), 2);
  eng::SkeletonNode* homeless = skeleton("Homeless");
  ASSERT_NE(homeless, nullptr);
  eng::SkeletonNode* hero = heroSkeleton();
  ASSERT_NE(hero, nullptr);
  EXPECT_GT(drawIndex(hero), drawIndex(homeless));
  // 7.70 and 7.78 close in on the throw back. At the first the hero is in front and the sound has
  // played once; at the second the homeless man is in front and the second sound has played, so
  // both changes belong to the same 0.08 s.
  until(t0 + 7.70);
  EXPECT_GT(drawIndex(hero), drawIndex(homeless));
  EXPECT_EQ(playsSince("snd_throw_beg.mp3", t0, t0).size(), 1u);
  until(t0 + 7.78);
  EXPECT_GT(drawIndex(homeless), drawIndex(hero)) << "the bag comes back over the hero";
  EXPECT_EQ(playsSince("snd_throw_beg.mp3", t0, t0).size(), 2u);
}

// ---- the tornado ----

struct Wreck {
  int tag;    // 0: before the tools
  double at;  // scene time before the tools, else from the tap
  // Where the three pieces are expected. A negative shopUp x marks a piece in motion: the test
  // then checks that its height lies between fallen and home, 560 to 656.23.
  eng::Vec2 apple1, apple2, shopUp;
  float shopUpRotation;
  bool tornadoShown;
};

const eng::Vec2 kAppleHome(315, 599);
const eng::Vec2 kShopUpHome(405.6f, 656.23f);
const eng::Vec2 kShopUpFallen(374.4f, 560);
const eng::Vec2 kApple1Down(462, 505.69f);
const eng::Vec2 kApple2Down(501.6f, 500.28f);

// Rows with tag 0 come first, since the test taps at the first row of its own tool and time does
// not run back. Tool 2 brings the pieces home with the tilt returning to 0; with tool 1 they stay
// where they fell and the upper part alone is straightened.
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

using MarketView_13_Tornedo = MarketSpecial;

TEST_F(MarketView_13_Tornedo, TheClockUndoesTheWreckAndTheHammerMendsItWhereItFell) {
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    start("MarketView_13_Tornedo");
    auto apples = drv.findAll([](eng::Node* n) { return n->pictureName() == "MV_Apple.png"; }, layer());
    ASSERT_EQ(apples.size(), 2u);
    eng::Node* shopUp = byPicture("MV_Shop_Up.png");
    eng::Node* tornado = byPicture("MV_13_Tornado_1.png");
    ASSERT_NE(shopUp, nullptr);
    ASSERT_NE(tornado, nullptr);
    // Does two jobs: 0 means the tool has not been tapped yet, and as the base of the row times it
    // leaves the rows before the tools on scene time.
    double tap = 0;
    for (const Wreck& w : kWrecks) {
      if (w.tag != 0 && w.tag != tag) continue;
      if (w.tag != 0 && tap == 0) {
        until(scenetest::toolTimeOf("MarketView_13_Tornedo") + 0.3);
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

TEST_F(MarketView_13_Tornedo, TheHammerShowsTheSecondPictureBeforeTheThird) {
  const double tap = startAndTap(scenetest::frameRowOf(kFrameRows, "MarketView_13_Tornedo"), 1);
  // Looked up while it still carries its first picture. The path changes the picture, so the node
  // is kept and its name read again; a later search by this file name would not find it.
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

// ---- the rabbits ----

struct Facing {
  int tag;
  double at;  // from the tap
  // scale x and visibility of trick rabbit 1, the street rabbit, trick rabbit 2
  float scale[3];
  bool shown[3];
};

// A scale x of 0.5 faces left, -0.5 right.
const Facing kFacings[] = {
    {1, 11.9, {-0.5f, 0.5f, -0.5f}, {false, true, false}},
    {1, 12.0, {-0.5f, -0.5f, -0.5f}, {false, true, false}},
    {2, 2.4, {-0.5f, 0.5f, -0.5f}, {false, true, false}},
    {2, 2.5, {-0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 4.05, {0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 6.85, {0.5f, 0.5f, -0.5f}, {true, true, false}},
    {2, 7.0, {0.5f, 0.5f, -0.5f}, {true, true, true}},
    {2, 8.5, {0.5f, 0.5f, 0.5f}, {true, true, true}},
};

using MarketView_17_Rabbit = MarketSpecial;

TEST_F(MarketView_17_Rabbit, RabbitsTurnOnlyWhereTheirPathTurnsThem) {
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    const double tap = startAndTap(scenetest::frameRowOf(kFrameRows, "MarketView_17_Rabbit"), tag);
    auto rabbits = skeletons("Rabbit");
    ASSERT_EQ(rabbits.size(), 3u);
    // On path 1 the street rabbit alone turns, from 0.5 to -0.5 between 11.9 and 12.0. On path 2
    // he stays as he is: the first trick rabbit appears by 2.5 and has turned by 4.05, the second
    // appears by 7.0 and has turned by 8.5.
    for (const Facing& f : kFacings) {
      if (f.tag != tag) continue;
      until(tap + f.at);
      for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rabbits[i]->scaleX(), f.scale[i]) << "rabbit " << i << " at " << f.at;
        EXPECT_EQ(rabbits[i]->isVisible(), f.shown[i]) << "rabbit " << i << " at " << f.at;
      }
    }
    if (tag == 2) {
      // The first trick ends on its sad pose once, the second keeps it looping.
      auto sad = skeletonLines("Rabbit_Magic5_Sad_Idle");
      ASSERT_EQ(sad.size(), 2u);
      EXPECT_NE(sad[0].find(" once "), std::string::npos) << sad[0];
      EXPECT_NE(sad[1].find(" loop "), std::string::npos) << sad[1];
    }
    eng::resetLayer();
  }
}

// ---- the sculptor ----

struct StoneLook {
  int tag;
  double at;  // from the tap
  // The visible flag and the opacity are separate checks: in the closing rows the effect is still
  // flagged visible but has opacity 0, so it is the opacity that takes it off the screen.
  bool effectShown;
  int effectOpacity;
  // stone 1, 2, 3, broken stone 1, 2, 3; -1: strictly between 0 and 255 (fading)
  int stones[6];
  float sculptorX;
};

// Tool 1 cross-fades stone 2 into stone 3, both part way at 7.5 and done at 8.1. Tool 2 fades a
// stone out as its broken picture comes in: stone 2 at 2.5, stone 1 at 4.75, until 5.4 leaves the
// three broken ones. The sculptor's x goes from 510 to 530 at the close.
const StoneLook kLooks[] = {
    {1, 1.5, false, 255, {255, 255, 0, 0, 0, 0}, 510},   {1, 1.7, true, 255, {255, 255, 0, 0, 0, 0}, 510},
    {1, 6.95, true, 255, {255, 255, 0, 0, 0, 0}, 510},   {1, 7.5, true, 0, {255, -1, -1, 0, 0, 0}, 530},
    {1, 8.1, true, 0, {255, 0, 255, 0, 0, 0}, 530},      {2, 1.0, false, 255, {255, 255, 0, 0, 0, 0}, 510},
    {2, 1.2, true, 255, {255, 255, 0, 0, 0, 0}, 510},    {2, 2.5, true, 255, {255, -1, 0, 0, -1, 0}, 510},
    {2, 4.75, true, 255, {-1, 0, 0, -1, 255, 255}, 510}, {2, 5.1, true, 0, {-1, 0, 0, -1, 255, 255}, 530},
    {2, 5.4, true, 0, {0, 0, 0, 255, 255, 255}, 530},
};

using MarketView_18_Sculptor = MarketSpecial;

TEST_F(MarketView_18_Sculptor, StonesAndTheHammerEffectFollowTheTool) {
  const char* files[6] = {"MV_Stone_1.png",       "MV_Stone_2.png",       "MV_Stone_3.png",
                          "MV_Stone_Broke_1.png", "MV_Stone_Broke_2.png", "MV_Stone_Broke_3.png"};
  for (int tag : {1, 2}) {
    SCOPED_TRACE(tag);
    start("MarketView_18_Sculptor");
    eng::Node* effect = byPicture("New_HammerEffect6.png");
    ASSERT_NE(effect, nullptr);
    std::vector<eng::Node*> stones;
    for (const char* f : files) stones.push_back(byPicture(f));
    auto sculptor = skeletons("Sculptor");
    ASSERT_EQ(sculptor.size(), 1u);
    // Untouched until the tools come.
    const double tools = scenetest::toolTimeOf("MarketView_18_Sculptor");
    until(tools - 0.1);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(stones[1]->opacity(), 255);
    until(tools + 0.3);
    const double tap = tapTool(tag);
    for (const StoneLook& l : kLooks) {
      if (l.tag != tag) continue;
      until(tap + l.at);
      EXPECT_EQ(effect->isVisible(), l.effectShown) << "at " << l.at;
      EXPECT_EQ(effect->opacity(), l.effectOpacity) << "at " << l.at;
      for (int i = 0; i < 6; ++i) {
        if (l.stones[i] < 0) {
          EXPECT_GT(stones[i]->opacity(), 0) << files[i] << " at " << l.at;
          EXPECT_LT(stones[i]->opacity(), 255) << files[i] << " at " << l.at;
        } else {
          EXPECT_EQ(stones[i]->opacity(), l.stones[i]) << files[i] << " at " << l.at;
        }
      }
      EXPECT_FLOAT_EQ(sculptor[0]->position().x, l.sculptorX) << "at " << l.at;
    }
    // The blows' picture loop ended with the closing step and shows no new picture.
    const std::string shown = effect->pictureName();
    drv.advance(0.5);
    EXPECT_EQ(effect->pictureName(), shown);
    eng::resetLayer();
  }
}

// A node that shows or hides (a particle system: starts emitting) on a
// tool path; `at` < 0: it never does.
struct Change {
  const char* name;
  const char* cls;
  int tag;
  const char* what;  // a picture or particle file, or a skeleton's file name
  double at;         // from the tap
  // The state after the change; the opposite is asserted before it. For a row with a negative time
  // it is the state that must not come: the WoodenBoxNoFire row has true, so the fire must start
  // hidden and stay so.
  bool shownAfter;
};

void PrintTo(const Change& s, std::ostream* os) { *os << s.name; }

// Typed from the two scenes' paths.
const Change kChanges[] = {
    {"MarketView_23_FireCraker_WoodenBoxComes", "MarketView_23_FireCraker", 2, "Box", 3.97, true},
    {"MarketView_23_FireCraker_WoodenBoxNoFire", "MarketView_23_FireCraker", 2, "MV_11_fire.png", -1, true},
    {"MarketView_23_FireCraker_WoodenBoxNoFlames", "MarketView_23_FireCraker", 2, "MV_fire.plist", -1, true},
    {"MarketView_23_FireCraker_PaperBoxComes", "MarketView_23_FireCraker", 1, "Box", 3.95, true},
    {"MarketView_23_FireCraker_PaperBoxFire", "MarketView_23_FireCraker", 1, "MV_11_fire.png", 5.5, true},
    {"MarketView_23_FireCraker_PaperBoxFlames", "MarketView_23_FireCraker", 1, "MV_fire.plist", 5.5, true},
    {"MarketView_24_Witch_RoseSmelt", "MarketView_24_Witch", 2, "MV_24_Pot_Flower.png", 4.15, false},
    {"MarketView_24_Witch_RoseGiven", "MarketView_24_Witch", 1, "MV_24_Pot_Flower.png", 4.0, false},
};

struct Changes : MarketSpecial, ::testing::WithParamInterface<Change> {};

TEST_P(Changes, ComeAtTheirTimes) {
  const Change& s = GetParam();
  start(s.cls);
  until(scenetest::toolTimeOf(s.cls) + 0.3);
  const double t0 = tapTool(s.tag);
  eng::Node* n = find(s.what);
  ASSERT_NE(n, nullptr) << s.what;
  EXPECT_EQ(shown(n), !s.shownAfter) << "before the path";
  double changedAt = -1;
  // Until the scene starts to leave: its nodes are on their way out then.
  while (nextScreen().first.empty() && now() < t0 + 20) {
    // One frame at a time, so the change is dated to the frame; the loop gives up 20 s after the
    // tap if no change of screen comes.
    drv.advanceFrames(1);
    // The first change alone is kept. The screen is asked about again because the frame just run
    // may have started the leaving, which must not count as the node's own change.
    if (changedAt < 0 && nextScreen().first.empty() && shown(n) == s.shownAfter) changedAt = now() - t0;
  }
  // changedAt is still -1 if nothing was seen, so a negative at in the row and a negative result
  // mean the same thing.
  if (s.at < 0)
    EXPECT_LT(changedAt, 0) << "never changes";
  else
    EXPECT_NEAR(changedAt, s.at, kSlack);
}

INSTANTIATE_TEST_SUITE_P(Market, Changes, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& i) { return std::string(i.param.name); });

using MarketView_24_Witch = MarketSpecial;

TEST_F(MarketView_24_Witch, WalksInFromTheFirstFrameAndWaitsBeforeTheHeroArrives) {
  start("MarketView_24_Witch");
  eng::SkeletonNode* witch = skeleton("Witch");
  ASSERT_NE(witch, nullptr);
  eng::SkeletonNode* hero = vtr::Character_Market24->Character_Skeleton;
  expectAt(witch, 1000, 388);

  // The first frame starts the entrance and the second makes the first step, so two are run before
  // the position is compared.
  drv.advanceFrames(1);
  EXPECT_TRUE(witch->isRunningActions()) << "the entrance runs on the first tick";
  drv.advanceFrames(1);
  // 340 units in 3.5 s: one frame's step.
  EXPECT_NEAR(witch->position().x, 1000 - 340.0 / 210, 0.01);
  EXPECT_FLOAT_EQ(witch->position().y, 388);

  until(3.55);
  expectAt(witch, 660, 388);
  const std::string idle = witch->recordName() + " add 0 Idle loop";
  bool idling = false;
  for (const std::string& line : skeletonLines(idle)) idling = idling || line.rfind(idle, 0) == 0;
  EXPECT_TRUE(idling);
  // She is at rest at 3.55 while he has until 4.1 to reach x 83, so the order of arrival is fixed
  // as well as both places.
  EXPECT_LT(hero->position().x, 83) << "the hero is still on his way";
  until(4.1);
  expectAt(hero, 83, 350);
}

}  // namespace
