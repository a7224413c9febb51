// The animations of the palace's characters: those their set-up gives them
// (with the frame loops that turn from the first frame), the heroine's
// walk-in and thinking, and those the paths leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/palace/palace_special.h"

namespace {

using scenetest::FrameLoop;
using scenetest::Pose;
using scenetest::Shows;

struct Idle {
  const char* cls;
  std::vector<Pose> poses;       // showing at their times, scene times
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
    // Its walks set and queued at set-up, "walk2" twice.
    {"Palace_10_2",
     {{0, "json_Dragen", "Walk1", false},
      {0, "json_Dragen", "walk2", false, 0, 2},
      {0, "json_Dragen", "Walk3", false},
      {0, "json_Dragen", "Idle", true}},
     {}},
};

struct PalaceIdle : palacetest::PalaceSpecial, ::testing::WithParamInterface<Idle> {};

TEST_P(PalaceIdle, PlaysWhatItsSetUpGivesItFromTheFirstFrame) {
  const Idle& r = GetParam();
  start(r.cls);
  runProbes(showProbes(Shows{{}, r.poses, {}, r.loops, {}}, 0, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceIdle, ::testing::ValuesIn(kIdles),
                         [](const ::testing::TestParamInfo<Idle>& i) { return std::string(i.param.cls); });

// The heroine's walk-in and her thinking: each animation showing on her at
// its time, scene times.
struct WalkIn {
  const char* cls;
  std::vector<Pose> poses;
};

void PrintTo(const WalkIn& r, std::ostream* os) { *os << r.cls; }

// Her walk from the scene's start to `ends` (its first step, then its loop
// up to the end, then its last step and idle), then her bubble with its
// thinking animations at `bubble` (0: a bubble without them).
std::vector<Pose> walkAndThink(double ends, double bubble) {
  std::vector<Pose> out = {{0, "hero", "Walk_1", false},
                           {0, "hero", "Walk_2", true},
                           {ends - 0.1, "hero", "Walk_2", true},
                           {ends, "hero", "Walk_3", false},
                           {ends, "hero", "Idle_EB", true}};
  if (bubble > 0)
    for (const char* anim : {"Thinking_1", "Thinking_2", "Thinking_3"})
      out.push_back({bubble, "hero", anim, false});
  if (bubble > 0) out.push_back({bubble, "hero", "Idle_EB", true});
  return out;
}

std::vector<Pose> operator+(std::vector<Pose> a, const std::vector<Pose>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Typed from the walk-ins and bubbles of the scenes' set-ups.
const WalkIn kWalkIns[] = {
    {"S1_Palace_2", walkAndThink(3.5, 4)},
    {"S1_Palace_3", walkAndThink(2, 2.5)},
    {"S1_Palace_3_2",
     walkAndThink(2, 0) + std::vector<Pose>{{2.5, "hero", "scared", false}, {2.5, "hero", "Sad_EB", true}}},
    {"Palace_4_1", walkAndThink(2, 2.5)},
    {"Palace_4_2", walkAndThink(2, 2.5)},
    {"Palace_5_1", walkAndThink(2, 2.5)},
    {"Palace_5_2", walkAndThink(3, 3.2)},
    {"Palace_6_1", walkAndThink(3, 3.5)},
    {"Palace_6_2", walkAndThink(2, 2.5)},
    {"Palace_7_1", walkAndThink(1.5, 2)},
    {"Palace_7_2", walkAndThink(1.5, 2)},
    {"Palace_7_3", walkAndThink(1.5, 2)},
    {"Palace_8_1", walkAndThink(1.5, 2)},
    {"Palace_8_2", walkAndThink(1.5, 2)},
    {"Palace_8_3", walkAndThink(1.5, 2)},
    {"Palace_9_1", walkAndThink(1.5, 2)},
    {"Palace_9_2", walkAndThink(1.5, 2)},
    {"Palace_9_3", walkAndThink(1.5, 2)},
    {"Palace_10_1", walkAndThink(1.5, 2)},
    {"Palace_10_2", walkAndThink(1.5, 2)},
    {"Palace_10_3", walkAndThink(1.5, 2)},
    {"Palace_10_4", walkAndThink(1.5, 2)},
};

struct PalaceWalkIn : palacetest::PalaceSpecial, ::testing::WithParamInterface<WalkIn> {};

TEST_P(PalaceWalkIn, TheHeroineWalksInAndThinksWithHerAnimations) {
  const WalkIn& r = GetParam();
  start(r.cls);
  runProbes(showProbes(Shows{{}, r.poses, {}, {}, {}}, 0, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceWalkIn, ::testing::ValuesIn(kWalkIns),
                         [](const ::testing::TestParamInfo<WalkIn>& i) { return std::string(i.param.cls); });

// What a path leaves out: an animation a character is not set to over a
// span, times from the tap ("" for any animation at all).
struct Without {
  const char* name;
  const char* cls;
  int tag;
  const char* who;
  const char* anim;
  double from, to;
};

void PrintTo(const Without& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

const Without kWithouts[] = {
    // She moves to the middle of the floor without walking.
    {"MagicGlide", "Palace_9_2", 2, "hero", "Walk_1", 0, 9.9},
    // She glides on the pillows with no walk of her own.
    {"PillowGlide", "Palace_7_3", 1, "hero", "Walk_1", 0, 9.9},
    // The hammer plays once and nothing returns her to idle.
    {"HammerHeld", "Palace_10_2", 1, "hero", "Idle_EB", 0, 2.6},
    // Nothing is queued after the dragon's flash.
    {"FlashHeld", "Palace_10_2", 2, "json_Dragen", "", 2.05, 6.2},
    // The heroine plays nothing of her own while the figure snips.
    {"ScissorsStill", "Palace_5_1", 1, "hero", "", 0, 4.9},
    // She stays sad in the loop until the game over.
    {"DoorSad", "Palace_7_1", 1, "hero", "Idle_EB", 2.05, 2.95},
};

struct PalaceWithout : palacetest::PalaceSpecial, ::testing::WithParamInterface<Without> {};

TEST_P(PalaceWithout, LeavesTheCharacterWithoutTheAnimationOverItsSpan) {
  const Without& r = GetParam();
  start(r.cls);
  until(scenetest::toolTimeOf(r.cls) + 0.5);
  ASSERT_TRUE(scene()->toolsReady());
  const double tap = tapTool(r.tag);
  eng::Node* n = find(r.who);
  auto* who = dynamic_cast<eng::SkeletonNode*>(n);
  ASSERT_NE(who, nullptr) << r.who;
  const std::string prefix = who->recordName() + " ";
  until(tap + r.to);
  int sets = 0;
  for (auto& e : drv.record().events()) {
    if (e.kind != eng::RecKind::Skeleton) continue;
    const double at = e.time - sceneStart - tap;
    if (at < r.from - 1e-9 || at > r.to + 1e-9) continue;
    std::string_view d = e.detail;
    if (d.substr(0, prefix.size()) != prefix) continue;
    d.remove_prefix(prefix.size());
    if (d.substr(0, 4) != "set " && d.substr(0, 4) != "add ") continue;
    d.remove_prefix(4);
    d.remove_prefix(std::min(d.size(), d.find(' ') + 1));  // the track
    if (*r.anim == 0 || d.substr(0, d.find(' ')) == r.anim) ++sets;
  }
  EXPECT_EQ(sets, 0) << r.who << " set to " << (*r.anim ? r.anim : "an animation");
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceWithout, ::testing::ValuesIn(kWithouts),
                         [](const ::testing::TestParamInfo<Without>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
