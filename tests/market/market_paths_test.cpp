// Every tool path of the market, one row each: the sounds it plays and when,
// the verdict over the tapped tool at its time, and the one change of screen
// it ends on, at its time; the loops some paths hold until a given time; and
// where some paths leave the characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/common/level_harness.h"
#include "tests/market/market_tables.h"

namespace {

using markettest::kPaths;
using scenetest::PathRow;

// ---------------------------------------------------------------- loops held on a path

struct LoopRow {
  const char* path;  // a row of kPaths
  const char* file;
  double from, to;     // sounding from the tap's `from` to `to`
  double quietTo = 0;  // and silent after `to` up to here (0: half a second)
};

void PrintTo(const LoopRow& r, std::ostream* os) { *os << r.path << " " << r.file; }

// Typed from the scenes' paths.
const LoopRow kLoops[] = {
    {"BullRight", "Ch_Walk.mp3", 4.233, 9.233},
    {"HenRight", "Ch_Walk.mp3", 5.7, 10.7},
    {"PigRight", "Ch_Walk.mp3", 4.0, 9.5},
    {"CastleRight", "Ch_Walk.mp3", 2.62, 8.62},
    {"GrandMotherDrink", "Ch_Walk.mp3", 7.0, 13.0},
    {"FruitShopDiamond", "Ch_Walk.mp3", 10.6, 15.6},
    {"RainUmbrella", "Ch_Walk.mp3", 1.0, 7.0},
    {"RainWalkOn", "Ch_Walk.mp3", 0.05, 3.0, 9.0},
    {"HomelessBanana", "Ch_Walk.mp3", 0.05, 3.0, 6.0},
    {"HomelessBanana", "Ch_Walk.mp3", 6.0, 9.0},
    {"HomelessBag", "Ch_Walk.mp3", 0.05, 3.0, 12.0},
    {"TornadoClock", "snd_ClockTick.mp3", 1.0, 4.0, 12.0},
    {"TornadoClock", "Ch_Walk.mp3", 7.0, 12.0},
    {"TornadoHammer", "snd_HammerTap.mp3", 0.75, 1.5, 3.5},
    {"DonkeyLoad", "Ch_Walk.mp3", 1.7, 10.7},
    {"LampRope", "Ch_Walk.mp3", 3.0, 9.0},
    {"FoodBurger", "Ch_Walk.mp3", 11.0, 16.0},
    {"RabbitCarrot", "Ch_Walk.mp3", 12.94, 19.94},
    {"GarbageVacuum", "Ch_Walk.mp3", 8.667, 13.667},
    {"FireRain", "snd_rain_1.mp3", 0.05, 6.0, 11.0},
    {"FireRain", "Ch_Walk.mp3", 6.0, 11.0},
    {"CatTrampoline", "Ch_Walk.mp3", 0.7, 9.2},
    {"CatBat", "Ch_Walk.mp3", 0.05, 4.5, 14.5},
    {"DogGramophone", "Ch_Walk.mp3", 2.0, 5.0},
    {"DogLoudspeaker", "Ch_Scare.mp3", 2.8, 9.0},
    {"FireCrakerWoodenBox", "Ch_Walk.mp3", 7.5, 13.5},
    {"WitchSmellsTheRose", "Ch_Walk.mp3", 0.05, 4.0, 6.0},
    {"WitchSmellsTheRose", "Ch_Walk.mp3", 6.0, 10.0},
    {"WitchGivesTheRose", "Ch_Walk.mp3", 0.05, 4.0, 8.0},
};

struct MarketPathLoop : scenetest::SceneFixture, ::testing::WithParamInterface<LoopRow> {};

TEST_P(MarketPathLoop, SoundsUntilItsStop) {
  const LoopRow& l = GetParam();
  const PathRow* r = nullptr;
  for (const PathRow& p : kPaths)
    if (std::string(p.name) == l.path) r = &p;
  ASSERT_NE(r, nullptr);
  const double tap = startAndTap(r->cls, r->buttons, r->tag);
  bool held = true, late = false;
  const double quietTo = l.quietTo > 0 ? l.quietTo : l.to + 0.5;
  while (now() - tap < quietTo) {
    drv.advanceFrames(1);
    const double t = now() - tap;
    if (t > l.from + 0.05 && t < l.to - 0.05 && !playingFile(l.file)) held = false;
    if (t > l.to + 0.05 && t < quietTo - 0.05 && playingFile(l.file)) late = true;
  }
  EXPECT_TRUE(held) << "stopped before " << l.to;
  EXPECT_FALSE(late) << "still sounding after " << l.to;
}

INSTANTIATE_TEST_SUITE_P(Market, MarketPathLoop, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<LoopRow>& i) {
                           return std::string(i.param.path) + "_" + std::to_string(i.index);
                         });

// ---------------------------------------------------------------- where a path leaves the characters

struct Place {
  const char* skeleton;  // skeleton data, or "hero"
  int index;             // among the scene's skeletons of that data
  float x, y;
  float scaleX;  // 1 facing as drawn, -1 mirrored, 0 not checked
};

struct PlaceRow {
  const char* name;
  const char* cls;
  double buttons;
  int tag;
  double at;  // from the tap
  std::vector<Place> places;
};

void PrintTo(const PlaceRow& r, std::ostream* os) { *os << r.name; }

// Typed from the scenes' paths.
const PlaceRow kPlaces[] = {
    // Both paths start from where the bull stands, and both send it off the left edge.
    {"BullRightStillStanding", "MarketView_1_Bull", 7.7, 2, 1.0, {{"Bull", 0, 575, 352, 0}}},
    {"BullRightAtVerdict", "MarketView_1_Bull", 7.7, 2, 4.1, {{"Bull", 0, -200, 352, 0}}},
    // The hero is still on the screen when the fade starts.
    {"BullRightAtEnd", "MarketView_1_Bull", 7.7, 2, 9.233, {{"hero", 0, 751, 350, 0}}},
    {"BullWrongAtVerdict", "MarketView_1_Bull", 7.7, 1, 5.1, {{"Bull", 0, -200, 352, 0}}},
    // The hen turns and runs off after the grasshopper.
    {"HenRightAtVerdict",
     "MarketView_2_Han",
     10.3,
     1,
     5.5,
     {{"Hen", 0, 896.4f, 385, 1}, {"Grass_Hopper", 0, 827.6f, 352.45f, -1}}},
    // The hero is still on his way out when the fade starts.
    {"HenRightAtEnd", "MarketView_2_Han", 10.3, 1, 10.7, {{"hero", 0, 729, 350, 0}}},
    // Only the chick left of the bowl turns round; the hen stays put.
    {"HenWrongAtVerdict",
     "MarketView_2_Han",
     10.3,
     2,
     3.0,
     {{"HenBaby", 0, 330, 375, 1},
      {"HenBaby", 1, 460, 394, -1},
      {"HenBaby", 2, 439, 367, -1},
      {"Hen", 0, 596.4f, 385, -1}}},
    {"PigRightAtVerdict", "MarketView_3_Pig", 7.7, 1, 4.0, {{"Pig", 0, 1076, 393, -1}}},
    {"PigRightAtEnd", "MarketView_3_Pig", 7.7, 1, 9.5, {{"hero", 0, 885.8f, 350.8f, 0}}},
    {"PigWrongAtVerdict", "MarketView_3_Pig", 7.7, 2, 3.6, {{"Pig", 0, 218, 393, 1}}},
    {"DrunkRightAtVerdict",
     "MarketView_4_drunkman",
     6.8,
     2,
     7.5,
     {{"Drunk_Man", 0, 515, 384, 1}, {"hero", 0, 327, 350, 0}}},
    {"DrunkRightAtEnd", "MarketView_4_drunkman", 6.8, 2, 12.5, {{"hero", 0, 887.8f, 350, 0}}},
    {"DrunkWrongAtVerdict", "MarketView_4_drunkman", 6.8, 1, 5.99, {{"Drunk_Man", 0, 515, 384, 1}}},
    {"CastleOctopusOut",
     "MarketView_5_castle_window",
     7.7,
     2,
     0.1,
     {{"Octopus", 0, 121, 336, 0}, {"hero", 0, 126, 350, 0}}},
    // The walk-off first jumps the hero from where he stood.
    {"CastleRightBeforeWalk", "MarketView_5_castle_window", 7.7, 1, 2.55, {{"hero", 0, 126, 350, 0}}},
    {"CastleRightMidWalk", "MarketView_5_castle_window", 7.7, 1, 5.62, {{"hero", 0, 544.5f, 330, 0}}},
    {"SoldierWrongWind",
     "MarketView_6_soldier_security",
     5.8,
     1,
     2.1,
     {{"hero", 0, 417, 359, 0}, {"Soldier", 0, 620, 445, 0}}},
    {"SoldierRightDrumHalfway",
     "MarketView_6_soldier_security",
     5.8,
     2,
     1.6,
     {{"Drum", 0, 654.6f, 357.86f, 0}}},
    {"ThiefRightGone",
     "MarketView_7_theif",
     7.5,
     1,
     13.05,
     {{"hero", 0, 1000, 360, 0}, {"Thief", 0, 612, 381, 0}}},
    {"ThiefWrongVerdict",
     "MarketView_7_theif",
     7.5,
     2,
     2.9,
     {{"hero", 0, 129, 360, 0}, {"Thief", 0, 612, 381, 0}}},
    // The worker never comes on the right path.
    {"GoatRightBeforeWalk",
     "MarketView_8_Goat",
     10.3,
     2,
     5.55,
     {{"hero", 0, 129, 355, 0}, {"Goat", 0, 529, 386, 0}, {"Worker", 0, 1200, 448, 0}}},
    {"GoatRightAtEnd",
     "MarketView_8_Goat",
     10.3,
     2,
     10.55,
     {{"hero", 0, 723.5f, 330, 0}, {"Worker", 0, 1200, 448, 0}}},
    {"GoatWrongPicking",
     "MarketView_8_Goat",
     10.3,
     1,
     1.65,
     {{"hero", 0, 200, 410, 0}, {"Worker", 0, 1200, 448, 0}}},
    {"GoatWrongWorkerHalfway", "MarketView_8_Goat", 10.3, 1, 2.7, {{"Worker", 0, 946.8f, 448, 0}}},
    {"GoatWrongFed",
     "MarketView_8_Goat",
     10.3,
     1,
     3.75,
     {{"hero", 0, 200, 320, 0}, {"Worker", 0, 693.6f, 448, 0}}},
};

struct MarketPathPlace : scenetest::SceneFixture, ::testing::WithParamInterface<PlaceRow> {};

TEST_P(MarketPathPlace, CharactersStandWhereThePathLeavesThem) {
  const PlaceRow& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  const double tap = tapTool(r.tag);
  // Held now: at the end time the scene is already fading out, no longer the running one.
  std::vector<eng::SkeletonNode*> nodes;
  for (const Place& p : r.places) {
    if (std::string(p.skeleton) == "hero") {
      nodes.push_back(heroSkeleton());
    } else {
      auto all = skeletons(p.skeleton);
      ASSERT_LT(p.index, static_cast<int>(all.size())) << p.skeleton;
      nodes.push_back(all[p.index]);
    }
    ASSERT_NE(nodes.back(), nullptr) << p.skeleton;
  }
  until(tap + r.at);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Place& p = r.places[i];
    // A move may start a frame after its step: up to one frame of travel.
    EXPECT_NEAR(nodes[i]->position().x, p.x, 3) << p.skeleton << " " << p.index;
    EXPECT_NEAR(nodes[i]->position().y, p.y, 1) << p.skeleton << " " << p.index;
    if (p.scaleX != 0) {
      EXPECT_FLOAT_EQ(nodes[i]->scaleX(), p.scaleX) << p.skeleton << " " << p.index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Market, MarketPathPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceRow>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
