// Tunnel levels 36 to 40: every tool path of their sixteen scenes, the two
// ways a tap locks the scene, and what single scenes do of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/drivers/autoplay.h"
#include "engine/input.h"
#include "engine/particle.h"
#include "engine/platform.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::PathRow;

// Typed from the scenes' descriptions: times from the tap.
const PathRow kPaths[] = {
    {"WaterDrop_right",
     "WaterDrop_9_View",
     8.1,
     1,
     {{"Ch_Walk.mp3", {2}}, {"Ch_AHHAN.mp3", {3}}, {"snd_drop.mp3", {}}},
     2,
     "CM_Right.png",
     6,
     "UpLight_Lamp_10_View crossfade 0.500"},
    {"WaterDrop_wrong",
     "WaterDrop_9_View",
     8.1,
     2,
     {{"snd_WaterClean.mp3", {0}}, {"Ch_sad.mp3", {4}}},
     4,
     "CM_Wrong.png",
     5,
     "GameOver crossfade 0.500"},
    {"UpLight_right",
     "UpLight_Lamp_10_View",
     9.1,
     1,
     {{"snd_TourchOn.mp3", {0}}, {"Ch_Walk.mp3", {1}}, {"Ch_Yay.mp3", {2}}},
     0,
     "CM_Right.png",
     4,
     "Level_Complete_View crossfade 0.500"},
    {"UpLight_wrong",
     "UpLight_Lamp_10_View",
     9.1,
     2,
     {{"snd_shortcircuit.mp3", {1}}},
     3,
     "CM_Wrong.png",
     4,
     "GameOver crossfade 0.500"},
    {"WoodDoor_right",
     "WoodDoor_11_View",
     9.3,
     1,
     {{"snd_woodDoorCut.mp3", {0}}, {"Ch_Yay.mp3", {4}}, {"Ch_Walk.mp3", {6}}},
     4,
     "CM_Right.png",
     8,
     "Lawa_12_View crossfade 0.500"},
    {"WoodDoor_wrong",
     "WoodDoor_11_View",
     9.3,
     2,
     {{"snd_HitDoor.mp3", {0.2, 0.86, 1.52, 2.18, 2.84}}, {"ch_Cry.mp3", {3.8}}},
     3,
     "CM_Wrong.png",
     5,
     "GameOver crossfade 0.500"},
    {"Lawa_right",
     "Lawa_12_View",
     8.9,
     2,
     {{"Ch_Walk.mp3", {2}}, {"Ch_AHHAN.mp3", {3}}},
     2,
     "CM_Right.png",
     7,
     "Bigstone_13_View crossfade 0.500"},
    {"Lawa_wrong",
     "Lawa_12_View",
     8.9,
     1,
     {{"snd_Fire.mp3", {0.7}}, {"Ch_Scare.mp3", {1.7}}},
     2,
     "CM_Wrong.png",
     3,
     "GameOver crossfade 0.500"},
    {"Bigstone_right",
     "Bigstone_13_View",
     7.9,
     2,
     {{"snd_shovel.mp3", {0.1, 0.9, 1.7, 2.5, 3.3}}, {"Ch_Yay.mp3", {13.1}}, {"Ch_Walk.mp3", {13.1}}},
     11.6,
     "CM_Right.png",
     15.6,
     "Level_Complete_View crossfade 0.500"},
    {"Bigstone_wrong",
     "Bigstone_13_View",
     7.9,
     1,
     {{"snd_Bomb_Blast.mp3", {1}}, {"Ch_Scare.mp3", {2}}},
     2,
     "CM_Wrong.png",
     3,
     "GameOver crossfade 0.500"},
    {"Spider_right",
     "Spider_14_View",
     8.9,
     1,
     {{"snd_Mosquito.mp3", {0}}, {"Ch_Yay.mp3", {4}}, {"Ch_Walk.mp3", {6}}},
     4,
     "CM_Right.png",
     12,
     "Jungle_Animals_15_View crossfade 1.000"},
    {"Spider_wrong",
     "Spider_14_View",
     8.9,
     2,
     {{"snd_spray.mp3", {0.2}}, {"ch_Cry.mp3", {2}}},
     2,
     "CM_Wrong.png",
     3,
     "GameOver crossfade 0.500"},
    {"Fox_right",
     "Jungle_Animals_15_View",
     8.2,
     1,
     {{"Fire_Lamp.mp3", {0}}, {"Ch_AHHAN.mp3", {6}}, {"Ch_Walk.mp3", {8}}},
     4,
     "CM_Right.png",
     12,
     "Key_Door_16_View crossfade 0.500"},
    {"Fox_wrong",
     "Jungle_Animals_15_View",
     8.2,
     2,
     {{"Gun_Sfx.mp3", {0}},
      {"Fox_Walk.mp3", {0}},
      {"Ch_Scare.mp3", {2.7}},
      {"Wolf_Roar.mp3", {3.2}},
      {"Ch_Stuck_1.mp3", {4.45}},
      {"Ch_Stuck_2.mp3", {5.05}}},
     5.05,
     "CM_Wrong.png",
     5.05,
     "GameOver crossfade 0.500"},
    {"KeyDoor_right",
     "Key_Door_16_View",
     8.6,
     2,
     {{"Ch_Walk.mp3", {0, 5}},
      {"Key_For_Door.mp3", {3.6}},
      {"Ch_Yay.mp3", {3.86}},
      {"Metal_Door_Sfx.mp3", {5}}},
     7.2,
     "CM_Right.png",
     12,
     "Level_Complete_View crossfade 0.500"},
    {"KeyDoor_wrong",
     "Key_Door_16_View",
     8.6,
     1,
     {{"Ch_Walk.mp3", {0}}, {"Saw_uSE_For_DOOR.mp3", {6}}, {"Ch_Upset_Boy_Sfx.mp3", {10}}},
     11,
     "CM_Wrong.png",
     11.5,
     "GameOver crossfade 0.500"},
    {"TreeCut_right",
     "TreeCut_17_View",
     10.1,
     1,
     {{"Tree_Cutter.mp3", {0.2, 0.9, 1.6, 2.3, 3.0, 3.7}}, {"Ch_Yay.mp3", {4.4}}, {"Ch_Walk.mp3", {4.6}}},
     8.8,
     "CM_Right.png",
     13.6,
     "Mouse_18_View crossfade 0.500"},
    {"TreeCut_wrong",
     "TreeCut_17_View",
     10.1,
     2,
     {{"Water_Jug_Sfx.mp3", {0.15}}, {"Ch_Upset_Boy_Sfx.mp3", {4.35}}},
     5.3,
     "CM_Wrong.png",
     9.3,
     "GameOver crossfade 0.500"},
    {"Mouse_right",
     "Mouse_18_View",
     9.9,
     1,
     {{"Mouse_sFX.mp3", {0}},
      {"Cat_SFX.mp3", {0, 2, 4, 6, 8}},
      {"Ch_Yay.mp3", {7.5}},
      {"Ch_Walk.mp3", {9.5}}},
     13.5,
     "CM_Right.png",
     13.5,
     "TreeSand_19_View crossfade 0.500"},
    {"Mouse_wrong",
     "Mouse_18_View",
     9.9,
     2,
     {{"Mouse_sFX.mp3", {0}}, {"Ch_sad.mp3", {2.7}}},
     6,
     "CM_Wrong.png",
     8,
     "GameOver crossfade 0.500"},
    {"TreeSand_right",
     "TreeSand_19_View",
     10.1,
     1,
     {{"Shovel_1.mp3", {0.63, 1.83, 3.03, 4.23, 5.43}},
      {"Shovel_2.mp3", {0.85, 2.0, 3.15, 4.3, 5.45}},
      {"Ch_Yay.mp3", {7.5}},
      {"Ch_Walk.mp3", {9.5}}},
     13.5,
     "CM_Right.png",
     13.5,
     "MagicDoor_20_View crossfade 0.500"},
    {"TreeSand_wrong",
     "TreeSand_19_View",
     10.1,
     2,
     {{"Water_Jug_Sfx.mp3", {0.5}}, {"Plant_Growing.mp3", {0.5}}, {"Ch_sad.mp3", {6}}},
     8,
     "CM_Wrong.png",
     10,
     "GameOver crossfade 0.500"},
    {"MagicDoor_right",
     "MagicDoor_20_View",
     8.1,
     1,
     {{"Magic_Stick_1.mp3", {0}},
      {"Magic_Stick_3.mp3", {0.5}},
      {"Ch_Walk.mp3", {3.5, 11.35}},
      {"Magic_Stick_2.mp3", {5.5, 7.5}},
      {"Ch_Yay.mp3", {7.5}}},
     13.05,
     "CM_Right.png",
     12.85,
     "Level_Complete_View crossfade 0.500"},
    {"MagicDoor_wrong",
     "MagicDoor_20_View",
     8.1,
     2,
     {{"Hydrolic_Joystick.mp3", {0}}, {"Ch_Scare.mp3", {1.5}}},
     4.5,
     "CM_Wrong.png",
     5,
     "GameOver crossfade 0.500"},
    {"Fire_right",
     "Fire_21_View",
     5.5,
     1,
     {{"Fire_Ext_sfx.mp3", {0}}, {"Ch_Yay.mp3", {7}}, {"Ch_Walk.mp3", {9}}},
     14.2,
     "CM_Right.png",
     14.5,
     "Earthquake_22_View crossfade 0.500"},
    {"Fire_wrong",
     "Fire_21_View",
     5.5,
     2,
     {{"Water_Bucket.mp3", {0.15}}, {"Ch_Upset_Boy_Sfx.mp3", {3.155}}},
     5,
     "CM_Wrong.png",
     5.5,
     "GameOver crossfade 0.500"},
    {"Earthquake_right",
     "Earthquake_22_View",
     8.1,
     2,
     {{"Helment_Wear.mp3", {0}},
      {"Single_Stone_Fall.mp3", {0.7, 1.4, 2.1, 2.8, 3.5, 4.2, 4.9}},
      {"Ch_Walk.mp3", {1}},
      {"Ch_Yay.mp3", {1}}},
     7.4,
     "CM_Right.png",
     7.7,
     "Worm_Monster_23_View crossfade 0.500"},
    {"Earthquake_wrong",
     "Earthquake_22_View",
     8.1,
     1,
     {{"Helment_Wear.mp3", {0}},
      {"Stone_Fall.mp3", {0}},
      {"Ch_Walk.mp3", {1.5}},
      {"Single_Stone_Fall.mp3", {3}},
      {"Ch_Ouch_Boy_Sfx.mp3", {3.7}},
      {"Ch_Stuck_1.mp3", {5.5}},
      {"Ch_Stuck_2.mp3", {6.1}}},
     9.5,
     "CM_Wrong.png",
     10,
     "GameOver crossfade 0.500"},
    {"Worm_right",
     "Worm_Monster_23_View",
     7.6,
     1,
     {{"Shoes_Smell_Sfx.mp3", {0}}, {"Ch_Yay.mp3", {8}}, {"Ch_Walk.mp3", {10}}},
     14.2,
     "CM_Right.png",
     19,
     "TreeRoot_24_View crossfade 0.500"},
    {"Worm_wrong",
     "Worm_Monster_23_View",
     7.6,
     2,
     {{"Spear_Throw.mp3", {0.3}}, {"Ch_Upset_Boy_Sfx.mp3", {2.3}}},
     4.3,
     "CM_Wrong.png",
     6.3,
     "GameOver crossfade 0.500"},
    {"TreeRoot_right",
     "TreeRoot_24_View",
     9.1,
     1,
     {{"Sword_Sfx.mp3", {0, 0.75, 1.5, 2.25, 3.0}}, {"Ch_Yay.mp3", {3.33}}, {"Ch_Walk.mp3", {4.33}}},
     9.53,
     "CM_Right.png",
     9.33,
     "Level_Complete_View crossfade 0.500"},
    {"TreeRoot_wrong",
     "TreeRoot_24_View",
     9.1,
     2,
     {{"Throw_Object.mp3", {0, 0.75, 1.5, 2.25, 3.0}}, {"Ch_Upset_Boy_Sfx.mp3", {3.33}}},
     3.33,
     "CM_Wrong.png",
     5.33,
     "GameOver crossfade 0.500"},
};

// Positions come out of moves in single precision.
void expectAt(eng::Node* n, float x, float y) {
  // `n` is read with no null check, so callers must pass a node that was found. The tolerance of
  // 0.05 takes up the rounding left by moves, while a wrong end point still fails.
  EXPECT_NEAR(n->position().x, x, 0.05f);
  EXPECT_NEAR(n->position().y, y, 0.05f);
}

// Shared base of the plain tests and of the three parameterised fixtures below. It adds a lookup
// that still works during a crossfade and a start whose random draws can be repeated.
struct Tunnel36to40 : scenetest::SceneFixture {
  // The verdict mark, in the running scene or in the one fading out.
  eng::Node* mark(const std::string& picture) const {
    // The outgoing scene matters when a path changes screen before its verdict. MagicDoor_right
    // leaves at 12.85 and shows its mark at 13.05, when the running scene is already the next one.
    if (eng::Node* m = drv.findByPicture(picture)) return m;
    eng::Scene* out = eng::Director::get().outgoingScene();
    // With no fade under way there is no outgoing scene, and null means the mark is not shown yet,
    // which the "too early" checks rely on.
    return out ? drv.findByPicture(picture, out) : nullptr;
  }
  // Matches the whole file name and keeps the order in which findAll returns the nodes. The stone
  // and root tests pair that order with their random draws, so it must not be rearranged.
  std::vector<eng::Node*> pictures(const std::string& file) const {
    return drv.findAll([&](eng::Node* n) { return n->pictureName() == file; });
  }
  // As `start`, with both random sources seeded just before the scene is built.
  void startSeeded(const std::string& cls, uint32_t seed) {
    // Boot and settling come first, so that whatever they draw at random or log is over before the
    // record is cleared and the sources are seeded.
    vtr::bootGame(drv);
    drv.advance(1.5);
    vtr::ScenePlace at = vtr::scenePlace(cls);
    // For a scene further down its chain, the level, the chain length and the place in it are set
    // by hand, before the scene is built. A first scene keeps what the boot left in these globals.
    if (at.position > 1) {
      vtr::isTotalSubLevel = vtr::chainLength(at.level);
      vtr::_CurrentStoryLevel = at.level;
      vtr::_whichSubPalace = at.position;
    }
    drv.record().clear();
    // Nothing that draws a random number may come between this seed and the building of the scene,
    // or the draws worked out beforehand by the test would be shifted.
    eng::seedRandom(seed);
    // A failed ASSERT here leaves this helper alone: the calling test goes on, with sceneStart not
    // set for the new scene.
    ASSERT_TRUE(eng::Director::get().replaceScene(vtr::findScene(cls)(), eng::Transition::CrossFade, 0.5));
    drv.advanceFrames(1);
    // Zero of the scene's clock, taken one frame after the change, so sounds played while the
    // scene is being built are logged at about 0 or just before it.
    sceneStart = eng::Director::get().time();
  }
};

// Runs one test for each row of kPaths. The row is the whole description of a path, so a new path
// needs a new row and no new code.
struct Tunnel36to40Paths : Tunnel36to40, ::testing::WithParamInterface<PathRow> {};

TEST_P(Tunnel36to40Paths, VerdictSoundsAndEnd) {
  const PathRow& r = GetParam();
  start(r.cls);
  // The tools start to grow at `buttons` and need a moment to reach full size. The extra half
  // second makes sure the tap meets a tool that is ready in both lock forms.
  until(r.buttons + 0.5);
  // Read before the tap, because by the time the mark is checked the running scene may already be
  // another one.
  const eng::Vec2 toolAt = tool(r.tag)->position();
  const double tap = tapTool(r.tag);
  // The mark must be missing 0.05 s before its time and present 0.05 s after it: for a verdict at
  // 2, missing at 1.95 and there at 2.05. For UpLight_right the verdict is 0, so the first target
  // lies before the tap and the check is made at the tap itself.
  until(tap + r.verdict - 0.05);
  EXPECT_EQ(mark(r.mark), nullptr) << "verdict too early";
  until(tap + r.verdict + 0.05);
  eng::Node* m = mark(r.mark);
  ASSERT_NE(m, nullptr) << "no verdict by " << r.verdict;
  EXPECT_EQ(m->position(), toolAt);
  // Waits for the later of the two events, since either can come first. MagicDoor_right ends at
  // 12.85 with its verdict at 13.05, so this runs to 13.35 after the tap.
  until(tap + std::max(r.end, r.verdict) + 0.3);
  // The scene's own sounds, up to its end.
  for (const scenetest::Sound& s : r.sounds) {
    // The window closes just after the change of screen. The margin of 0.01 keeps a sound that
    // falls on the end itself, such as Ch_Stuck_2.mp3 at 5.05 in Fox_wrong, and shuts out what the
    // next screen plays later.
    std::vector<double> got = playsBetween(s.file, tap, tap + r.end + 0.01);
    // An empty list in a row demands silence: WaterDrop_right lists snd_drop.mp3 with no times, so
    // a single drip after the tap fails. The size must match before the loop, which indexes both
    // lists together.
    ASSERT_EQ(got.size(), s.at.size()) << s.file;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], s.at[i], kFrameSlack) << s.file << " #" << i;
  }
  auto [screen, at] = nextScreen();
  EXPECT_EQ(screen, r.screen);
  EXPECT_NEAR(at - tap, r.end, kFrameSlack);
}

INSTANTIATE_TEST_SUITE_P(Levels36to40, Tunnel36to40Paths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) {
                           // The row name becomes part of the test name, so googletest needs it to
                           // be unique and made of letters, digits and underscores.
                           return std::string(i.param.name);
                         });

// The frame's two locks: form A switches all input off before the tool,
// form B disables the tools after it and leaves the back key live.
struct LockRow {
  // Scene class, used both to start the scene and as the test's name.
  const char* cls;
  // True for form B, where the tools are disabled after the tap; false for form A, where all input
  // is switched off.
  bool buttonLock;
  // Scene time at which the tools begin to grow, the same value as in the scene's kPaths rows; a
  // change there has to be made here too.
  double buttons;
  // Tag of the tool on the right road, 1 or 2, so `3 - right` gives the other tool.
  int right;
};
// googletest finds this by argument-dependent lookup and prints the class name for a failing row
// instead of its raw bytes.
void PrintTo(const LockRow& r, std::ostream* os) { *os << r.cls; }

const LockRow kLocks[] = {
    {"WaterDrop_9_View", false, 8.1, 1},      {"UpLight_Lamp_10_View", false, 9.1, 1},
    {"WoodDoor_11_View", false, 9.3, 1},      {"Lawa_12_View", false, 8.9, 2},
    {"Bigstone_13_View", false, 7.9, 2},      {"Spider_14_View", false, 8.9, 1},
    {"Jungle_Animals_15_View", true, 8.2, 1}, {"Key_Door_16_View", true, 8.6, 2},
    {"TreeCut_17_View", true, 10.1, 1},       {"Mouse_18_View", true, 9.9, 1},
    {"TreeSand_19_View", true, 10.1, 1},      {"MagicDoor_20_View", true, 8.1, 1},
    {"Fire_21_View", true, 5.5, 1},           {"Earthquake_22_View", true, 8.1, 2},
    {"Worm_Monster_23_View", true, 7.6, 1},   {"TreeRoot_24_View", true, 9.1, 1},
};

struct Tunnel36to40Locks : Tunnel36to40, ::testing::WithParamInterface<LockRow> {};

TEST_P(Tunnel36to40Locks, ATapWhileTheToolsGrow) {
  const LockRow& r = GetParam();
  start(r.cls);
  // 0.15 s into the growth the tool is big enough to be hit but not yet full size. The two ASSERTs
  // below confirm that, since the tap would prove nothing outside this state.
  until(r.buttons + 0.15);
  ASSERT_GT(tool(r.right)->scaleX(), 0.05f);
  ASSERT_LT(tool(r.right)->scaleX(), 1.0f);
  tapTool(r.right);
  // Form A tools take a tap as soon as they can be hit; form B ones only once grown.
  EXPECT_EQ(playsOf("button_press.mp3").size(), r.buttonLock ? 0u : 1u);
  // In form A the tap is accepted and switches input off. In form B it is ignored and input stays
  // on, which is why the expected value equals buttonLock.
  EXPECT_EQ(eng::Input::get().isEnabled(), r.buttonLock);
}

TEST_P(Tunnel36to40Locks, ASecondTapAndTheBackKeyDuringTheOutcome) {
  const LockRow& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  // Kept from before the back key, since afterwards the running scene is a different one and the
  // sounds have to be matched to the scene that was left.
  const uint64_t id = eng::Director::get().runningScene()->id();
  tapTool(r.right);
  drv.advance(0.3);
  // Tries the other tool first, then the same one again. The count below stays at 1 only if both
  // taps are refused.
  tapTool(3 - r.right);
  tapTool(r.right);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  // This checks form B alone: with buttonLock false the condition is false whatever the tool's
  // state, because form A locks the input and not the tools.
  EXPECT_FALSE(tool(1)->isEnabled() && r.buttonLock);
  drv.backKey();
  drv.advanceFrames(1);
  // In form A the back key is dead along with the rest of the input. After a further 0.2 s there
  // must still be no change of screen, which nextScreen reports as an empty name.
  if (!r.buttonLock) {
    drv.advance(0.2);
    EXPECT_EQ(nextScreen().first, "");
    return;
  }
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  // Leaving by the back key must silence the scene. Sounds are matched by owner, so those of the
  // level screen do not count.
  for (auto& e : eng::Audio::get().playing()) EXPECT_NE(e.ownerScene, id) << e.file << " still playing";
}

INSTANTIATE_TEST_SUITE_P(Levels36to40, Tunnel36to40Locks, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<LockRow>& i) { return std::string(i.param.cls); });

TEST_F(Tunnel36to40, TheLeakDripsEverySecondUntilThePipeIsMended) {
  start("WaterDrop_9_View");
  // The static_cast is sound because the filter has already tested the type with dynamic_cast.
  // `at(0)` throws if no such particle system is in the scene.
  auto* splash = static_cast<eng::ParticleSystem*>(drv.findAll([](eng::Node* n) {
                                                        auto* p = dynamic_cast<eng::ParticleSystem*>(n);
                                                        return p && p->file() == "Baby_Water_Splash.plist";
                                                      })
                                                       .at(0));
  until(0.9);
  EXPECT_FALSE(splash->isActive());
  until(8.5);
  EXPECT_TRUE(splash->isActive());
  std::vector<double> drops = playsOf("snd_drop.mp3");
  // The first drip is at 1.0 and the next ones a second apart, so by 8.5 those at 1, 2 and so on
  // up to 8 have been heard.
  ASSERT_EQ(drops.size(), 8u);
  EXPECT_NEAR(drops[0], 1.0, kFrameSlack);
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_NEAR(drops[i] - drops[i - 1], 1.0, kFrameSlack);
  const double tap = tapTool(1);
  // Stops just short of the change of screen at 6, so the silence covers nearly the whole of the
  // right road.
  until(tap + 5.9);
  EXPECT_TRUE(playsSince("snd_drop.mp3", tap).empty());
}

TEST_F(Tunnel36to40, OnTheWrongRoadTheLeakGoesOnToTheEnd) {
  start("WaterDrop_9_View");
  until(8.6);
  const double tap = tapTool(2);
  until(tap + 4.95);
  // The tap is at 8.6 and the check at 13.55, so the drips at 9, 10, 11, 12 and 13 fall between
  // them.
  EXPECT_EQ(playsSince("snd_drop.mp3", tap).size(), 5u);
}

TEST_F(Tunnel36to40, TheLampsVerdictComesBeforeAnythingElseOfItsRightRoad) {
  start("UpLight_Lamp_10_View");
  until(9.6);
  const double tap = tapTool(1);
  // Stepped by single frames, as the order is what counts: the mark is up after the first frame,
  // and the bar has begun to fill by the second, before the hero moves or the walk is heard at 1
  // s.
  drv.advanceFrames(1);
  EXPECT_NE(mark("CM_Right.png"), nullptr);
  drv.advanceFrames(1);
  // The bars follow the order of scenes in the chain. This lamp scene comes second, after
  // WaterDrop_9_View, hence index 1.
  EXPECT_GT(bars().at(1), 0.0f);
  expectAt(heroSkeleton(), 153, 350);
  EXPECT_TRUE(playsSince("Ch_Walk.mp3", tap).empty());
}

TEST_F(Tunnel36to40, TheBigStoneScrollsByAndTheHeroRisesFromTheFarHole) {
  start("Bigstone_13_View");
  until(8.4);
  const double tap = tapTool(2);
  // In the middle of the scroll the hero waits far below the screen at y -500, and the first upper
  // background is hidden.
  until(tap + 9.0);
  expectAt(heroSkeleton(), 229, -500);
  EXPECT_FALSE(drv.findByPicture("Bigstone_13_UpBG.png")->isVisible());
  // The scroll has come to rest but the verdict, due at 11.6, has not been given, so the final
  // place of each piece can be checked on its own.
  until(tap + 10.7);
  std::vector<eng::Node*> holes = pictures("Bigstone_13sand.png");
  ASSERT_EQ(holes.size(), 2u);
  expectAt(holes[0], -227, 379);
  expectAt(holes[1], 373, 379);
  expectAt(drv.findByPicture("Bigstone_13_Stone.png"), 30, 468);
  expectAt(drv.findByPicture("Snake_BG.png"), 552, 512);
  expectAt(drv.findByPicture("Bigstone_13_UpBG2.png"), 384, 512);
  EXPECT_TRUE(drv.findByPicture("Bigstone_13_UpBG.png")->isVisible());
  EXPECT_EQ(mark("CM_Right.png"), nullptr);
  // Caught on the way up: x is fixed while y lies strictly between the start at -500 and the end
  // at 352.
  until(tap + 12.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->position().x, 229);
  EXPECT_GT(heroSkeleton()->position().y, -500);
  EXPECT_LT(heroSkeleton()->position().y, 352);
  until(tap + 13.1);
  EXPECT_NEAR(heroSkeleton()->position().y, 352, 0.05f);
  // A wider tolerance than for y, because the walk starts at this same moment, 13.1, and may
  // already have carried the hero a little way.
  EXPECT_NEAR(heroSkeleton()->position().x, 229, 3.0f);
}

TEST_F(Tunnel36to40, TheSpiderScenesStopOfAllComesBeforeTheCheer) {
  start("Spider_14_View");
  until(9.4);
  const double tap = tapTool(1);
  // The cheer is due at 4.0 in the same step as the stop. Were the stop to run second, the cheer
  // would be cut off and no longer playing here.
  until(tap + 4.1);
  EXPECT_TRUE(playingFile("Ch_Yay.mp3"));
  EXPECT_FALSE(playingFile("snd_Mosquito.mp3"));
}

TEST_F(Tunnel36to40, TheFoxScreamIsStoppedByItsIdAndTheRoarByTheBackKey) {
  start("Jungle_Animals_15_View");
  // One-shots outlast the stops under test.
  eng::Audio::get().setOneShotLength(10);
  // The checks at 2.55 and 2.65 close in on the stop between them. With one-shots lengthened to 10
  // s, the scream can only have ended by being stopped.
  until(2.55);
  EXPECT_TRUE(playingFile("Fox_Scream_Sfx.mp3"));
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  until(2.65);
  EXPECT_FALSE(playingFile("Fox_Scream_Sfx.mp3"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(3.1);
  {
    std::vector<eng::SkeletonNode*> fox = skeletons("Fox");
    ASSERT_EQ(fox.size(), 1u);
    expectAt(fox[0], 700, 350);
  }
  until(8.7);
  const double tap = tapTool(2);
  // The roar starts at 3.2 and this road ends at 5.05, so at 4.0 the roar is sounding and the back
  // key still has a scene to leave.
  until(tap + 4.0);
  EXPECT_TRUE(playingFile("Wolf_Roar.mp3"));
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_FALSE(playingFile("Wolf_Roar.mp3"));
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
}

TEST_F(Tunnel36to40, TheFoxJumpsFromWhereItStands) {
  start("Jungle_Animals_15_View");
  until(8.7);
  const double tap = tapTool(2);
  // Taken between the two Ch_Stuck sounds at 4.45 and 5.05. The fox, which stood at x 700 early in
  // the scene, is now at 200, 50 to the left of the hero.
  until(tap + 4.8);
  expectAt(skeletons("Fox").at(0), 200, 350);
  expectAt(heroSkeleton(), 250, 350);
}

TEST_F(Tunnel36to40, TheHammersSlowMotionStaysToTheEnd) {
  start("Key_Door_16_View");
  until(9.1);
  const double tap = tapTool(1);
  // The slow motion sets in at 3.0, so the time scale is read on either side of it, and again at
  // 11.4, just before the change of screen at 11.5, to show that it is not put back to 1.
  until(tap + 2.9);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1);
  until(tap + 3.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.5f);
  until(tap + 11.4);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.5f);
}

TEST_F(Tunnel36to40, EightMiceACatAndTheSceneChangeOneFrameAfterTheVerdict) {
  start("Mouse_18_View");
  EXPECT_EQ(skeletons("Mouse").size(), 8u);
  EXPECT_EQ(skeletons("Cat_1").size(), 1u);
  until(10.4);
  // The last two of the eight mice, counted from 0. Their positions are compared before and after
  // the change of scene to show that they keep running.
  eng::SkeletonNode* m6 = skeletons("Mouse").at(6);
  eng::SkeletonNode* m7 = skeletons("Mouse").at(7);
  const double tap = tapTool(1);
  until(tap + 13.3);
  const eng::Vec2 p6 = m6->position(), p7 = m7->position();
  double verdictAt = -1;
  // Goes frame by frame to find the very frame of the verdict. The limit of 14 s ends the loop if
  // no mark comes, and verdictAt then stays -1 and fails the ASSERT below.
  while (now() < tap + 14 && verdictAt < 0) {
    drv.advanceFrames(1);
    if (mark("CM_Right.png")) verdictAt = now();
  }
  ASSERT_GT(verdictAt, 0);
  EXPECT_NEAR(verdictAt - tap, 13.5, kFrameSlack);
  // In the verdict's own frame the screen must not have changed yet; the change comes exactly one
  // frame later, which is why the tolerance below is as small as 1e-9.
  EXPECT_TRUE(nextScreen().first.empty());
  drv.advanceFrames(1);
  EXPECT_EQ(nextScreen().first, "TreeSand_19_View crossfade 0.500");
  EXPECT_NEAR(nextScreen().second, verdictAt + eng::kFrame, 1e-9);
  // The two runners are still about on the way out.
  EXPECT_NE(m6->position(), p6);
  EXPECT_NE(m7->position(), p7);
}

TEST_F(Tunnel36to40, TheSandHeapsShrinkFiveTimesInSinglePrecision) {
  start("TreeSand_19_View");
  until(10.6);
  eng::Node* front = drv.findByPicture("TS_19_Sand_Up.png");
  eng::Node* back = drv.findByPicture("TS_19_Sand_Back.png");
  const double tap = tapTool(1);
  until(tap + 1.4);
  // Compared exactly on purpose. Taking 0.2f from 1 in floats gives 0.800000012, and after five
  // times 2.98e-08 is left and not 0. Doing the sum in double, or setting the last scale to 0,
  // would fail.
  EXPECT_EQ(front->scale(), 0.800000012f);
  EXPECT_EQ(back->scale(), 0.800000012f);
  until(tap + 6.3);
  EXPECT_EQ(front->scale(), 2.98023224e-08f);
  EXPECT_EQ(back->scale(), 2.98023224e-08f);
  // The digging runs at 0.6 of normal speed. The walk begins at 9.5, and by 9.6 the time scale
  // must be back at 1.
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.6f);
  until(tap + 9.6);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1);
}

// The last scenes of levels 39 and 40 hand over before their verdict, which
// comes 0.2 s into the fade and starts filling their bar there.
struct FadeVerdict {
  const char* cls;
  // Scene time at which the tools begin to grow, as in LockRow.
  double buttons;
  double prinzeGo;  // from the tap
};
void PrintTo(const FadeVerdict& r, std::ostream* os) { *os << r.cls; }

struct Tunnel36to40FadeVerdicts : Tunnel36to40, ::testing::WithParamInterface<FadeVerdict> {};

TEST_P(Tunnel36to40FadeVerdicts, TheVerdictComesInsideTheFade) {
  const FadeVerdict& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  const double tap = tapTool(1);
  // 0.1 s into the fade: the change of screen is recorded but the verdict, 0.2 s after it, is
  // still to come.
  until(tap + r.prinzeGo + 0.1);
  auto [screen, at] = nextScreen();
  ASSERT_EQ(screen, "Level_Complete_View crossfade 0.500");
  EXPECT_NEAR(at - tap, r.prinzeGo, kFrameSlack);
  eng::Scene* leaving = eng::Director::get().outgoingScene();
  ASSERT_NE(leaving, nullptr);
  EXPECT_EQ(mark("CM_Right.png"), nullptr);
  // 0.05 s after the verdict and well within the fade of 0.5 s, so the old scene still exists. The
  // ASSERT below confirms this before `leaving` is searched again.
  until(at + 0.25);
  ASSERT_EQ(eng::Director::get().outgoingScene(), leaving);
  eng::Node* m = drv.findByPicture("CM_Right.png", leaving);
  ASSERT_NE(m, nullptr);
  EXPECT_GT(m->scaleX(), 0);
  // Collected here by hand from the leaving scene, the one whose bar is being filled.
  std::vector<float> bars;
  for (eng::Node* n : drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, leaving))
    bars.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
  // One bar for each of the chain's four scenes. This is the last one, so the third bar is already
  // full and the fourth is partly filled.
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_FLOAT_EQ(bars[2], 100);
  EXPECT_GT(bars[3], 0);
  EXPECT_LT(bars[3], 100);
}

INSTANTIATE_TEST_SUITE_P(Levels36to40, Tunnel36to40FadeVerdicts,
                         ::testing::Values(FadeVerdict{"MagicDoor_20_View", 8.1, 12.85},
                                           FadeVerdict{"TreeRoot_24_View", 9.1, 9.33}),
                         [](const ::testing::TestParamInfo<FadeVerdict>& i) {
                           return std::string(i.param.cls);
                         });

TEST_F(Tunnel36to40, TheBurningLogsStonesDrawFromBothSourcesInTurn) {
  // What the scene must draw: per stone (7 down to 1) its scale from the
  // platform source then its x from the shared generator; at 1.3 s per
  // stone two more platform draws, its fall time and its depth.
  const uint32_t seed = 4711;
  // The same seed is used twice: here to work out the expected draws, then in startSeeded for the
  // scene itself. All the draws must be made in between, in the scene's own order.
  eng::seedRandom(seed);
  // Indexed by stone number, so place 0 stays unused.
  float scale[8];
  int x[8];
  double u1[8], u2[8];
  for (int k = 7; k >= 1; --k) {
    // Dividing by the largest 32-bit value lets the fraction reach 1, so the scale runs from 0.7
    // to 2.5 with both ends included.
    scale[k] = static_cast<float>(0.7 + 1.8 * (eng::arc4random() / 4294967295.0));
    x[k] = eng::randomInt(100, 700);
  }
  // A loop of its own, because the scene makes these draws only when the stones start to fall,
  // after all seven have been built. Dividing by 2 to the power 32 keeps the fractions below 1.
  for (int k = 7; k >= 1; --k) {
    u1[k] = eng::arc4random() / 4294967296.0;
    u2[k] = eng::arc4random() / 4294967296.0;
  }
  startSeeded("Fire_21_View", seed);
  std::vector<eng::Node*> stones = pictures("Fire_21_Stone.png");
  ASSERT_EQ(stones.size(), 8u);  // stones 7 down to 1, then the big stone
  for (int k = 7; k >= 1; --k) {
    // Stones are built from 7 down to 1, so stone 7 is at index 0 and stone 1 at index 6; index 7
    // is the big stone.
    eng::Node* s = stones[7 - k];
    EXPECT_EQ(s->position(), eng::Vec2(static_cast<float>(x[k]), 772)) << "stone " << k;
    EXPECT_FLOAT_EQ(s->scaleX(), scale[k]) << "stone " << k;
    EXPECT_GE(s->scaleX(), 0.7f);
    EXPECT_LE(s->scaleX(), 2.5f);
  }
  std::vector<std::pair<double, int>> landings;
  // Stones start falling at 1.3 and take 1 s plus their drawn fraction: with u1 of 0.5 a stone
  // lands at 2.8.
  for (int k = 7; k >= 1; --k) landings.push_back({1.3 + 1 + u1[k], k});
  // Sorted by landing time because the clock only runs forward, and each stone has to be seen
  // still moving 0.03 s before it lands.
  std::sort(landings.begin(), landings.end());
  for (auto [t, k] : landings) {
    until(t - 0.03);
    EXPECT_TRUE(stones[7 - k]->isRunningActions()) << "stone " << k;
  }
  // The slowest fall ends before 1.3 + 2 = 3.3, so by now every stone is at rest.
  until(3.4);
  // The logs' fall is heard at the build, the stones' at 1.3 s, the fire from 1.8 s.
  ASSERT_EQ(playsOf("Wood_Fall.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Wood_Fall.mp3")[0], 0, kFrameSlack);
  ASSERT_EQ(playsOf("Stone_Fall.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Stone_Fall.mp3")[0], 1.3, kFrameSlack);
  ASSERT_EQ(playsOf("Fire_On_wood.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Fire_On_wood.mp3")[0], 1.8, kFrameSlack);
  EXPECT_TRUE(playingFile("Fire_On_wood.mp3"));
  for (int k = 7; k >= 1; --k) {
    eng::Node* s = stones[7 - k];
    EXPECT_FALSE(s->isRunningActions()) << "stone " << k;
    // The drop is 420 plus up to 10, so stones come to rest between y 342 and 352; a u2 of 0.5
    // gives 347.
    EXPECT_NEAR(s->position().y, 772 - (420 + 10 * u2[k]), 1e-3) << "stone " << k;
    EXPECT_EQ(s->localZOrder(), 5);
  }
}

TEST_F(Tunnel36to40, TheFallingStonesDrawFromThePlatformSourceInTurn) {
  const uint32_t seed = 90210;
  eng::seedRandom(seed);
  // Each call takes one draw from the platform source and gives a fraction from 0 up to but not
  // including 1, so the order of the calls below is part of the test.
  auto u = [] { return eng::arc4random() / 4294967296.0; };
  float scale[8];
  for (int k = 7; k >= 1; --k) scale[k] = static_cast<float>(1 + 1.5 * (eng::arc4random() / 4294967295.0));
  double at[8], firstTo, landAt[8];
  // The scene's draws in order: a starting x between 290 and 330 for each stone, then where stone
  // 1 falls, then landing places between -50 and 600 for stones 2 to 7. Swapping any two of these
  // loops would break the match.
  for (int k = 1; k <= 7; ++k) at[k] = 290 + 40 * u();
  firstTo = 290 + 40 * u();
  for (int k = 2; k <= 7; ++k) landAt[k] = 650 * u() - 50;
  startSeeded("Earthquake_22_View", seed);
  std::vector<eng::Node*> stones = pictures("Fire_21_Stone.png");
  ASSERT_EQ(stones.size(), 7u);
  eng::Node* stone[8];
  for (int k = 7; k >= 1; --k) {
    stone[k] = stones[7 - k];
    expectAt(stone[k], 100.0f * k, 772);
    EXPECT_FLOAT_EQ(stone[k]->scaleX(), scale[k]);
  }
  until(8.6);
  const double tap = tapTool(1);
  // Checked straight after the tap: the stones have left their places at 100 times k for the drawn
  // ones above the hero's path, with no time for a move.
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(stone[k]->position().x, at[k], 1e-3) << "stone " << k;
  EXPECT_FLOAT_EQ(stone[1]->scaleX(), 3);
  // Stone 1 comes down alone and enlarged to scale 3, and has landed by 3.75. The others are
  // checked at 7, each at its own drawn scale.
  until(tap + 3.75);
  EXPECT_NEAR(stone[1]->position().x, firstTo, 1e-3);
  EXPECT_NEAR(stone[1]->position().y, 360, 1e-3);
  until(tap + 7);
  for (int k = 2; k <= 7; ++k) {
    EXPECT_NEAR(stone[k]->position().x, landAt[k], 1e-3) << "stone " << k;
    EXPECT_NEAR(stone[k]->position().y, 370, 1e-3) << "stone " << k;
    EXPECT_FLOAT_EQ(stone[k]->scaleX(), scale[k]) << "stone " << k;
  }
}

TEST_F(Tunnel36to40, TheWormGrowlsFromSetUpUntilTheVerdict) {
  start("Worm_Monster_23_View");
  std::vector<double> growl = playsOf("Monster_Animal_Sfx.mp3");
  ASSERT_EQ(growl.size(), 1u);
  EXPECT_NEAR(growl[0], 0, kFrameSlack);
  until(8.1);
  EXPECT_TRUE(playingFile("Monster_Animal_Sfx.mp3"));
  const double tap = tapTool(2);
  // The verdict on this road comes at 4.3, so the growl is checked 0.05 s on either side of it.
  until(tap + 4.25);
  EXPECT_TRUE(playingFile("Monster_Animal_Sfx.mp3"));
  until(tap + 4.35);
  EXPECT_FALSE(playingFile("Monster_Animal_Sfx.mp3"));
}

TEST_F(Tunnel36to40, TheRootsSwingWithTheirOwnDrawsAndTheSwordStepsFourTimes) {
  const uint32_t seed = 2718;
  eng::seedRandom(seed);
  int d1[5], a1[5], d2[5], a2[5];
  // Four draws for each root: seconds and degrees of the first swing, then seconds and degrees of
  // the swing back to the other side.
  for (int k = 0; k < 5; ++k) {
    d1[k] = eng::randomInt(3, 7);
    a1[k] = eng::randomInt(7, 10);
    d2[k] = eng::randomInt(3, 7);
    a2[k] = eng::randomInt(7, 10);
  }
  startSeeded("TreeRoot_24_View", seed);
  std::vector<eng::Node*> roots = pictures("TR_24_Root.png");
  ASSERT_EQ(roots.size(), 5u);
  // The shortest first swing lasts 3 s, so at 2.0 all the roots are still in it. The turn is even:
  // 8 degrees over 4 s gives 4 degrees here.
  until(2.0);
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(roots[k]->rotation(), a1[k] * 2.0 / d1[k], 0.15) << "root " << k + 1;
  std::vector<int> order{0, 1, 2, 3, 4};
  // The roots finish their first swing at different times, so they are visited from the shortest
  // to the longest to keep the clock moving forward.
  std::sort(order.begin(), order.end(), [&](int i, int j) { return d1[i] < d1[j]; });
  for (int k : order) {
    until(d1[k] + 2.0);
    // Two seconds into the swing back, which takes at least 3 s, from a1 towards -a2. With a1 8,
    // a2 7 and d2 5 the root stands at 8 - 15 * 2 / 5 = 2 degrees.
    EXPECT_NEAR(roots[k]->rotation(), a1[k] - (a1[k] + a2[k]) * 2.0 / d2[k], 0.3) << "root " << k + 1;
  }
  // Still swinging long after any short count would have run out.
  until(120);
  for (eng::Node* r : roots) EXPECT_TRUE(r->isRunningActions());
  const double tap = tapTool(1);
  // After the last sword stroke at 3.0 and before the walk at 4.33: the hero has reached x 400 and
  // the roots have all dropped below the bottom edge.
  until(tap + 3.9);
  expectAt(heroSkeleton(), 400, 330);
  for (eng::Node* r : roots) EXPECT_LT(r->position().y, 0);
}

}  // namespace
