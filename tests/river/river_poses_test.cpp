// The animations each river opening sets on the hero and on the other
// characters, from the scene's set-up to its tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/river/river_special.h"

namespace {

using scenetest::Pose;

// Holds, for each scene in the table, the animations its characters must have been given by
// certain times before the tools come. One test per scene starts it once, turns each expected pose
// into a timed probe and hands the whole list to the fixture, which runs the checks as the scene
// plays. Two small helpers build the rows that share the arrow ride. Poses with the same time and
// character describe a queue, such as one animation played through and the next one looping after
// it.
struct OpeningPoses {
  const char* cls;
  // The order need not follow the clock: River_2_1 lists its poses at 3.1 s before those of its
  // trees at 0.1 s.
  std::vector<Pose> poses;  // each showing at `at`
};

// Names the scene alone in failure messages, which is enough because no scene has two rows.
void PrintTo(const OpeningPoses& r, std::ostream* os) { *os << r.cls; }

// The raft ride of the princess's arrow animations, `plays` of the arrow
// and its end queued at set-up, showing at `at`.
std::vector<Pose> arrowRide(double at, int plays) {
  // The three poses share one time because the whole queue is checked at once. With arrowRide(4.0,
  // 3), River_3_1 must show at 4.0 s the arrow set for three plays, then its hide and its idle,
  // none of them looping.
  return {{at, "hero", "River_View_5_1_Arrow", false, 0, plays},
          {at, "hero", "River_View_5_1_Arrow_Hide", false},
          {at, "hero", "River_View_5_1_Arrow_Idal", false}};
}
// Takes the first list by value, so it can grow and return its own copy without touching the
// caller's list. River_3_1 joins three arrow poses and two trees into five this way, the arrow
// poses first.
std::vector<Pose> with(std::vector<Pose> a, const std::vector<Pose>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Typed from the scenes' set-ups and openings.
const OpeningPoses kPoses[] = {
    {"River_1_1",
     {{0.1, "hero", "Walk_1", false}, {0.1, "hero", "Walk_2", true}, {0.6, "hero", "Walk_3", false}}},
    // Until its return to idle.
    {"River_1_2", {{2.0, "hero", "scared", false}}},
    {"River_2_1",
     {{3.1, "hero", "Piranha_Look1", false},
      {3.1, "hero", "Piranha_Look2_Idle", true},
      {0.1, "json_Tree_1", "Loop", true},
      {0.1, "json_Tree_2", "Loop", true, 3}}},
    {"River_2_2", {{0.1, "json_Tree_1", "Loop", true}, {0.1, "json_Tree_2", "Loop", true, 1}}},
    {"River_3_1", with(arrowRide(4.0, 3), {{0.1, "Tree_1", "Loop", true}, {0.1, "Tree_2", "Loop", true}})},
    {"River_3_2",
     {{0.1, "hero", "River_View_3_2_Perashoot", true},
      {0.1, "River_View_3_2_Birds", "Flay", true},
      {0.1, "River_View_3_2_Eagle", "Flay", true}}},
    {"River_4_1",
     {{2.0, "hero", "River_View_3_2_Perashoot", false},
      {2.0, "hero", "Perashoot_Landing", false},
      {2.0, "hero", "River_View_4_1_Crocodial_Scary", true}}},
    {"River_4_2",
     {{0.1, "hero", "Croc_Ride", true},
      {2.1, "hero", "Croc_FishDrop", false},
      {3.6, "hero", "Walk2_1", false},
      {3.6, "hero", "Walk2_2", true},
      {5.6, "hero", "Walk2_3", false}}},
    {"River_4_3", arrowRide(5.0, 5)},
    {"River_5_1", arrowRide(5.0, 5)},
    {"River_5_2",
     {{0.1, "hero", "Paddle_Water2", true},
      {3.1, "hero", "Paddle_Water3", false},
      {3.1, "hero", "Scared1_2_Sweat", false},
      {3.1, "hero", "Scared2_2_Sweat", true},
      {0.1, "json_Tree_1", "Loop", true, 1}}},
    {"River_5_3",
     {{0.1, "hero", "River_View_5_1_Arrow", true},
      {3.1, "hero", "River_View_5_1_Arrow_Hide", false},
      {3.1, "hero", "River_View_5_3_Bot_weal_In", false},
      {3.1, "hero", "River_View_5_3_Bot_weal_Idal", true}}},
    {"River_6_1",
     {{0.1, "hero", "Paddle_Water2", true},
      {3.6, "hero", "Paddle_Water3", false},
      {3.6, "hero", "Scared1_2_Sweat", false},
      {3.6, "hero", "Scared2_2_Sweat", true}}},
    {"River_6_3",
     {{0.1, "hero", "Paddle_Water1", false},
      {0.1, "hero", "Paddle_Water2", false, 0, 2},
      {0.1, "hero", "Paddle_Water3", false},
      {0.1, "hero", "Scared1_2_Sweat", false},
      {0.1, "hero", "Scared2_2_Sweat", true},
      {0.1, "RV_63_Snake", "Idle_Tree", true},
      {0.1, "RV_6_3_Eagle", "Idle", true},
      {0.1, "Rat", "Run", true}}},
    {"River_6_4",
     {{0.1, "hero", "River_View_5_1_Arrow", true},
      {5.1, "hero", "River_View_5_1_Arrow_Hide", false},
      {5.1, "hero", "River_View_5_1_Arrow_Idal", false}}},
    {"River_7_3", {{0.1, "hero", "Paddle_Water2", true}}},
    {"River_8_1",
     {{0.1, "hero", "River_View_5_1_Arrow", true},
      {3.0, "hero", "River_View_8_1_Hippo_In", false},
      {5.1, "hero", "River_View_8_1_Hippo_Scarry", true},
      {0.1, "json_River_View_8_Crow", "Idal", true}}},
    {"River_8_2",
     {{0.1, "hero", "River_View_5_1_Arrow", true},
      {5.1, "hero", "River_View_5_1_Arrow_Hide", false},
      {5.1, "hero", "River_View_5_1_Arrow_Idal", true}}},
    {"River_8_3", {{0.1, "hero", "Paddle_Water2", false, 0, 3}, {0.1, "hero", "Paddle_Water3", false}}},
    {"River_8_4",
     {{0.1, "hero", "Paddle_Water2", false, 0, 2},
      {0.1, "hero", "Paddle_Water3", false},
      {0.1, "hero", "02_Bee_Idle", true},
      {0.1, "Bees", "Idle", true}}},
    {"River_9_1",
     {{0.1, "hero", "Paddle_Water2", false, 0, 2},
      {0.1, "hero", "Paddle_Water3", false},
      {0.1, "Spider", "Idle_To_Net", false},
      {0.1, "Spider", "Idle_Net", true}}},
    {"River_9_2",
     {{0.1, "hero", "Paddle_Water2", false, 0, 2},
      {0.1, "hero", "Paddle_Water3", false},
      {0.1, "hero", "Idle", true}}},
    {"River_9_3", {{0.1, "hero", "Paddle_Water2", true}, {3.2, "hero", "Paddle_Water3", false}}},
    {"River_10_1",
     {{0.1, "hero", "River_View_5_1_Arrow", false, 0, 6},
      {0.1, "hero", "River_View_5_1_Arrow_Hide", false},
      {0.1, "hero", "River_View_5_1_Arrow_Idal", true}}},
    {"River_10_2",
     {{0.1, "hero", "Paddle_Water1", false},
      {0.1, "hero", "Paddle_Water2", false, 0, 3},
      {0.1, "hero", "Paddle_Water3", false},
      {0.1, "hero", "Idle", true}}},
    {"River_10_3",
     {{1.1, "hero", "Stone_Jump1", false},
      {1.1, "hero", "Stone_Jump2", false},
      {1.1, "hero", "Stone_Jump3", false},
      {1.1, "hero", "Idle", true}}},
    {"River_10_4", {{0.1, "hero", "Stone_Tube2", true}}},
};

// RiverSpecial already brings gtest's test base, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second test base.
struct RiverOpeningPoses : rivertest::RiverSpecial, ::testing::WithParamInterface<OpeningPoses> {};

// Runs the scene through once for its whole row instead of restarting it for each pose, so a long
// row costs no more scene time than its latest pose.
TEST_P(RiverOpeningPoses, SetsItsCharactersAnimationsByTheirTimes) {
  const OpeningPoses& r = GetParam();
  start(r.cls);
  // A row without poses would otherwise pass having checked nothing.
  ASSERT_FALSE(r.poses.empty());
  std::vector<Probe> probes;
  for (const Pose& p : r.poses) {
    // Guards the table itself: a pose timed after the tools come could depend on a tap, which this
    // test never makes. A time equal to the tool time still counts as the opening.
    EXPECT_LE(p.at, scenetest::toolTimeOf(r.cls)) << p.anim << " is no part of the opening";
    // The check runs a sixtieth of a second after the pose's time, so an animation set exactly at
    // that time has a frame to take effect; a pose at 3.1 s is looked at near 3.117 s. The lambda
    // copies the pose, because it runs after this loop has ended, and keeps this for the fixture's
    // expectPose.
    probes.push_back({p.at + 1.0 / 60, [this, p] { expectPose(p, p.at); }});
  }
  runProbes(std::move(probes));
}

INSTANTIATE_TEST_SUITE_P(River, RiverOpeningPoses, ::testing::ValuesIn(kPoses),
                         [](const ::testing::TestParamInfo<OpeningPoses>& i) {
                           // The class alone is the test's name, so a second row for the same
                           // scene would clash; add its poses to the existing row.
                           return std::string(i.param.cls);
                         });

}  // namespace
