// Tunnel levels 31 to 35: every tool path of the eight scenes, row by row
// (set-up state, a tap before the tools, the verdict, the sounds, the one
// change of screen and no loop left behind), what each scene does of its
// own. The levels played whole are in tests/levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/drivers/autoplay.h"
#include "engine/input.h"
#include "engine/particle.h"
#include "engine/progress.h"
#include "engine/store.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::PathRow;
using scenetest::Sound;

const char* kComplete = "Level_Complete_View crossfade 0.500";
const char* kGameOver = "GameOver crossfade 0.500";

// Typed from the eight scenes' tool timelines, times from the tap.
const PathRow kPaths[] = {
    {"SnakeBowl",
     "Snake_1_View",
     5.3,
     1,
     {{"button_press.mp3", {0}},
      {"snd_PanelEntry.mp3", {1.0}},
      {"Ch_Walk.mp3", {2.0}},
      {"Ch_Yay.mp3", {4.1}}},
     1.1,
     "CM_Right.png",
     7.1,
     kComplete},
    {"SnakeFlute",
     "Snake_1_View",
     5.3,
     2,
     {{"Snake_Attack.mp3", {0}}, {"Snake_Flute.mp3", {0.5}}, {"Ch_Scare.mp3", {2.5}}, {"ch_Cry.mp3", {2.7}}},
     2.7,
     "CM_Wrong.png",
     4.2,
     kGameOver},
    {"MudBoots",
     "Kichad_2_View",
     8.1,
     2,
     {{"Ch_Yay.mp3", {1.5}}, {"Ch_Walk.mp3", {2.0}}},
     2.0,
     "CM_Right.png",
     6.0,
     kComplete},
    {"MudWater",
     "Kichad_2_View",
     8.1,
     1,
     {{"snd_waterpourlite_snd.mp3", {0.7}}, {"Ch_Scare.mp3", {2.7}}},
     2.7,
     "CM_Wrong.png",
     4.4,
     kGameOver},
    {"DoorDiamond",
     "PuzzleDoor_3_View",
     7.9,
     1,
     {{"snd_PanelEntry.mp3", {0.2}},
      {"snd_DoorUp.mp3", {2.0}},
      {"Ch_Yay.mp3", {2.0}},
      {"Ch_Walk.mp3", {4.0}}},
     2.7,
     "CM_Right.png",
     7.7,
     "GasSmoke_4_View crossfade 0.500"},
    {"DoorMagnet",
     "PuzzleDoor_3_View",
     7.9,
     2,
     {{"Ch_sad.mp3", {0}}, {"snd_Magnatic.mp3", {0.2}}, {"ch_Cry.mp3", {2.2}}},
     2.2,
     "CM_Wrong.png",
     4.2,
     kGameOver},
    {"GasTowel", "GasSmoke_4_View", 7.9, 2, {{"Ch_Walk.mp3", {2.0}}}, 2.0, "CM_Right.png", 6.0, kComplete},
    {"GasFan",
     "GasSmoke_4_View",
     7.9,
     1,
     {{"Ceiling_Fan.mp3", {0}}, {"snd_PanelEntry.mp3", {0.2}}, {"Ch_sad.mp3", {2.0}}},
     2.0,
     "CM_Wrong.png",
     3.2,
     kGameOver},
    {"BatFire",
     "Bat_5_View",
     7.9,
     1,
     {{"Small_Fire.mp3", {0}}, {"Ch_Yay.mp3", {4.0}}, {"snd_bat.mp3", {4.0}}, {"Ch_Walk.mp3", {8.0}}},
     7.2,
     "CM_Right.png",
     11.2,
     "TNTDynamic_6_View crossfade 0.500"},
    {"BatTorch",
     "Bat_5_View",
     7.9,
     2,
     {{"snd_TourchOn.mp3", {0}}, {"snd_Vampire.mp3", {2.0}}, {"Ch_Scare.mp3", {2.0}}, {"ch_Cry.mp3", {3.2}}},
     6.2,
     "CM_Wrong.png",
     7.2,
     kGameOver},
    {"TntTorch",
     "TNTDynamic_6_View",
     7.9,
     1,
     {{"snd_TourchOn.mp3", {0}}, {"Ch_Yay.mp3", {2.0}}, {"Ch_Walk.mp3", {2.0}}},
     2.0,
     "CM_Right.png",
     6.0,
     kComplete},
    {"TntMatch",
     "TNTDynamic_6_View",
     7.9,
     2,
     {{"snd_Bomb_Blast.mp3", {4.0}}},
     4.0,
     "CM_Wrong.png",
     5.0,
     kGameOver},
    {"OilSuck",
     "Drop_oil_7_View",
     7.9,
     2,
     {{"Ch_Yay.mp3", {0.2}}, {"snd_liquidsuck.mp3", {0.2}}, {"Ch_Walk.mp3", {2.2}}},
     2.2,
     "CM_Right.png",
     6.2,
     "Gost_8_View crossfade 0.500"},
    {"OilMatch",
     "Drop_oil_7_View",
     7.9,
     1,
     {{"snd_Fire.mp3", {4.0}}, {"Ch_Stuck_1.mp3", {4.0}}},
     4.0,
     "CM_Wrong.png",
     5.0,
     kGameOver},
    {"GhostCatch",
     "Gost_8_View",
     8.1,
     1,
     {{"Ch_Yay.mp3", {4.8}}, {"Ch_Walk.mp3", {6.0}}},
     4.8,
     "CM_Right.png",
     11.3,
     kComplete},
    {"GhostCage",
     "Gost_8_View",
     8.1,
     2,
     {{"Ch_Upset_Boy_Sfx.mp3", {2.0}}},
     2.0,
     "CM_Wrong.png",
     3.0,
     kGameOver},
};

struct TunnelPaths : scenetest::SceneFixture, ::testing::WithParamInterface<PathRow> {
  // Taps the row's tool in the running scene; the mark comes over it at its time, not before.
  double tapAndAwaitVerdictHere(const PathRow& r) {
    const double tap = tapTool(r.tag);
    until(tap + r.verdict - 0.05);
    EXPECT_EQ(drv.findByPicture(r.mark), nullptr) << "verdict too early";
    until(tap + r.verdict + 0.05);
    eng::Node* mark = drv.findByPicture(r.mark);
    EXPECT_NE(mark, nullptr) << "no verdict by " << r.verdict;
    if (mark) {
      EXPECT_EQ(mark->position(), tool(r.tag)->position());
    }
    return tap;
  }
  // Every sound of the path at its times (the next screen's own left out),
  // and one change of screen, to the row's screen at its time.
  void expectSoundsUntilTheEnd(const PathRow& r, double tap) {
    until(tap + r.end + 1.0);
    for (const Sound& s : r.sounds) {
      std::vector<double> got = playsBetween(s.file, tap, tap + r.end - kFrameSlack);
      ASSERT_EQ(got.size(), s.at.size()) << s.file;
      for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], s.at[i], kFrameSlack) << s.file << " #" << i;
    }
    auto changes = screens();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, r.screen);
    EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
  }
  // Once the fade is over, every looped sound playing belongs to the screen showing.
  void expectNoLoopLeftBehind() {
    drv.advance(1.2);
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing()) {
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
    }
  }
};

TEST_P(TunnelPaths, SetUpThenTheToolsThenItsTimelineToOneChangeOfScreen) {
  const PathRow& r = GetParam();
  start(r.cls);
  const vtr::ScenePlace at = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_whichStoryPart, at.position);
  EXPECT_EQ(vtr::_CurrentStoryLevel, at.level);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(at.level));
  EXPECT_EQ(vtr::isWhichPrince, 1);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), 100);
    }
  EXPECT_EQ(panels, 1);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, 183));
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_TRUE(tool(tag)->isEnabled()) << "form A tools are born enabled";
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
  }
  // At scale 0 a tap where the tools will stand hits nothing.
  until(r.buttons - 0.3);
  drv.tap(301, 512 + (185 - 512) * 0.8f);
  drv.tap(467, 512 + (183 - 512) * 0.8f);
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(r.buttons + 0.3);
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], r.buttons, kFrameSlack);

  const double tap = tapAndAwaitVerdictHere(r);
  expectSoundsUntilTheEnd(r, tap);
  expectNoLoopLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) {
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- what each scene does of its own

struct TunnelScenes : scenetest::SceneFixture {
  // Scene times of the skeleton record lines that hold `what`.
  std::vector<double> skeletonAt(const std::string& what) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Skeleton && e.detail.find(what) != std::string::npos)
        out.push_back(e.time - sceneStart);
    return out;
  }
  // Where `n` comes in the running scene's draw list (-1: not drawn).
  int drawIndex(eng::Node* n) const {
    std::vector<eng::Node*> list = drv.scene()->drawList();
    auto it = std::find(list.begin(), list.end(), n);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
};

TEST_F(TunnelScenes, TheSnakeAttackIsHeardFromTheBuildAndTheSmallSnakesAreGoneAtOnce) {
  start("Snake_1_View");
  // Played during the build, after the panel's stop-all, so it sounds into the fade.
  std::vector<double> attack = playsOf("Snake_Attack.mp3");
  ASSERT_EQ(attack.size(), 1u);
  EXPECT_LE(attack[0], 0.0);
  until(0.3);
  EXPECT_TRUE(playingFile("Snake_Attack.mp3"));
  for (eng::Node* n : drv.findAll([](eng::Node* n) { return n->pictureName() == "Snake_Smallsnake.png"; }))
    EXPECT_GE(n->position().x, 800 + 371 - 1) << "a small snake still in sight";
}

TEST_F(TunnelScenes, TheGhostLoopSoundsFromTheFadeInUntilTheCheer) {
  start("Gost_8_View");
  until(0.2);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile("snd_ghost.mp3"));
  until(8.4);
  const double tap = tapTool(1);
  until(tap + 4.7);
  EXPECT_TRUE(playingFile("snd_ghost.mp3"));
  until(tap + 4.9);
  EXPECT_FALSE(playingFile("snd_ghost.mp3"));
  EXPECT_TRUE(playingFile("Ch_Yay.mp3"));
}

TEST_F(TunnelScenes, TheBackKeyBeforeATapSilencesTheGhost) {
  start("Gost_8_View");
  until(3.0);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  EXPECT_FALSE(playingFile("snd_ghost.mp3"));
}

TEST_F(TunnelScenes, TheBootsReplaceTheShoesAtTheTapTwoSecondsBeforeTheWalk) {
  start("Kichad_2_View");
  until(8.4);
  const double tap = tapTool(2);
  // She stays where the walk-in left her until T = 2.
  until(tap + 1.9);
  EXPECT_NEAR(heroSkeleton()->position().x, 83, 0.01);
  until(tap + 2.5);
  EXPECT_GT(heroSkeleton()->position().x, 83);
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i);
    std::vector<double> off = skeletonAt("slot Shoes1_" + n + " 1 1 1 0");
    std::vector<double> on = skeletonAt("slot Shoes2_" + n + " 1 1 1 1");
    ASSERT_EQ(off.size(), 1u) << n;
    ASSERT_EQ(on.size(), 1u) << n;
    EXPECT_NEAR(off[0], tap, kFrameSlack);
    EXPECT_NEAR(on[0], tap, kFrameSlack);
  }
}

TEST_F(TunnelScenes, TheMagnetDriftsUnseenFromTheStartAndGrowsWhereverItIs) {
  start("PuzzleDoor_3_View");
  eng::Node* magnet = drv.findByPicture("PuzzleDoor_UseTool_2.png");
  ASSERT_NE(magnet, nullptr);
  until(2.0);
  EXPECT_NEAR(magnet->position().x, 634, 8);
  EXPECT_NEAR(magnet->position().y, 590, 8);
  EXPECT_FALSE(magnet->isVisible());
  until(8.3);
  const double tap = tapTool(2);
  until(tap + 0.25);
  EXPECT_TRUE(magnet->isVisible());
  EXPECT_FLOAT_EQ(magnet->scaleX(), 1);
  const eng::Vec2 was = magnet->position();
  until(tap + 0.75);
  EXPECT_NE(magnet->position(), was) << "the magnet stopped drifting";
}

TEST_F(TunnelScenes, TheFanShrinksToNothingWhileItsWobbleRuns) {
  start("GasSmoke_4_View");
  until(0.5);
  // The fan shows its frame animation's pictures from the start.
  std::vector<eng::Node*> fans =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("GasSmoke_Fan_", 0) == 0; });
  ASSERT_EQ(fans.size(), 1u);
  eng::Node* fan = fans[0];
  // Its pictures are missing: it goes on cycling the placeholders and the
  // log names each missing picture once.
  const std::string first = fan->pictureName();
  until(0.65);
  EXPECT_NE(fan->pictureName(), first);
  size_t missing = 0;
  for (const std::string& l : drv.record().details(eng::RecKind::Log))
    if (l.find("GasSmoke_Fan_1.png") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1u);
  // Spinning (shown by its frame animation) but unseen at scale 0.
  EXPECT_TRUE(fan->isVisible());
  EXPECT_FLOAT_EQ(fan->scaleX(), 0);
  until(8.3);
  const double tap = tapTool(1);
  until(tap + 2.9);
  EXPECT_FLOAT_EQ(fan->scaleX(), 1);
  // The shrink, put on after the wobble, sets the scale last in each frame:
  // its end frame leaves the fan at nothing, and it is hidden then.
  float least = 1;
  while (now() < tap + 3.22) {
    drv.advanceFrames(1);
    least = std::min(least, std::max(fan->scaleX(), fan->scaleY()));
  }
  EXPECT_NEAR(least, 0, 1e-4);
  EXPECT_FALSE(fan->isVisible());
  EXPECT_TRUE(fan->isRunningActions()) << "the wobble goes on";
}

TEST_F(TunnelScenes, TheDarkCaveCoversHeroBatAndBubbleButNotTheTools) {
  start("Bat_5_View");
  until(3.0);
  eng::Node* dark = drv.findByPicture("CM_Black_Screen.png");
  ASSERT_NE(dark, nullptr);
  eng::Node* bat = skeletons("Bat").at(0);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  const int d = drawIndex(dark);
  EXPECT_LT(drawIndex(heroSkeleton()), d);
  EXPECT_LT(drawIndex(bat), d);
  EXPECT_LT(drawIndex(bubble), d);
  EXPECT_GT(drawIndex(tool(1)), d);
  EXPECT_GT(drawIndex(tool(2)), d);
  until(8.3);
  const double tap = tapTool(2);
  EXPECT_FALSE(dark->isVisible());
  // The torch's second half comes from a timer 2 s after the tap.
  until(tap + 1.9);
  EXPECT_TRUE(playsSince("snd_Vampire.mp3", tap).empty());
  until(tap + 2.1);
  EXPECT_EQ(playsSince("snd_Vampire.mp3", tap).size(), 1u);
  EXPECT_LT(bat->scaleX(), 0) << "the bat turns to the left";
}

TEST_F(TunnelScenes, TheBlastLiftsTheDarknessAtFourSeconds) {
  start("TNTDynamic_6_View");
  until(8.3);
  eng::Node* dark = drv.findByPicture("CM_Black_Screen.png");
  ASSERT_NE(dark, nullptr);
  const double tap = tapTool(2);
  until(tap + 3.9);
  EXPECT_TRUE(dark->isVisible());
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png"), nullptr);
  until(tap + 4.8);
  EXPECT_FALSE(dark->isVisible());
  // Both blasts shown, holding the last of their six pictures.
  std::vector<eng::Node*> blasts = drv.findAll(
      [](eng::Node* n) { return n->pictureName() == "TNTDynamic_Bomb_Ani_6.png" && n->isVisible(); });
  EXPECT_EQ(blasts.size(), 2u);
  EXPECT_NE(drv.findByPicture("CM_Wrong.png"), nullptr);
}

TEST_F(TunnelScenes, TheWalkLoopStartsAfterTheStopAllOfTheSameFrame) {
  start("Drop_oil_7_View");
  until(8.3);
  const double tap = tapTool(2);
  until(tap + 2.4);
  // In the frame at T = 2.2: the stop-all of the pool's step, then the walk loop.
  double stopAt = -1, walkAt = -1;
  size_t stopIdx = 0, walkIdx = 0;
  const auto& ev = drv.record().events();
  for (size_t i = 0; i < ev.size(); ++i) {
    const double t = ev[i].time - sceneStart - tap;
    if (t < 1.0) continue;
    if (ev[i].kind == eng::RecKind::StopAll && stopAt < 0) stopAt = t, stopIdx = i;
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("Ch_Walk.mp3 ", 0) == 0 && walkAt < 0)
      walkAt = t, walkIdx = i;
  }
  EXPECT_NEAR(stopAt, 2.2, kFrameSlack);
  EXPECT_DOUBLE_EQ(walkAt, stopAt);
  EXPECT_LT(stopIdx, walkIdx);
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  EXPECT_FALSE(playingFile("snd_liquidsuck.mp3"));
}

}  // namespace
