// What the palace's characters and props do from the first frame, before any
// tool: the animations their set-up gives them and the frame loops that turn
// without end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/palace/palace_special.h"

namespace {

using scenetest::FrameLoop;
using scenetest::Pose;
using scenetest::Shows;

struct Idle {
  const char* cls;
  std::vector<Pose> poses;       // set at set-up, looked at by `at`
  std::vector<FrameLoop> loops;  // scene times
};

void PrintTo(const Idle& r, std::ostream* os) { *os << r.cls; }

// Typed from the scenes' node tables.
const Idle kIdles[] = {
    {"S1_Palace_1", {{1.0, "hero", "Rope", true}}, {}},
    {"Palace_5_1", {{1.0, "prince_Phase_5", "Idle", true}}, {}},
    {"Palace_6_1", {{1.0, "json_Shipai", "Idle", true}}, {}},
    {"Palace_7_2",
     {{1.0, "json_Shipai", "Idle", true}},
     {{0, "Palace_7_2_Door_Fire_1.png", 5.0, nullptr, 0},
      {0, "Palace_7_2_Ribbbin_Fire_1.png", 5.0, nullptr},
      {0, "Palace_7_2_Door_Fire_1.png", 5.0, nullptr, 1},
      {0, "Palace_7_2_Door_Fire_1.png", 5.0, nullptr, 2},
      {0, "Palace_7_2_Shipai_Fire_1.png", 5.0, nullptr}}},
    {"Palace_8_2", {{1.0, "json_Palace_8_2", "animation", true}}, {}},
    {"Palace_8_3",
     {{1.0, "json_Mouse", "Eating", true, 0},
      {1.0, "json_Mouse", "Eating", true, 1},
      {1.0, "json_Mouse", "Eating", true, 2},
      {1.0, "json_Mouse", "Tap", true, 3},
      {1.0, "json_Mouse", "Tap", true, 4},
      {1.0, "json_Mouse", "Tap", true, 5},
      {1.0, "json_Mouse", "Tap", true, 6},
      {1.0, "json_Mouse", "Tap", true, 7},
      {1.0, "json_Cat", "Idle", true}},
     {}},
    {"Palace_9_2",
     {},
     {{0, "Palace_9_2_Sparck_Ani_1.png", 5.0, nullptr, 0},
      {0, "Palace_9_2_Sparck_Ani_1.png", 5.0, nullptr, 1}}},
    {"Palace_9_3",
     {{1.0, "json_Sampoo", "Loop", true}},
     {{0, "Palace_9_3_FountainIn_Water_3.png", 5.0, nullptr},
      {0, "Palace_9_3_Fountain_1.png", 5.0, nullptr}}},
    {"Palace_10_2",
     {{1.0, "json_Dragen", "Walk1", false},
      {1.0, "json_Dragen", "walk2", false},
      {1.0, "json_Dragen", "Walk3", false},
      {1.0, "json_Dragen", "Idle", true}},
     {}},
};

struct PalaceIdle : palacetest::PalaceSpecial, ::testing::WithParamInterface<Idle> {};

TEST_P(PalaceIdle, PlaysWhatItsSetUpGivesItFromTheFirstFrame) {
  const Idle& r = GetParam();
  start(r.cls);
  std::vector<Probe> probes = showProbes(Shows{{}, {}, {}, r.loops, {}}, 0, 0.01);
  // The set-up runs a frame before scene time 0: its animations are looked
  // for from before the scene's start.
  for (const Pose& p : r.poses) probes.push_back({p.at, [this, p] { expectPose(p, -1); }});
  runProbes(std::move(probes));
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceIdle, ::testing::ValuesIn(kIdles),
                         [](const ::testing::TestParamInfo<Idle>& i) { return std::string(i.param.cls); });

}  // namespace
