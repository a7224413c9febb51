// Levels 46 to 50 of the road, tool path by tool path: the key sounds at
// their times after the tap, the verdict mark over the tapped tool at its
// time and not before, and the one change of screen at its time. A gated
// tool takes its unlocking tap first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::PathRow;

// Screen changes are compared as whole text: the screen, the kind of transition and its length in
// seconds with three decimals. A right path that closes a level ends here, while one inside a
// level names the next scene in its own row.
const char* const kDone = "Level_Complete_View crossfade 1.000";
// Every wrong path ends with this one, whatever the length of the fades on the scene's right path.
const char* const kOver = "GameOver crossfade 0.500";

// Typed from the scenes' timelines; times after the tap that uses the tool.
const PathRow kPaths[] = {
    {"Stones_Umbrella", "Road_6_2", 11.7, 2,
     {{"Stone_Fall.mp3", {0}}, {"sfx_Umbrella_Open.mp3", {0}}, {"Ch_Walk.mp3", {0}}, {"Ch_Yay.mp3", {2.0}}},
     2.0, "CM_Right.png", 4.0, "Road_6_3 crossfade 1.000"},
    {"Stones_Shield", "Road_6_2", 11.7, 1, {{"Stone_Fall.mp3", {0}}, {"Ch_Huh_Sfx.mp3", {2.23}}}, 4.1,
     "CM_Wrong.png", 6.1, kOver},
    {"Ants_Spray", "Road_6_3", 15.9, 1, {{"snd_spray.mp3", {0.2}}, {"Ch_Ouch_Boy_Sfx.mp3", {3.6}}}, 3.4,
     "CM_Wrong.png", 5.4, kOver},
    {"Ants_Glass", "Road_6_3", 15.9, 2,
     {{"snd_Sun_Particle.mp3", {0.4}}, {"snd_Fire.mp3", {1.0}}, {"Ch_Yay.mp3", {3.0}}, {"Ch_Walk.mp3", {}}}, 1.5,
     "CM_Right.png", 5.0, "Road_View_7_1 crossfade 1.000"},
    {"Ants_Matchbox", "Road_6_3", 15.9, 3,
     {{"snd_Lighter.mp3", {1.5}}, {"snd_Fire.mp3", {3.83}}, {"Ch_Yay.mp3", {5.23}}, {"Ch_Walk.mp3", {7.0}}}, 3.83,
     "CM_Right.png", 11.83, "Road_View_7_1 crossfade 1.000"},
    {"Stuck_Pills", "Road_View_7_1", 6.8, 2,
     {{"Pill_Eat.mp3", {0.5}}, {"Ch_Yahoo_Sfx.mp3", {1.2}}, {"Ch_Walk.mp3", {3.2}}}, 4.2, "CM_Right.png", 8.2,
     kDone},
    {"Stuck_Rope", "Road_View_7_1", 6.8, 1,
     {{"Rope_Swoosh.mp3", {0, 1.0}},
      {"Ch_Stuck_2.mp3", {2.0}},
      {"Single_Stone_Fall.mp3", {2.5}},
      {"Ch_Stuck_1.mp3", {3.0}}},
     5.0, "CM_Wrong.png", 5.2, kOver},
    {"Fly_Broomstick", "Road_View_7_2", 14.6, 1, {{"Fly_BroomStick_2.mp3", {0}}, {"Ch_Yay.mp3", {3.0}}}, 3.0,
     "CM_Right.png", 6.0, "Road_View_7_3 crossfade 1.000"},
    {"Fly_Glider", "Road_View_7_2", 14.6, 2, {{"Run_Sfx.mp3", {0}}, {"Ch_Fear_Sfx.mp3", {4.0}}}, 4.3,
     "CM_Wrong.png", 9.3, kOver},
    {"Figures_Cannon", "Road_View_7_3", 15.8, 1,
     {{"snd_PanelEntry.mp3", {0}},
      {"Snd_Match_Box_Ignite.mp3", {2.0}},
      {"snd_gun.mp3", {6.0}},
      {"Ch_Yay.mp3", {9.0}},
      {"Ch_Walk.mp3", {9.0}}},
     5.1, "CM_Right.png", 13.6, "Road_View_8_1 crossfade 0.500"},
    {"Figures_Gun", "Road_View_7_3", 15.8, 3,
     {{"Gun_Sfx.mp3", {1.0}}, {"Ch_Yay.mp3", {5.0}}, {"Ch_Walk.mp3", {5.0}}}, 5.1, "CM_Right.png", 13.6,
     "Road_View_8_1 crossfade 0.500"},
    {"Figures_Coins", "Road_View_7_3", 15.8, 2, {{"Ch_Scare.mp3", {0.7}}}, 1.5, "CM_Wrong.png", 2.5, kOver},
    {"Glass_Fan", "Road_View_8_1", 11.1, 1,
     {{"fan_start_sfx.mp3", {0.5}}, {"Ch_Walk.mp3", {5.0}}, {"Ch_Yay.mp3", {6.5}}}, 5.0, "CM_Right.png", 9.5,
     kDone},
    {"Glass_Broom", "Road_View_8_1", 11.1, 2, {{"Magic_Stick_1.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {0.4}}}, 3.0,
     "CM_Wrong.png", 6.0, kOver},
    {"Glass_Plank", "Road_View_8_1", 11.1, 3, {{"Ch_Walk.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {2.3}}}, 3.0,
     "CM_Wrong.png", 6.0, kOver},
    {"Sand_Water", "Road_View_8_2", 14.4, 2,
     {{"Tube_Water.mp3", {0}}, {"Ch_Yay.mp3", {4.0}}, {"Ch_Walk.mp3", {7.0}}}, 7.0, "CM_Right.png", 14.0,
     "Road_View_8_3 crossfade 0.500"},
    {"Sand_Shovel", "Road_View_8_2", 14.4, 1,
     {{"Ch_Walk.mp3", {0}}, {"snd_shovel.mp3", {2.2}}, {"Ch_Upset_Boy_Sfx.mp3", {7.2}}}, 7.2, "CM_Wrong.png",
     11.2, kOver},
    {"Girls_Burp", "Road_View_8_3", 14.4, 1,
     {{"snd_eatting.mp3", {1.0}}, {"Windy swish.mp3", {2.15}}, {"Ch_Yay.mp3", {6.0}}, {"Ch_Walk.mp3", {8.9333}}},
     6.0, "CM_Right.png", 16.9333, "Road_View_8_4 crossfade 0.500"},
    {"Girls_Perfume", "Road_View_8_3", 14.4, 2,
     {{"snd_spray.mp3", {1.0, 1.3}},
      {"Kiss.mp3", {4.3, 4.4, 4.5}},
      {"Ch_Stuck_2.mp3", {4.6}},
      {"Ch_Scare.mp3", {5.0}}},
     3.0, "CM_Wrong.png", 6.0, kOver},
    {"Fire_Banana", "Road_View_8_4", 10.2, 1,
     {{"Water_Bottle_Water.mp3", {0}},
      {"snd_flower_take.mp3", {1.0, 4.3}},
      {"Ch_Walk.mp3", {5.5}},
      {"Ch_Yay.mp3", {7.0}}},
     7.0, "CM_Right.png", 12.0, kDone},
    {"Fire_Tube", "Road_View_8_4", 10.2, 3,
     {{"Tube_Water.mp3", {0}}, {"Ch_Walk.mp3", {4.0}}, {"Ch_Yay.mp3", {7.0}}}, 7.0, "CM_Right.png", 12.0, kDone},
    {"Fire_Fan", "Road_View_8_4", 10.2, 2,
     {{"fan_start_sfx.mp3", {0.5}},
      {"Ch_Scare.mp3", {5.5}},
      {"Elephant_Sfx.mp3", {5.5}},
      {"Ch_Stuck_2.mp3", {6.1}}},
     1.0, "CM_Wrong.png", 11.0, kOver},
    {"Wall_Ant", "Road_9_1", 14.8, 2,
     {{"Spider_Walk.mp3", {0}},
      {"wall_crack.mp3", {3.4, 4.91, 6.42, 7.93}},
      {"Stone_Fall.mp3", {9.9}},
      {"Ch_Yay.mp3", {10.4}},
      {"Ch_Walk.mp3", {10.4}}},
     10.4, "CM_Right.png", 17.4, "Road_9_2 crossfade 0.500"},
    {"Wall_Cannon", "Road_9_1", 14.8, 1,
     {{"Panel_Entry.mp3", {0}},
      {"Snd_Match_Box_Ignite.mp3", {2.0}},
      {"snd_gun.mp3", {6.0}},
      {"Ch_sad.mp3", {7.0}}},
     7.0, "CM_Wrong.png", 17.0, kOver},
    {"Gunmen_Shield", "Road_9_2", 9.2, 1,
     {{"Gun_Sfx.mp3", {0}}, {"Ch_Walk.mp3", {1.666}}, {"Ch_Yay.mp3", {3.666}}}, 8.666, "CM_Right.png", 15.666,
     "Road_9_3 crossfade 0.500"},
    {"Gunmen_Hit", "Road_9_2", 9.2, 2, {{"Gun_Sfx.mp3", {0}}, {"Ch_Stuck_2.mp3", {1.0}}}, 4.0, "CM_Wrong.png",
     4.0, kOver},
    {"Hole_Blast", "Road_9_3", 13.0, 1,
     {{"snd_Bomb_Blast.mp3", {0}},
      {"Elephant_Sfx.mp3", {1.5}},
      {"Ch_Jump_In_Water_Sfx.mp3", {2.0}},
      {"Ch_AHHAN.mp3", {3.0}}},
     7.0, "CM_Right.png", 9.0, "Road_9_4 crossfade 0.500"},
    {"Hole_Plank", "Road_9_3", 13.0, 2, {{"Ch_Ouch_Boy_Sfx.mp3", {3.5}}, {"Ch_Jump_In_Water_Sfx.mp3", {4.0}}}, 6.0,
     "CM_Wrong.png", 9.0, kOver},
    {"Rain_Hat", "Road_9_4", 9.2, 2, {{"Ch_Walk.mp3", {0}}, {"Ch_Yay.mp3", {2.0}}}, 6.0, "CM_Right.png", 6.0,
     kDone},
    {"Rain_Metal", "Road_9_4", 9.2, 1,
     {{"Ch_Walk.mp3", {0}}, {"snd_Thunder_Sound.mp3", {4.8}}, {"Ch_Scare.mp3", {4.8}}}, 4.0, "CM_Wrong.png", 7.0,
     kOver},
    {"Pigs_Food", "Road_10_1", 6.2, 2, {{"snd_eatting.mp3", {3.0}}, {"Ch_Yay.mp3", {6.0}}, {"Ch_Walk.mp3", {6.0}}},
     6.0, "CM_Right.png", 11.0, "Road_10_2 crossfade 0.500"},
    {"Pigs_Shoes", "Road_10_1", 6.2, 1, {{"Ch_Upset_Boy_Sfx.mp3", {1.3}}}, 3.0, "CM_Wrong.png", 5.0, kOver},
    {"Path_Wand", "Road_10_3", 9.1, 1,
     {{"Magic_Stick_1.mp3", {0}}, {"Magic_Stick_2.mp3", {1.88}}, {"Ch_Yay.mp3", {6.0}}, {"Ch_Walk.mp3", {6.0}}},
     6.0, "CM_Right.png", 11.0, "Road_10_4 crossfade 0.500"},
    {"Path_Bomb", "Road_10_3", 9.1, 2,
     {{"Puzzle Put.mp3", {0}}, {"Small_Blast.mp3", {0.3}}, {"Ch_Stuck_2.mp3", {0.8}}}, 3.8, "CM_Wrong.png", 5.8,
     kOver},
    {"Wizard_Hypnosis", "Road_10_4", 9.1, 2,
     {{"item_move.mp3", {0}},
      {"snd_MagicalCartoonSpell.mp3", {0}},
      {"Ch_Yay.mp3", {5.5}},
      {"Ch_Walk.mp3", {5.5}}},
     5.5, "CM_Right.png", 10.5, kDone},
    {"Wizard_Wand", "Road_10_4", 9.1, 1,
     {{"Magic_Stick_1.mp3", {0.3, 3.03}},
      {"Magic_Stick_2.mp3", {2.18}},
      {"Ch_Ouch_Boy_Sfx.mp3", {3.53}},
      {"Cat_SFX.mp3", {4.53}}},
     7.53, "CM_Wrong.png", 9.53, kOver},
};

// Plays one row from set-up to its change of screen. The time before the tool's tag is scene time,
// when the tools start to grow; the times after it count from the tap that uses the tool. For
// Stones_Umbrella the tools grow at 11.7 and the tap comes at about 12.2, so the cheer and the
// tick are due near 14.2 and the next scene near 16.2.
struct Road46to50Path : scenetest::SceneFixture, ::testing::WithParamInterface<PathRow> {
  // The scene being played, the transition's outgoing one included.
  eng::Node* playing() const {
    // The mark belongs to the scene just played, which stops being the running one as soon as its
    // fade starts. Gunmen_Hit and Rain_Hat need this: verdict and change fall on the same time,
    // 4.0 and 6.0, so the mark is looked for when the scene may already be on its way out.
    eng::Director& d = eng::Director::get();
    // Both conditions are needed: without a transition, or with one that has no outgoing scene,
    // the running scene is the one to search.
    return d.isTransitioning() && d.outgoingScene() ? d.outgoingScene() : d.runningScene();
  }
  // Taps until the tool is used (a locked gated tool unlocks on the frame
  // after its first tap); returns the scene time of the using tap.
  double useTool(int tag) {
    // Read before the first tap, because unlocking lowers the answer from 2 to 1 and the loop
    // would then end too early.
    const int taps = scene()->tapsFor(tag);
    // For an ordinary tool this is the using tap and the loop does not run. For a gated one it
    // only unlocks, and its time is replaced below.
    double at = tapTool(tag);
    for (int k = 1; k < taps; ++k) {
      // The gate opens on the frame after the tap. Without this step the second tap would meet it
      // still shut, and the row's times would be counted from a tap that used nothing.
      drv.advanceFrames(1);
      at = tapTool(tag);
    }
    return at;
  }
};

TEST_P(Road46to50Path, PlaysItsSoundsShowsItsVerdictAndLeavesOnTime) {
  const PathRow& r = GetParam();
  start(r.cls);
  // Half a second into the growth the tools have their full size, so the tap is an ordinary one;
  // taps during the growth belong to the frame tests.
  until(r.buttons + 0.5);
  // Kept from before the tap, to be compared with the mark when the scene may already be leaving.
  const eng::Vec2 at = tool(r.tag)->position();
  const double tap = useTool(r.tag);

  // The verdict is caught between two looks, 0.05 before and 0.05 after its time. For
  // Figures_Cannon, due at 5.1, there must be no mark at 5.05 and one by 5.15.
  until(tap + r.verdict - 0.05);
  EXPECT_EQ(drv.findByPicture(r.mark, playing()), nullptr) << "verdict too early";
  until(tap + r.verdict + 0.05);
  eng::Node* mark = drv.findByPicture(r.mark, playing());
  ASSERT_NE(mark, nullptr) << "no verdict by " << r.verdict;
  // Exact equality: the mark takes the tapped tool's own place, which also tells it from a mark
  // put over another tool.
  EXPECT_EQ(mark->position(), at);

  // A second past the end, so that the expected change is on record and a wrongly repeated one
  // would be too.
  until(tap + r.end + 1.0);
  // What the next screen plays once it has come in is not the path's.
  for (const scenetest::Sound& s : r.sounds) {
    // The quarter second after the end leaves room for a sound that falls on the change itself.
    // The times returned already count from the tap, so they are compared with the row as they
    // are.
    std::vector<double> got = playsBetween(s.file, tap, tap + r.end + 0.25);
    // The count must match exactly, so an extra play fails as well as a missing one. An empty list
    // demands silence: Ants_Glass lists Ch_Walk.mp3 that way and fails if it plays at all. Being
    // fatal, the check also keeps the loop below inside both lists.
    ASSERT_EQ(got.size(), s.at.size()) << s.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kFrameSlack) << s.file << " #" << i;
  }
  // Covers the whole scene since its start, so a change before the tap would fail here too.
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, r.screen);
  // Unlike the sounds, screen changes carry scene time, so the tap is taken off first.
  EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
}

// Several rows share a scene, so the path's name and not the class has to make each test's name
// unique.
INSTANTIATE_TEST_SUITE_P(Road, Road46to50Path, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) { return std::string(i.param.name); });

}  // namespace
