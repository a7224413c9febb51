// Levels 11 to 16: every tool path of their twelve scenes (its sounds, its
// verdict and its one change of screen, each at its time), what each scene
// names as its own (the hero riding a boat, a raft or a scrolling backdrop,
// the rain, the rope's length, the sky of 25 clouds, the badge, the panel
// under the pictures, the drags that move a hidden sprite). The levels
// played whole are in tests/levels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "shell/hero_skeletons.h"
#include "tools/drivers/autoplay.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/platform.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::PathRow;
using scenetest::Sound;

// A recorded change of screen reads as the screen's name, the transition and its length in seconds
// with three decimals. The tests compare the whole string, so a different transition or fade
// length fails just as a wrong screen does.
const char* const kDone = "Level_Complete_View crossfade 0.500";
const char* const kOver = "GameOver crossfade 0.500";

// Typed from the scenes' timelines; times from the tap.
const PathRow kPaths[] = {
    {"FanBoat", "River_1_1", 7.6, 2, {{"snd_WaterPut.mp3", {}}}, 2.0, "CM_Right.png", 6.0, kDone},
    {"Sinks", "River_1_1", 7.6, 1, {{"snd_WaterPut.mp3", {2.0}}}, 2.0, "CM_Wrong.png", 4.0, kOver},
    {"Screwdriver", "River_1_2", 9.6, 1, {{"snd_screwdriver.mp3", {0.2}}}, 4.4, "CM_Right.png", 8.4, kDone},
    {"FanStaysStopped", "River_1_2", 9.6, 2, {{"snd_screwdriver.mp3", {}}}, 2.0, "CM_Wrong.png", 4.0, kOver},
    {"Battery",
     "River_2_1",
     7.0,
     2,
     {{"snd_BatterySpark.mp3", {2.0}}, {"snd_WaterPut.mp3", {}}},
     6.8333,
     "CM_Right.png",
     7.8333,
     "River_2_2 crossfade 0.500"},
    {"Net", "River_2_1", 7.0, 1, {{"snd_WaterPut.mp3", {0.0}}}, 4.0, "CM_Wrong.png", 5.0, kOver},
    {"Rain", "River_2_2", 10.6, 2, {{"snd_rain.mp3", {0.5}}}, 6.0, "CM_Right.png", 10.0, kDone},
    {"Sun", "River_2_2", 10.6, 1, {{"snd_Sun_Particle.mp3", {0.0}}}, 4.0, "CM_Wrong.png", 5.0, kOver},
    {"Hammer",
     "River_2_2",
     10.6,
     3,
     {{"snd_HammerTap.mp3", {4, 5, 6, 7, 8}}},
     10.0,
     "CM_Wrong.png",
     12.0,
     kOver},
    {"Parachute",
     "River_3_1",
     11.8,
     3,
     {{"Parachute_Close_Sfx.mp3", {0.0}}, {"Ch_Yahoo_Sfx.mp3", {3.0}}, {"Ch_Jump_In_Water_Sfx.mp3", {6.15}}},
     7.15,
     "CM_Right.png",
     10.0,
     "River_3_2 crossfade 0.500"},
    // The test hero has no rope animation: the tip-over starts at the tap.
    {"Rope",
     "River_3_1",
     11.8,
     1,
     {{"Rope_Swoosh.mp3", {2.2}},
      {"Pond_Water.mp3", {3.2}},
      {"Ch_Scare.mp3", {3.5}},
      {"Ch_Jump_In_Water_Sfx.mp3", {2.15}}},
     3.15,
     "CM_Wrong.png",
     4.15,
     kOver},
    {"CeilingFan",
     "River_3_1",
     11.8,
     2,
     {{"Switch_On_Off.mp3", {0.0}}, {"Ceiling_Fan.mp3", {0.0}}, {"Ch_Jump_In_Water_Sfx.mp3", {3.15}}},
     4.15,
     "CM_Wrong.png",
     5.15,
     kOver},
    {"Eagle",
     "River_3_2",
     14.2,
     3,
     {{"ButterFly_Sfx.mp3", {0.0}},
      {"Eagle_Sfx.mp3", {0.0}},
      {"Dove_Scream.mp3", {2.0}},
      {"Ch_Yahoo_Sfx.mp3", {5.0}}},
     6.0,
     "CM_Right.png",
     10.0,
     kDone},
    {"Stick",
     "River_3_2",
     14.2,
     1,
     {{"Throw_Object.mp3", {1.0}}, {"Eagle_Sfx.mp3", {1.0}}, {"Ch_Scare.mp3", {8.0}}},
     8.0,
     "CM_Wrong.png",
     9.0,
     kOver},
    {"Eat",
     "River_3_2",
     14.2,
     2,
     {{"Throw_Object.mp3", {1.0}}, {"Eagle_Sfx.mp3", {1.0}}, {"Ch_Scare.mp3", {8.0}}},
     8.0,
     "CM_Wrong.png",
     9.0,
     kOver},
    {"StickFish2",
     "River_4_1",
     9.2,
     2,
     {{"Crocodile_Move_In_Water.mp3", {0.0}},
      {"Pond_Water.mp3", {0.0}},
      {"Ch_Jump.mp3", {3.0}},
      {"Ch_Yahoo_Sfx.mp3", {4.0}}},
     3.0,
     "CM_Right.png",
     9.0,
     "River_4_2 crossfade 0.500"},
    {"StickFish3",
     "River_4_1",
     9.2,
     3,
     {{"Crocodile_Move_In_Water.mp3", {0.0}},
      {"Pond_Water.mp3", {0.0}},
      {"Ch_Jump.mp3", {3.0}},
      {"Ch_Yahoo_Sfx.mp3", {4.0}}},
     3.0,
     "CM_Right.png",
     9.0,
     "River_4_2 crossfade 0.500"},
    {"Arrow",
     "River_4_1",
     9.2,
     1,
     {{"Spear_Tool_Sfx.mp3", {0.7}}, {"Ch_Upset_Boy_Sfx.mp3", {5.7}}, {"Crocodile_Attck.mp3", {5.7}}},
     6.7,
     "CM_Wrong.png",
     7.7,
     kOver},
    {"BambooCutter",
     "River_4_2",
     12.6,
     2,
     {{"snd_HammerTap.mp3", {0.866, 1.598, 2.33, 3.062}},
      {"snd_MagicalCartoonSpell.mp3", {5.1}},
      {"snd_WaterPut.mp3", {8.3}},
      {"Common_Rafting.mp3", {8.9}}},
     12.3,
     "CM_Right.png",
     15.3,
     "River_4_3 crossfade 0.500"},
    {"Axe",
     "River_4_2",
     12.6,
     1,
     {{"snd_HammerTap.mp3", {0.6993, 1.4313, 2.1633}}, {"snd_wrong_2.mp3", {2.8953}}},
     4.5,
     "CM_Wrong.png",
     6.0,
     kOver},
    {"ArrowMeal",
     "River_4_3",
     11.8,
     2,
     {{"Spear_Tool_Sfx.mp3", {0.7}}, {"Chewing_Food.mp3", {3.3}}, {"Common_Rafting.mp3", {5.3}}},
     8.0,
     "CM_Right.png",
     8.3,
     kDone},
    {"Shoes",
     "River_4_3",
     11.8,
     1,
     {{"Fishing_Reel.mp3", {0.0}}, {"Pond_Water.mp3", {4.0}}, {"Ch_Upset_Boy_Sfx.mp3", {7.0}}},
     7.0,
     "CM_Wrong.png",
     8.0,
     kOver},
    {"WayB",
     "River_5_1",
     12.8,
     2,
     {{"Common_Rafting.mp3", {0.0}}},
     1.0,
     "CM_Right.png",
     13.0,
     "River_5_2 crossfade 0.500"},
    {"WayA",
     "River_5_1",
     12.8,
     1,
     {{"Common_Rafting.mp3", {0.0}},
      {"Ch_Huh_Sfx.mp3", {10.5}},
      {"Turtle_Up_Sfx.mp3", {10.8}},
      {"Ch_Stuck_1.mp3", {11.2, 13.1, 14.6}},
      {"Ch_Stuck_2.mp3", {12.1, 13.6}}},
     13.1,
     "CM_Wrong.png",
     16.1,
     kOver},
    {"Slingshot",
     "River_5_2",
     6.3,
     2,
     {{"snd_PanelEntry.mp3", {0.0}}, {"Common_Rafting.mp3", {2.0}}},
     4.0,
     "CM_Right.png",
     10.0,
     "River_5_3 crossfade 0.500"},
    {"Magnet",
     "River_5_2",
     6.3,
     1,
     {{"snd_BatterySpark.mp3", {0.7}}, {"Common_Rafting.mp3", {}}},
     2.0,
     "CM_Wrong.png",
     3.0,
     kOver},
    {"Fire",
     "River_5_3",
     11.6,
     2,
     {{"snd_Fire.mp3", {1.0}}, {"Common_Rafting.mp3", {11.0}}},
     13.0,
     "CM_Right.png",
     14.0,
     kDone},
    {"Scissors",
     "River_5_3",
     11.6,
     1,
     {{"snd_Scissors.mp3", {0.0}}, {"snd_WaterPut.mp3", {2.5}}},
     5.5,
     "CM_Wrong.png",
     5.5,
     kOver},
};

// Runs the test body once for each row of kPaths. A row whose scene findScene does not know is
// skipped in SetUp, before the body can call start on it, so a partly built game reports skips and
// not failures.
struct RiverPath : scenetest::SceneFixture, ::testing::WithParamInterface<PathRow> {
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
};

// Plays one row from start to end. For FanBoat: start River_1_1, wait until 7.9, tap tool 2, find
// no mark 1.95 s after the tap and CM_Right.png at 2.05 s, then run to 7.0 s and expect one change
// of screen, at 6.0 s. The sounds are checked afterwards from the record, so their order in the
// row does not matter.
TEST_P(RiverPath, PlaysItsSoundsShowsItsVerdictAndLeavesOnce) {
  const PathRow& r = GetParam();
  start(r.cls);
  // The row gives the time the tools come in; the extra 0.3 s makes sure the tap falls after it.
  until(r.buttons + 0.3);
  // The scene is remembered before the tap because the verdict has to be looked up on it even when
  // it is no longer the running one. In the Scissors row the verdict and the change of screen both
  // come at 5.5 s, so at 5.55 s the mark is on the scene that is fading out.
  eng::Scene* mine = eng::Director::get().runningScene();
  // The position is read before the tap, because the mark must appear exactly where the tool stood
  // and the path that follows may move the tool.
  const eng::Vec2 at = tool(r.tag)->position();
  const double tap = tapTool(r.tag);
  // The verdict is boxed in from both sides: absent 0.05 s before its time, present 0.05 s after
  // it. At 60 frames per second that is three frames each way.
  until(tap + r.verdict - 0.05);
  EXPECT_EQ(drv.findByPicture(r.mark, mine), nullptr) << "verdict too early";
  until(tap + r.verdict + 0.05);
  eng::Node* mark = drv.findByPicture(r.mark, mine);
  ASSERT_NE(mark, nullptr) << "no verdict by " << r.verdict;
  EXPECT_EQ(mark->position(), at);
  // One second past the end is longer than the 0.5 s fade, and it leaves time for a wrong second
  // change of screen to be recorded and counted below.
  until(tap + r.end + 1.0);
  // The scene's own sounds: those before its change of screen (the next
  // scene's set-up plays its own).
  for (const Sound& s : r.sounds) {
    // The window closes half a frame, about 0.008 s, before the end, so a sound the next scene
    // plays in the very frame of the change is left out. For an end at 6.0 s it closes at about
    // 5.992 s. The times come back measured from the tap, as the row gives them.
    std::vector<double> got = playsBetween(s.file, tap, tap + r.end - 0.5 / 60);
    // The count must match exactly, so an empty list of times in a row means the sound must not be
    // heard on this path: FanBoat lists snd_WaterPut.mp3 with no times, while Sinks expects it
    // once at 2.0 s. This has to be an ASSERT, since the loop below indexes s.at by the number of
    // plays found.
    ASSERT_EQ(got.size(), s.at.size()) << s.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kFrameSlack) << s.file << " #" << i;
  }
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, r.screen);
  // The recorded change and the tap are on the same scene clock, so their difference is the time
  // from the tap that the row states.
  EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
  // Once the fade is over, no loop of the scene plays on.
  drv.advance(1.0);
  // Loops are told apart by the id of the scene that owns them. A loop of the scene now showing is
  // allowed; one owned by another scene has outlived its owner.
  uint64_t showing = eng::Director::get().runningScene()->id();
  for (auto& e : eng::Audio::get().playing()) {
    if (e.loop) {
      EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
    }
  }
}

// The test name joins scene and path, as in River_1_1_FanBoat. GoogleTest needs these names to be
// unique, so two rows of the same scene must have different path names, as StickFish2 and
// StickFish3 do.
INSTANTIATE_TEST_SUITE_P(River, RiverPath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

// ---------------------------------------------------------------- specials

struct RiverScenes : scenetest::SceneFixture {
  // The first node showing `picture` in the running scene.
  eng::Node* picture(const std::string& p) const { return drv.findByPicture(p); }
  eng::Vec2 world(eng::Node* n) const { return n->convertToWorldSpace(eng::Vec2()); }
};

// The hero is a child of the boat, so (213, 68) is a place in the boat's own space and the ride is
// checked on the parent: the boat must stand at x 316 by 2.1 s. A hero added straight to the scene
// would fail at the parent's picture.
TEST_F(RiverScenes, TheHeroRidesTheFanBoatInLevel12) {
  if (!vtr::findScene("River_1_2")) GTEST_SKIP();
  start("River_1_2");
  ASSERT_NE(hero(), nullptr);
  ASSERT_NE(hero()->parent(), nullptr);
  EXPECT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  EXPECT_EQ(hero()->position(), eng::Vec2(213, 68));
  until(2.1);
  EXPECT_NEAR(hero()->parent()->position().x, 316, 0.05);
  // The fan stops at 3.6 s and its air drops to scale 0.
  until(3.7);
  // The air is an animated sprite whose picture name changes with its frame, so the frame it
  // stopped on is not taken for granted: frame 8 is tried first, then any node whose picture
  // starts with the common prefix. Calling rfind with position 0 and comparing to 0 is a plain
  // "starts with" test.
  eng::Node* air = picture("River_1_1_FanAnimation_8.png");
  if (!air)
    air = drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_1_1_FanAnimation_", 0) == 0; })
              .front();
  EXPECT_FLOAT_EQ(air->scaleX(), 0);
}

// Follows the right tool of River_2_2 through three stages: the rain at full darkness at 2.1 s,
// the darkness almost gone at 5.1 s, and the raft at x 1500 by 9.1 s. The raft is reached as the
// hero's parent, so the last check also needs the hero to be still on it.
TEST_F(RiverScenes, TheRainStartsOnItsOwnAndTheRaftRidesOff) {
  if (!vtr::findScene("River_2_2")) GTEST_SKIP();
  start("River_2_2");
  ASSERT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  until(10.9);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_NE(picture("River_2_2_BG_4_1.png"), nullptr);
  EXPECT_NE(picture("River_2_2_BG_3_1.png"), nullptr);
  // The pointer is kept for the later opacity check, so the same sprite must live through the rain
  // and fade, not be removed.
  eng::Node* dark = picture("River_2_2_RainDark.png");
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(dark->opacity(), 255);
  until(tap + 5.1);
  EXPECT_LT(dark->opacity(), 10);
  // Every effect stopped at 4.5 s; the ride off plays nothing.
  bool stoppedAll = false;
  // Recorded events carry the director's time, while tap counts from the start of the scene, so
  // both are subtracted. With a scene start of 3.0 and a tap at 10.9, the stop is expected near
  // 18.4.
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::StopAll && std::fabs(e.time - sceneStart - tap - 4.5) < kFrameSlack)
      stoppedAll = true;
  EXPECT_TRUE(stoppedAll);
  until(tap + 9.1);
  EXPECT_NEAR(hero()->parent()->position().x, 1500, 0.05);
}

// The hero is a child of the backdrop and scrolls with it, while the tools hang on the scene
// itself and must stay put. The backdrop goes from (0, 60) to (-768, 0), and tool 2 must still be
// at the position saved before the tap. Moving a tool into the backdrop would break both its
// parent check and that last one.
TEST_F(RiverScenes, TheHeroRidesInsideTheScrollingBackdropInLevel16) {
  if (!vtr::findScene("River_5_1")) GTEST_SKIP();
  start("River_5_1");
  eng::Node* backdrop = hero()->parent();
  ASSERT_NE(backdrop, scene());
  EXPECT_EQ(backdrop->parent(), scene());
  EXPECT_EQ(backdrop->position(), eng::Vec2(0, 60));
  EXPECT_EQ(tool(1)->parent(), scene());
  until(13.0);
  const eng::Vec2 button = tool(2)->position();
  const double tap = tapTool(2);
  // Checked straight after the tap, before time moves on, so the hero's z-order may not depend on
  // a later step of the path.
  EXPECT_EQ(hero()->localZOrder(), 1);
  until(tap + 10.1);
  EXPECT_NEAR(backdrop->position().x, -768, 0.05);
  EXPECT_NEAR(backdrop->position().y, 0, 0.05);
  EXPECT_EQ(tool(2)->position(), button);
}

// Writes a hero skeleton whose rope animation lasts `rope` seconds.
eng::SkeletonDataPtr heroWithRope(double rope) {
  const std::string dir = ::testing::TempDir();
  const std::string json = dir + "/rope_hero.json", atlas = dir + "/rope_hero.atlas";
  // The smallest skeleton that serves the test: one body slot, the idle animation and the rope
  // animation, whose only key sits at `rope` seconds and so sets its length. The space before
  // _Rope belongs to the name and must stay. The stream is a temporary that closes at the end of
  // the statement, so the file is written out before loadFiles reads it.
  std::ofstream(json) << "{\"slots\":[{\"name\":\"body\"}],\"animations\":{\"Idle_EB\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":1}]}}},\"River_View_3_1 _Rope\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":"
                      << rope << "}]}}}}}";
  std::ofstream(atlas) << "rope_hero.png\n";
  return eng::SkeletonData::loadFiles("Princess", json, atlas, 1.0f);
}

// The mirror of the Rope row in kPaths, with an animation of 4.0 s in place of none. The whole
// tip-over moves back by that length: the splash from 2.15 to 6.15 s after the tap, the game over
// from 4.15 to 8.15 s.
TEST_F(RiverScenes, TheRopeWaitsForItsAnimationBeforeTheTipOver) {
  if (!vtr::findScene("River_3_1")) GTEST_SKIP();
  vtr::bootGame(drv);
  drv.advance(1.5);
  // The hero has to be swapped after the boot and before the scene is made, which is why the steps
  // are written out here and start() is not used. The old entry is kept because the table is
  // global and would carry the test hero into later tests.
  auto kept = vtr::Charactr1["Princess"];
  vtr::Charactr1["Princess"] = heroWithRope(4.0);
  // Makes sure the written skeleton really has the animation. Without it the scene would take the
  // path with no wait, and the times below would fail for a misleading reason.
  ASSERT_TRUE(vtr::Charactr1["Princess"]->hasAnimation("River_View_3_1 _Rope"));
  // Drops what the boot recorded, so the plays and changes read below belong to this scene.
  drv.record().clear();
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_1")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  // Sets the zero of the scene clock by hand; until() and the times measured from the tap count
  // from it.
  sceneStart = eng::Director::get().time();
  // The scene has been built with the test hero by now, so the shared entry can be put back before
  // the path is played.
  vtr::Charactr1["Princess"] = kept;
  until(12.1);
  const double tap = tapTool(1);
  until(tap + 9.0);
  auto splash = playsSince("Ch_Jump_In_Water_Sfx.mp3", tap);
  ASSERT_EQ(splash.size(), 1u);
  EXPECT_NEAR(splash[0], 4.0 + 2.15, kFrameSlack);
  auto change = nextScreen();
  EXPECT_EQ(change.first, kOver);
  EXPECT_NEAR(change.second - tap, 4.0 + 4.15, kFrameSlack);
}

// Uses the ordinary test hero, which lacks the rope animation. The path must go on to its game
// over without waiting for an end that never comes, and the missing name may be logged once, not
// in each frame or at each attempt.
TEST_F(RiverScenes, AMissingRopeAnimationLogsOnceAndThePathStillEnds) {
  if (!vtr::findScene("River_3_1")) GTEST_SKIP();
  start("River_3_1");
  until(12.1);
  tapTool(1);
  // Six seconds cover the path without its animation, whose game over comes 4.15 s after the tap.
  drv.advance(6.0);
  int lines = 0;
  for (auto& d : drv.record().details(eng::RecKind::Log))
    if (d.find("River_View_3_1 _Rope") != std::string::npos && d.find("vantrelle") == 0) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(nextScreen().first, kOver);
}

// Works out the expected sky by making the scene's random draws itself from the same seed, then
// seeds again and builds the scene. A draw added, dropped or moved in the scene shifts the values
// of the clouds after it, so this test fixes the order of the draws as well as their ranges.
TEST_F(RiverScenes, TheSkyDrawsItsCloudsFromBothSourcesInItsOrder) {
  if (!vtr::findScene("River_3_2")) GTEST_SKIP();
  vtr::bootGame(drv);
  drv.advance(1.5);
  const uint32_t seed = 4242;
  struct Cloud {
    int opacity;
    double scale, x;
    int y;
  } want[25];
  eng::seedRandom(seed);
  for (Cloud& c : want) {
    c.opacity = eng::randomInt(200, 255);
    // Dividing by 4294967296, which is 2 to the power 32, turns the draw into a fraction from 0 up
    // to but not including 1. The scale therefore runs from 1 to just under 3, and a draw of
    // 2147483648 gives exactly 2. The next line spreads x from -500 to just under 384 in the same
    // way.
    c.scale = 1 + 2 * (eng::arc4random() / 4294967296.0);
    c.x = -500 + 884 * (eng::arc4random() / 4294967296.0);
    c.y = eng::randomInt(100, 1000);
    // These last four draws are not compared, but they must be made: they use up the numbers the
    // scene takes for the rest of this cloud. Without them the second cloud's opacity would be
    // read from a draw that belongs to the first.
    eng::randomInt(10, 30);
    eng::randomInt(-700, 700);
    eng::arc4random();
    eng::randomInt(100, 1000);
  }
  // The loop above has moved the generators on, so they go back to the seed right before the scene
  // is created. Nothing that draws a number may come between this line and the scene.
  eng::seedRandom(seed);
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_2")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  auto clouds = drv.findAll([](eng::Node* n) { return n->pictureName() == "River_31_Cloud.png"; });
  ASSERT_EQ(clouds.size(), 25u);
  // The comparison goes by index, so it relies on findAll returning the clouds in the order they
  // were made.
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(clouds[i]->opacity(), want[i].opacity) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->scaleX(), want[i].scale, 1e-5) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->position().y, want[i].y, 1.0) << "cloud " << i + 1;
  }
}

TEST_F(RiverScenes, TheBadgeIsNeverSeenAndLocksNothing) {
  if (!vtr::findScene("River_4_1")) GTEST_SKIP();
  start("River_4_1");
  // The scene's first frame takes the badge away and frees tool 3.
  drv.advanceFrames(1);
  // Tool 3 is already enabled after the first frame while tool 1 still waits for the tools' entry,
  // which shows that it was the badge's removal that freed it.
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_TRUE(tool(3)->isEnabled());
  EXPECT_FALSE(tool(1)->isEnabled());
  eng::Node* badge = drv.findByPicture("RV_3_2_Icon_3.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->tag(), 4);
  // The badge is not deleted but moved far outside the screen. It still grows to full scale with
  // the tools, as checked below, and keeps its tag 4.
  EXPECT_GT(badge->position().x, 100000);
  until(9.3);
  EXPECT_FLOAT_EQ(badge->scaleX(), 1);
  // Its tap only plays the tap sound.
  scene()->MainButtonClick(badge, eng::TouchType::Ended);
  // The handler is called directly because no touch could reach the badge where it stands. One tap
  // sound and three tools still enabled show that no path has begun.
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  // Ten seconds is longer than the longest path of this scene, which ends at 9.0 s, so a path
  // started by the badge would have changed the screen by now.
  drv.advance(10);
  EXPECT_TRUE(screens().empty());
  // A tool disables the badge with the tools.
  tapTool(3);
  EXPECT_FALSE(static_cast<eng::Button*>(badge)->isEnabled());
}

TEST_F(RiverScenes, ThePanelDrawsUnderThePicturesUntilTheToolsCome) {
  if (!vtr::findScene("River_4_2")) GTEST_SKIP();
  start("River_4_2");
  // The first child at z-order 0, so every picture draws over it.
  vtr::GUI_Panal* panel = nullptr;
  // The search stops at the first child with z-order 0, whatever it is. If a picture had been
  // added before the panel, the cast would give null and the ASSERT below would fail, so the order
  // of adding is tested along with the z-order.
  for (eng::Node* c : scene()->children())
    if (c->localZOrder() == 0) {
      panel = dynamic_cast<vtr::GUI_Panal*>(c);
      break;
    }
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localZOrder(), 0);
  // The tools come at 12.6 s. Looking 0.05 s before and after ties the panel's jump from z-order 0
  // to 2 to that moment.
  until(12.55);
  EXPECT_EQ(panel->localZOrder(), 0);
  until(12.65);
  EXPECT_EQ(panel->localZOrder(), 2);
}

// The fire is at scale 0 while it is dragged, so the drag shows nothing at first; the place it was
// left at matters once tool 2 makes the fire visible. The fire later sinks 200 from that place,
// not from a fixed point, and shrinks back to 0.
TEST_F(RiverScenes, ADragMovesTheHiddenFireThatTheRightToolShowsThere) {
  if (!vtr::findScene("River_5_3")) GTEST_SKIP();
  start("River_5_3");
  until(5.0);
  drv.touchBegan(100, 700);
  drv.touchMoved(150, 650);
  drv.touchEnded(150, 650);
  drv.advanceFrames(1);
  eng::Node* fire =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_5_3_Fire_", 0) == 0; }).front();
  const eng::Vec2 dragged = fire->position();
  // The fire goes to the finger's own point, converted to the scene's space, and is not shifted by
  // the finger's travel of (50, -50).
  EXPECT_EQ(dragged, scene()->convertToNodeSpace(eng::Vec2(150, 650)));
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  until(11.9);
  const double tap = tapTool(2);
  until(tap + 1.1);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  // The tap on the tool is a touch too, and it must not drag the fire away from where the player
  // left it.
  EXPECT_EQ(fire->position(), dragged);
  until(tap + 7.05);
  EXPECT_NEAR(fire->position().y, dragged.y - 200, 0.01);
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
}

// Here the finger is still down when the spark is checked, so the spark must follow the move
// itself and not wait for the release. It stays hidden at scale 0.
TEST_F(RiverScenes, ADragInLevel13MovesTheWireSpark) {
  if (!vtr::findScene("River_2_1")) GTEST_SKIP();
  start("River_2_1");
  until(3.0);
  drv.touchBegan(200, 600);
  drv.touchMoved(260, 640);
  drv.advanceFrames(1);
  eng::Node* spark =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("River_2_1_WireSaprk_", 0) == 0; })
          .front();
  EXPECT_EQ(spark->position(), scene()->convertToNodeSpace(eng::Vec2(260, 640)));
  EXPECT_FLOAT_EQ(spark->scaleX(), 0);
}

TEST_F(RiverScenes, AResumeIntoALaterSceneKeepsTheEarlierBarsAndFillsItsOwn) {
  if (!vtr::findScene("River_4_3")) GTEST_SKIP();
  // Tool 1 is this scene's wrong one, the Shoes row, with its game over 8.0 s after the tap. After
  // the resume, scene time counts from the rebuilt scene.
  failAndResumeForCoins("River_4_3", 11.6, 1, 8.0);
  until(0.5);
  // River_4_3 is the third scene of its chain, so the two bars before it must come back full and
  // its own must start empty.
  EXPECT_EQ(bars(), (std::vector<float>{100, 100, 0}));
  until(12.1);
  const double tap = tapTool(2);
  until(tap + 8.6);
  auto changes = screens();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().first, kDone);
  // The counter stands one past the last finished scene, so 4 means that the third bar has been
  // earned.
  EXPECT_EQ(vtr::_whichSubPalace, 4);
}

TEST_F(RiverScenes, TheFirstFiveStoryButtonsStartTheirRiverScenes) {
  const char* const first[5] = {"River_1_1", "River_2_1", "River_3_1", "River_4_1", "River_5_1"};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(first[k - 1]);
    // A scene that is not built leaves out its own round; a skip here would drop the other buttons
    // as well.
    if (!vtr::findScene(first[k - 1])) continue;
    eng::resetLayer();
    vtr::bootGame(drv);
    drv.advance(1.5);
    // A stored progress of 14 lies beyond all five stories tried here.
    eng::Store::get().setInt("StoryModeLevelDone", 14);
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::StoryLevelScreen::createScene(),
                                                  eng::Transition::CrossFade, 0.5));
    drv.advance(2.0);
    // The tag alone could belong to another kind of node, so the button must also be an
    // eng::Button and show the story button's picture. The ASSERT on one match keeps the tap from
    // landing on the wrong node.
    auto buttons = drv.findAll([k](eng::Node* n) {
      return dynamic_cast<eng::Button*>(n) && n->tag() == k && n->pictureName() == "StoryLevelBtn_Back.png";
    });
    ASSERT_EQ(buttons.size(), 1u);
    drv.tap(drv.screenCentre(buttons.front()));
    drv.advance(2.0);
    EXPECT_EQ(eng::Director::get().runningScene()->className(), first[k - 1]);
    EXPECT_EQ(vtr::_whichStoryPart, 1);
  }
}

TEST_F(RiverScenes, TheDecorationScreensStartLabelStartsTheStorysRiverScene) {
  const struct {
    int story;
    const char* cls;
  } cases[] = {{1, "River_1_1"}, {4, "River_4_1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    if (!vtr::findScene(c.cls)) continue;
    eng::resetLayer();
    vtr::bootGame(drv);
    drv.advance(1.5);
    // On this screen the stored progress picks the story: 1 must lead to River_1_1 and 4 to
    // River_4_1. The label is then found by the text it shows and tapped at its centre on the
    // screen.
    eng::Store::get().setInt("StoryModeLevelDone", c.story);
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::DecorationScreen::createScene(),
                                                  eng::Transition::CrossFade, 0.5));
    drv.advance(1.2);
    auto labels = drv.findAll(
        [](eng::Node* n) { return dynamic_cast<eng::Label*>(n) && n->displayText() == "TAP TO START"; });
    ASSERT_EQ(labels.size(), 1u);
    drv.tap(drv.screenCentre(labels.front()));
    drv.advance(2.0);
    EXPECT_EQ(eng::Director::get().runningScene()->className(), c.cls);
  }
}

}  // namespace
