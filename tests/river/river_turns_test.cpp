// The turns a scene gives its props and characters: a boat rocking, a plant
// swaying, a tree shaking before it falls, a raft tipping over, a chain
// swinging, a hero thrown about, each sampled where a turn comes to rest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/river/river_special.h"

namespace {

struct Turns {
  const char* cls;
  const char* name;  // what turns, to the player
  int tag;           // the tool tapped first; 0 for the opening
  const char* what;  // "hero" or a picture (a trailing '*' for a frame loop's node)
  int index;
  std::vector<std::pair<double, float>> at;  // time (from the tap, or scene time) and rotation in degrees
  // A turn may start a frame after its step: up to a frame of turning, across.
  float slack = 1;
};

void PrintTo(const Turns& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// Typed from the scenes' timelines.
const Turns kTurns[] = {
    {"River_1_2", "BoatRocks", 0, "River_1_1_UseTool_2.png", 0, {{2.2, 5}, {2.4, 0}, {3.0, 5}, {3.7, 0}}},
    {"River_5_3", "PlantSways", 0, "River_5_3_Plant.png", 0, {{5.9, 0}, {6.5, 5}, {7.0, -5}, {7.5, 5}}},
    {"River_8_3", "TreeShakesAndFalls", 0, "River_83_Wood_1.png", 0, {{1.2, 2}, {1.4, 0}, {3.8, 0}}},
    {"River_8_3", "TrunkLiesStraight", 0, "River_83_Wood.png", 0, {{4.35, 0}, {10.9, 0}}},
    {"River_3_1",
     "RaftTipsOverAfterTheParachute",
     3,
     "River_31_Wood.png",
     0,
     {{6.15, 45}, {7.2, 405}},
     7},
    {"River_3_1",
     "FanTipsOverAfterTheParachute",
     3,
     "River_31_Fan_1.png",
     0,
     {{6.15, 45}, {7.2, 405}},
     7},
    {"River_3_1", "HeroTipsOverWithTheCeilingFan", 2, "hero", 0, {{3.15, 45}, {4.2, 405}}, 7},
    {"River_3_1", "WaterStoneSpinsUnderTheRope", 1, "River_31_Water_Stone_2.png", 0, {{3.55, 405}}},
    {"River_7_3", "HeroThrownByTheFan", 1, "hero", 0, {{2.9, 0}, {5.1, 60}}},
    {"River_5_1", "HeroFallsIntoTheGarbage", 1, "hero", 0, {{10.45, 0}, {11.05, 20}, {11.5, 0}}},
    {"River_10_4",
     "ChainSwings",
     1,
     "River_10_4_ChainBall_1.png",
     0,
     {{1.0, 18}, {2.0, 0}, {2.95, -18}}},
    {"River_10_4", "ChainSwingsBack", 1, "River_10_4_ChainBall_2.png", 0, {{4.05, 0}}},
    {"River_10_4", "BallTurnsAsItFalls", 1, "River_10_4_ChainBall_4.png", 0, {{2.9, -20}, {3.25, -30}}},
};

struct RiverTurns : rivertest::RiverSpecial, ::testing::WithParamInterface<Turns> {};

TEST_P(RiverTurns, TurnsAsItsTimelineSays) {
  const Turns& r = GetParam();
  start(r.cls);
  double origin = 0;
  if (r.tag) {
    until(scenetest::toolTimeOf(r.cls) + 0.5);
    origin = useTool(r.tag);
  }
  ASSERT_FALSE(r.at.empty());
  for (auto [t, rotation] : r.at) {
    until(origin + t);
    eng::Node* n = find(r.what, r.index);
    ASSERT_NE(n, nullptr) << r.what << " at " << t;
    EXPECT_NEAR(n->rotation(), rotation, r.slack) << r.what << " at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(River, RiverTurns, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<Turns>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
