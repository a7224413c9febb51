// What the tunnel's props and characters do that a path row cannot say:
// slots changed at the tap, a prop drifting unseen, a wobble under a
// shrink, darkness over some nodes and not others, a scroll, slow motion,
// many mice, heaps shrinking in single precision, emitters started and
// stopped by their steps, a verdict inside a fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/progress.h"
#include "tests/tunnel/tunnel_special.h"

namespace tunneltest {
namespace {

using scenetest::kFrameSlack;

TEST_F(Kichad_2_View, TheBootsReplaceTheShoesAtTheTapTwoSecondsBeforeTheWalk) {
  start("Kichad_2_View");
  until(scenetest::toolTimeOf("Kichad_2_View") + 0.3);
  const double tap = tapTool(2);
  // She stays where the walk-in left her until T = 2.
  until(tap + 1.9);
  EXPECT_NEAR(heroSkeleton()->position().x, 83, 0.01);
  until(tap + 2.5);
  EXPECT_GT(heroSkeleton()->position().x, 83);
  // A skeleton event's text carries the slot's name and four numbers, and the last one tells the
  // two pictures apart: 0 for the shoes going away, 1 for the boots coming in. All four numbered
  // slots must change, each once, or she would walk with a mix of both pairs.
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

TEST_F(PuzzleDoor_3_View, TheMagnetDriftsUnseenFromTheStartAndGrowsWhereverItIs) {
  start("PuzzleDoor_3_View");
  eng::Node* magnet = drv.findByPicture("PuzzleDoor_UseTool_2.png");
  ASSERT_NE(magnet, nullptr);
  until(2.0);
  EXPECT_NEAR(magnet->position().x, 634, 8);
  EXPECT_NEAR(magnet->position().y, 590, 8);
  EXPECT_FALSE(magnet->isVisible());
  until(scenetest::toolTimeOf("PuzzleDoor_3_View") + 0.4);
  const double tap = tapTool(2);
  // A quarter of a second has to be enough for the magnet to reach scale 1. The position is read
  // after that, so the comparison below concerns the drift alone and not the growing.
  until(tap + 0.25);
  EXPECT_TRUE(magnet->isVisible());
  EXPECT_FLOAT_EQ(magnet->scaleX(), 1);
  // The drift is proved by two readings half a second apart. If the drift's timing is changed,
  // this gap must not become a whole period of it, or both readings could agree while the magnet
  // still moves.
  const eng::Vec2 was = magnet->position();
  until(tap + 0.75);
  EXPECT_NE(magnet->position(), was) << "the magnet stopped drifting";
}

TEST_F(GasSmoke_4_View, TheFanShrinksToNothingWhileItsWobbleRuns) {
  start("GasSmoke_4_View");
  until(0.5);
  // The fan shows its frame animation's pictures from the start.
  std::vector<eng::Node*> fans =
      drv.findAll([](eng::Node* n) { return n->pictureName().rfind("GasSmoke_Fan_", 0) == 0; });
  // The search goes by the start of the picture's name because the frame animation keeps changing
  // its end. From here on the test holds the node itself, so later picture changes cannot lose it.
  ASSERT_EQ(fans.size(), 1u);
  eng::Node* fan = fans[0];
  // Its pictures are missing: it goes on cycling the placeholders and the
  // log names each missing picture once.
  const std::string first = fan->pictureName();
  until(0.65);
  EXPECT_NE(fan->pictureName(), first);
  // Picture changes have already happened by now, so a count of one shows that the message is not
  // repeated as the animation goes round.
  size_t missing = 0;
  for (const std::string& l : drv.record().details(eng::RecKind::Log))
    if (l.find("GasSmoke_Fan_1.png") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1u);
  // Spinning (shown by its frame animation) but unseen at scale 0.
  EXPECT_TRUE(fan->isVisible());
  EXPECT_FLOAT_EQ(fan->scaleX(), 0);
  until(scenetest::toolTimeOf("GasSmoke_4_View") + 0.4);
  const double tap = tapTool(1);
  until(tap + 2.9);
  EXPECT_FLOAT_EQ(fan->scaleX(), 1);
  // The shrink, put on after the wobble, sets the scale last in each frame:
  // its end frame leaves the fan at nothing, and it is hidden then.
  float least = 1;
  while (now() < tap + 3.22) {
    drv.advanceFrames(1);
    // The larger of the two axes is taken, so the minimum gets near 0 just when both are near 0 in
    // the same frame: a frame with x at 0 and y at 0.3 counts as 0.3. Stepping by single frames
    // matters because the wobble still runs and may set the scale again after the shrink's last
    // frame.
    least = std::min(least, std::max(fan->scaleX(), fan->scaleY()));
  }
  EXPECT_NEAR(least, 0, 1e-4);
  EXPECT_FALSE(fan->isVisible());
  // Hiding the node and ending its wobble are separate things. Here the fan is hidden with the
  // action still on it, which is why the loop above cannot simply read the scale at the end.
  EXPECT_TRUE(fan->isRunningActions()) << "the wobble goes on";
}

TEST_F(Bat_5_View, TheDarkCaveCoversHeroBatAndBubbleButNotTheTools) {
  start("Bat_5_View");
  until(3.0);
  eng::Node* dark = drv.findByPicture("CM_Black_Screen.png");
  ASSERT_NE(dark, nullptr);
  std::vector<eng::SkeletonNode*> bats = skeletons("Bat");
  ASSERT_EQ(bats.size(), 1u);
  eng::Node* bat = bats[0];
  // The bubble is a child of the hero's skeleton, found by its tag 100, and not a child of the
  // scene. Its draw index is compared on its own further down.
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  // A lower index is drawn earlier and so ends up under the black picture; a higher one is drawn
  // on top of it. The tools must stay above it, or the player could not see what to tap.
  const int d = drawIndex(dark);
  EXPECT_LT(drawIndex(heroSkeleton()), d);
  EXPECT_LT(drawIndex(bat), d);
  EXPECT_LT(drawIndex(bubble), d);
  EXPECT_GT(drawIndex(tool(1)), d);
  EXPECT_GT(drawIndex(tool(2)), d);
  until(scenetest::toolTimeOf("Bat_5_View") + 0.4);
  const double tap = tapTool(2);
  EXPECT_FALSE(dark->isVisible());
  // The torch's second half comes from a timer 2 s after the tap.
  until(tap + 1.9);
  EXPECT_TRUE(playsSince("snd_Vampire.mp3", tap).empty());
  until(tap + 2.1);
  EXPECT_EQ(playsSince("snd_Vampire.mp3", tap).size(), 1u);
  // A negative horizontal scale mirrors the skeleton, so the sign alone tells which way the bat
  // faces, whatever its size.
  EXPECT_LT(bat->scaleX(), 0) << "the bat turns to the left";
}

TEST_F(TNTDynamic_6_View, TheBlastLiftsTheDarknessAtFourSeconds) {
  start("TNTDynamic_6_View");
  until(scenetest::toolTimeOf("TNTDynamic_6_View") + 0.4);
  eng::Node* dark = drv.findByPicture("CM_Black_Screen.png");
  ASSERT_NE(dark, nullptr);
  // Tool 2 is the wrong one in this scene, so the mark looked for below is CM_Wrong.png. It must
  // be absent at 3.9 s and present at 4.8 s.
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

TEST_F(UpLight_Lamp_10_View, TheVerdictComesBeforeAnythingElseOfItsRightRoad) {
  start("UpLight_Lamp_10_View");
  until(scenetest::toolTimeOf("UpLight_Lamp_10_View") + 0.5);
  const double tap = tapTool(1);
  // The steps are counted in frames: the first must bring the mark, the second must already have
  // the bar above 0. A delay put in front of the verdict would fail here even if it were very
  // short.
  drv.advanceFrames(1);
  EXPECT_NE(mark("CM_Right.png"), nullptr);
  drv.advanceFrames(1);
  // Bars are counted from 0 and this is the second scene of its level, so its own bar is number 1.
  EXPECT_GT(bars().at(1), 0.0f);
  expectAt(heroSkeleton(), 153, 350);
  EXPECT_TRUE(playsSince("Ch_Walk.mp3", tap).empty());
}

TEST_F(Bigstone_13_View, TheBigStoneScrollsByAndTheHeroRisesFromTheFarHole) {
  start("Bigstone_13_View");
  until(scenetest::toolTimeOf("Bigstone_13_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 9.0);
  // At y -500 the hero is parked far below the picture while the scenery is exchanged. He stays at
  // x 229, where he will come up again, so the rise needs no sideways move.
  expectAt(heroSkeleton(), 229, -500);
  EXPECT_FALSE(drv.findByPicture("Bigstone_13_UpBG.png")->isVisible());
  until(tap + 10.7);
  // Both holes use one picture and can be told apart just by their order in the list, which the
  // two position checks below rely on. They end 600 apart, at x -227 and x 373.
  std::vector<eng::Node*> holes = pictures("Bigstone_13sand.png");
  ASSERT_EQ(holes.size(), 2u);
  expectAt(holes[0], -227, 379);
  expectAt(holes[1], 373, 379);
  expectAt(drv.findByPicture("Bigstone_13_Stone.png"), 30, 468);
  expectAt(drv.findByPicture("Snake_BG.png"), 552, 512);
  expectAt(drv.findByPicture("Bigstone_13_UpBG2.png"), 384, 512);
  EXPECT_TRUE(drv.findByPicture("Bigstone_13_UpBG.png")->isVisible());
  EXPECT_EQ(mark("CM_Right.png"), nullptr);
  // This moment lies inside the rise: y must be strictly between the parking place at -500 and the
  // ground at 352, with x still exactly 229. A hero who jumped straight to the ground would fail.
  until(tap + 12.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->position().x, 229);
  EXPECT_GT(heroSkeleton()->position().y, -500);
  EXPECT_LT(heroSkeleton()->position().y, 352);
  until(tap + 13.1);
  // The height is held to 0.05 but x to 3, which leaves room for a small sideways shift by this
  // time.
  EXPECT_NEAR(heroSkeleton()->position().y, 352, 0.05f);
  EXPECT_NEAR(heroSkeleton()->position().x, 229, 3.0f);
}

TEST_F(Key_Door_16_View, TheHammersSlowMotionStaysToTheEnd) {
  start("Key_Door_16_View");
  until(scenetest::toolTimeOf("Key_Door_16_View") + 0.5);
  const double tap = tapTool(1);
  until(tap + 2.9);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1);
  // The change to half speed is caught between 2.9 s and 3.1 s after the tap. The last reading,
  // more than 8 s later, shows that nothing sets the speed back to 1 in between.
  until(tap + 3.1);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.5f);
  until(tap + 11.4);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.5f);
}

TEST_F(Mouse_18_View, EightMiceACatAndTheSceneChangeOneFrameAfterTheVerdict) {
  start("Mouse_18_View");
  EXPECT_EQ(skeletons("Mouse").size(), 8u);
  EXPECT_EQ(skeletons("Cat_1").size(), 1u);
  until(scenetest::toolTimeOf("Mouse_18_View") + 0.5);
  // Mice are picked by their place in the list, which starts with the main mouse at 0, so 6 and 7
  // are the two runners. Creating them in another order at set-up would make these lines follow
  // the wrong mice.
  eng::SkeletonNode* m6 = skeletons("Mouse").at(6);
  eng::SkeletonNode* m7 = skeletons("Mouse").at(7);
  const double tap = tapTool(1);
  until(tap + 13.3);
  const eng::Vec2 p6 = m6->position(), p7 = m7->position();
  // The value -1 means no mark seen yet. The loop goes frame by frame so that verdictAt is the
  // very frame in which the mark appears, and it gives up 14 s after the tap so that a missing
  // verdict fails instead of hanging.
  double verdictAt = -1;
  while (now() < tap + 14 && verdictAt < 0) {
    drv.advanceFrames(1);
    if (mark("CM_Right.png")) verdictAt = now();
  }
  ASSERT_GT(verdictAt, 0);
  EXPECT_NEAR(verdictAt - tap, 13.5, kFrameSlack);
  // In the verdict's own frame no screen change may be recorded yet; it comes with the next frame.
  // The time is compared to 1e-9 and not to the usual slack, because a slack of about a frame
  // would hide a change that came too early or too late.
  EXPECT_TRUE(nextScreen().first.empty());
  drv.advanceFrames(1);
  EXPECT_EQ(nextScreen().first, "TreeSand_19_View crossfade 0.500");
  EXPECT_NEAR(nextScreen().second, verdictAt + eng::kFrame, 1e-9);
  // The two runners are still about on the way out.
  EXPECT_NE(m6->position(), p6);
  EXPECT_NE(m7->position(), p7);
}

TEST_F(TreeSand_19_View, TheSandHeapsShrinkFiveTimesInSinglePrecision) {
  start("TreeSand_19_View");
  until(scenetest::toolTimeOf("TreeSand_19_View") + 0.5);
  eng::Node* front = drv.findByPicture("TS_19_Sand_Up.png");
  eng::Node* back = drv.findByPicture("TS_19_Sand_Back.png");
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  const double tap = tapTool(1);
  until(tap + 1.4);
  // The scale is compared bit for bit, so the steps must stay in float. Taking 0.2f from 1 gives
  // 0.800000012, then 0.600000024, 0.400000036 and 0.200000033, and the fifth step leaves
  // 2.98023224e-08 instead of 0. The same steps in double, or one multiplication by five, would
  // end on another number.
  EXPECT_EQ(front->scale(), 0.800000012f);
  EXPECT_EQ(back->scale(), 0.800000012f);
  until(tap + 6.3);
  EXPECT_EQ(front->scale(), 2.98023224e-08f);
  EXPECT_EQ(back->scale(), 2.98023224e-08f);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 0.6f);
  until(tap + 9.6);
  EXPECT_FLOAT_EQ(heroSkeleton()->timeScale(), 1);
}

TEST_F(GasSmoke_4_View, TheTowelShowsAtTheTap) {
  start("GasSmoke_4_View");
  until(scenetest::toolTimeOf("GasSmoke_4_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 0.5);
  // The helper returns the times at which the event was recorded, so looking half a second late
  // loses nothing: the recorded time itself is compared with the tap.
  std::vector<double> towel = skeletonAt("slot Towal 1 1 1 1");
  ASSERT_EQ(towel.size(), 1u);
  EXPECT_NEAR(towel[0], tap, kFrameSlack);
}

TEST_F(WaterDrop_9_View, TheMendedPipeStopsTheDropWhereItFalls) {
  start("WaterDrop_9_View");
  until(scenetest::toolTimeOf("WaterDrop_9_View") + 0.5);
  eng::Node* drop = drv.findByPicture("WaterDrop_Drope.png");
  ASSERT_NE(drop, nullptr);
  const double tap = tapTool(1);
  until(tap + 1.5);
  EXPECT_FALSE(drop->isVisible());
  // Being hidden is not enough: a drop with its fall still running would go on moving unseen, so
  // its actions must have ended too.
  EXPECT_FALSE(drop->isRunningActions());
}

TEST_F(Spider_14_View, TheSprayEmitsFromSetUpUnseenInsideTheHiddenCan) {
  start("Spider_14_View");
  until(1.0);
  std::vector<eng::Node*> found = pictures("sprayParticles.plist");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(static_cast<eng::ParticleSystem*>(found[0])->isActive());
  // The check takes in the nodes above the emitter as well as its own flag. The can around it is
  // what hides it, so the emitter can be active here and still not show.
  EXPECT_FALSE(found[0]->isVisibleInTree());
}

TEST_F(Key_Door_16_View, TheSparksFlyOnlyWhenTheHammerMeetsTheLock) {
  start("Key_Door_16_View");
  std::vector<eng::Node*> found = pictures("KD_16_Spark.plist");
  ASSERT_EQ(found.size(), 1u);
  auto* sparks = static_cast<eng::ParticleSystem*>(found[0]);
  until(scenetest::toolTimeOf("Key_Door_16_View") + 0.5);
  EXPECT_FALSE(sparks->isActive());
  const double tap = tapTool(1);
  // The start is pinned to 6 s after the tap by one look 0.1 s before and one 0.1 s after. If the
  // hammer's timing moves, both looks have to move with it.
  until(tap + 5.9);
  EXPECT_FALSE(sparks->isActive());
  until(tap + 6.1);
  EXPECT_TRUE(sparks->isActive());
}

TEST_F(MagicDoor_20_View, TheSparklesStartWithTheStick) {
  start("MagicDoor_20_View");
  std::vector<eng::Node*> found = pictures("MD_20_Particle_1.plist");
  ASSERT_EQ(found.size(), 1u);
  auto* sparkles = static_cast<eng::ParticleSystem*>(found[0]);
  until(scenetest::toolTimeOf("MagicDoor_20_View") + 0.5);
  EXPECT_FALSE(sparkles->isActive());
  tapTool(1);
  // No time is let pass between the tap and this look, so the sparkles have to start with the
  // tool's first step and not after a delay.
  EXPECT_TRUE(sparkles->isActive());
}

TEST_F(Fire_21_View, TheLogsDarkenAsTheyBurnAndTheExtinguisherBringsBackTheirColour) {
  start("Fire_21_View");
  std::vector<eng::Node*> logs;
  for (const char* log : {"Fire_21_Wood_1.png", "Fire_21_Wood_2.png", "Fire_21_Wood_3.png"}) {
    std::vector<eng::Node*> found = pictures(log);
    ASSERT_EQ(found.size(), 1u) << log;
    // The three nodes are kept for the whole test, so the darkened logs and the restored ones are
    // the same nodes. Pictures swapped in for them would not pass.
    logs.push_back(found[0]);
  }
  std::vector<eng::Node*> smoke = pictures("Fire_21_Smoke.plist");
  ASSERT_EQ(smoke.size(), 1u);
  until(1.7);
  EXPECT_FALSE(static_cast<eng::ParticleSystem*>(smoke[0])->isActive());
  until(2.9);
  EXPECT_TRUE(static_cast<eng::ParticleSystem*>(smoke[0])->isActive());
  for (eng::Node* l : logs) EXPECT_EQ(l->color(), eng::Color3(70, 70, 70)) << l->pictureName();
  until(scenetest::toolTimeOf("Fire_21_View") + 0.5);
  const double tap = tapTool(1);
  EXPECT_FALSE(static_cast<eng::ParticleSystem*>(smoke[0])->isActive());
  until(tap + 3.1);
  // White is the neutral tint: at 255 in each channel the log shows its picture's own colours,
  // while the 70 checked earlier darkens it to about a quarter.
  for (eng::Node* l : logs) EXPECT_EQ(l->color(), eng::Color3(255, 255, 255)) << l->pictureName();
}

TEST_F(Earthquake_22_View, TheHelmetShowsAtTheTap) {
  start("Earthquake_22_View");
  until(scenetest::toolTimeOf("Earthquake_22_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 0.5);
  std::vector<double> helmet = skeletonAt("slot Helmet 1 1 1 1");
  ASSERT_EQ(helmet.size(), 1u);
  EXPECT_NEAR(helmet[0], tap, kFrameSlack);
}

TEST_F(Earthquake_22_View, TheWrongToolShowsNoHelmet) {
  start("Earthquake_22_View");
  until(scenetest::toolTimeOf("Earthquake_22_View") + 0.5);
  const double tap = tapTool(1);
  until(tap + 9.6);
  EXPECT_TRUE(skeletonAt("slot Helmet 1 1 1 1").empty());
}

TEST_F(TreeRoot_24_View, TheSwordStopsEveryRootWhereItSwings) {
  start("TreeRoot_24_View");
  std::vector<eng::Node*> roots = pictures("TR_24_Root.png");
  ASSERT_EQ(roots.size(), 5u);
  until(scenetest::toolTimeOf("TreeRoot_24_View") + 0.5);
  tapTool(1);
  std::vector<float> at;
  // The angles are taken right after the tap, wherever each root happens to be in its swing. They
  // are compared with themselves 0.4 s later, so the test needs no fixed angle.
  for (eng::Node* r : roots) at.push_back(r->rotation());
  until(now() + 0.4);
  for (size_t k = 0; k < roots.size(); ++k) EXPECT_FLOAT_EQ(roots[k]->rotation(), at[k]) << "root " << k + 1;
}

TEST_F(Mouse_18_View, TheEatersComeOneAfterAnotherAndTwoOfThemTurn) {
  start("Mouse_18_View");
  std::vector<eng::SkeletonNode*> mice = skeletons("Mouse");
  ASSERT_EQ(mice.size(), 8u);  // the main mouse, then mice 1 to 7
  until(scenetest::toolTimeOf("Mouse_18_View") + 0.5);
  const double tap = tapTool(2);
  const eng::Vec2 places[5] = {{484, 358}, {447, 339}, {440, 403}, {367, 388}, {371, 355}};
  const float turns[5] = {0, 25, -25, 0, 0};
  // Mouse k takes its place k + 2 seconds after the tap, and it is looked at 0.1 s before and
  // after. Mouse 2, for example, must not be at (447, 339) at 3.9 s and must be there at 4.1 s,
  // turned by 25. The list's entry 0 is the main mouse, so k indexes the mice directly but the
  // tables with k - 1.
  for (int k = 1; k <= 5; ++k) {
    until(tap + k + 1.9);
    EXPECT_NE(mice[k]->position(), places[k - 1]) << "mouse " << k << " came early";
    until(tap + k + 2.1);
    expectAt(mice[k], places[k - 1].x, places[k - 1].y);
    EXPECT_FLOAT_EQ(mice[k]->rotation(), turns[k - 1]) << "mouse " << k;
  }
}

TEST_F(UpLight_Lamp_10_View, TheLampSwingsOnEitherRoadToTheEnd) {
  for (int tag = 1; tag <= 2; ++tag) {
    start("UpLight_Lamp_10_View");
    until(scenetest::toolTimeOf("UpLight_Lamp_10_View") + 0.5);
    eng::Node* lamp = drv.findByPicture("UpLight_Lamp_Lamp_1.png");
    ASSERT_NE(lamp, nullptr);
    const double tap = tapTool(tag);
    until(tap + 3.5);
    const float was = lamp->rotation();
    until(tap + 3.9);
    EXPECT_NE(lamp->rotation(), was) << "tool " << tag;
    // The scene is taken down by hand so that the second road starts from a fresh one. The test
    // framework calls TearDown again after the body, so the fixture's TearDown has to stand being
    // called more than once.
    TearDown();
  }
}

TEST_F(TreeRoot_24_View, TheBatLeavesTheRootsSwinging) {
  start("TreeRoot_24_View");
  std::vector<eng::Node*> roots = pictures("TR_24_Root.png");
  ASSERT_EQ(roots.size(), 5u);
  const float hung[5] = {738, 743, 751, 751, 753};
  until(scenetest::toolTimeOf("TreeRoot_24_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 5.2);
  for (size_t k = 0; k < roots.size(); ++k) {
    EXPECT_TRUE(roots[k]->isRunningActions()) << "root " << k + 1;
    // Each root must still hang at its own height, to 0.01, while its action goes on. The swing is
    // therefore a turn in place, and a root pulled down by the bat would be noticed.
    EXPECT_NEAR(roots[k]->position().y, hung[k], 0.01) << "root " << k + 1;
  }
}

TEST_F(TNTDynamic_6_View, TheDarknessCoversEverythingButTheTools) {
  start("TNTDynamic_6_View");
  until(3.0);
  eng::Node* dark = drv.findByPicture("CM_Black_Screen.png");
  ASSERT_NE(dark, nullptr);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  const int d = drawIndex(dark);
  EXPECT_LT(drawIndex(heroSkeleton()), d);
  EXPECT_LT(drawIndex(bubble), d);
  EXPECT_LT(drawIndex(drv.findByPicture("TNTDynamic_dynamite.png")), d);
  until(scenetest::toolTimeOf("TNTDynamic_6_View") + 0.1);
  // The black picture's index is read anew here instead of using d from the 3 s mark, so both
  // numbers of the comparison come from the same moment.
  EXPECT_GT(drawIndex(tool(1)), drawIndex(dark));
  EXPECT_GT(drawIndex(tool(2)), drawIndex(dark));
}

// Level 40's first two scenes drop the logs with their holder from the roof
// to (365, 372), with a burst of smoke, at 1.3 s.
struct TunnelLogDrops : TunnelSpecial, ::testing::WithParamInterface<const char*> {};

TEST_P(TunnelLogDrops, TheLogsDropWithTheSmokeBurst) {
  start(GetParam());
  eng::Node* log = drv.findByPicture("Fire_21_Wood_1.png");
  ASSERT_NE(log, nullptr);
  // The drop moves the node that holds the logs. A log's own position is relative to that holder
  // and would not show the fall, so the holder is followed.
  eng::Node* holder = log->parent();
  ASSERT_NE(holder, nullptr);
  std::vector<eng::Node*> burst = pictures("Fire_21_Smoke_Blast.plist");
  ASSERT_EQ(burst.size(), 1u);
  until(1.25);
  expectAt(holder, 240, 772);
  EXPECT_FALSE(static_cast<eng::ParticleSystem*>(burst[0])->isActive());
  until(1.4);
  EXPECT_TRUE(static_cast<eng::ParticleSystem*>(burst[0])->isActive());
  until(2.0);
  expectAt(holder, 365, 372);
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelLogDrops, ::testing::Values("Fire_21_View", "Earthquake_22_View"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// Mouse 6 walks off the bottom edge and back in 10 s, turning at each end;
// mouse 7 goes its round of 13.5 s. Moves in a row drift by a frame each.
TEST_F(Mouse_18_View, TheTwoRunnersKeepTheirRounds) {
  start("Mouse_18_View");
  std::vector<eng::SkeletonNode*> mice = skeletons("Mouse");
  ASSERT_EQ(mice.size(), 8u);
  eng::Node* m6 = mice[6];
  eng::Node* m7 = mice[7];
  until(2.0);
  // From (170, 94) at 2 s to (350, 94) at 4 s the mouse covers 180 in 2 s along the bottom. The
  // allowed error is wider at later looks, from 3 to 5 to 8, because each further move in the row
  // adds its frame of drift.
  EXPECT_NEAR(m7->position().x, 170, 3);
  EXPECT_NEAR(m7->position().y, 94, 3);
  until(4.0);
  EXPECT_NEAR(m7->position().x, 350, 5);
  EXPECT_NEAR(m7->position().y, 94, 5);
  EXPECT_NEAR(m7->rotation(), 0, 1e-4);
  until(5.0);
  EXPECT_NEAR(m6->position().x, 560, 3);
  EXPECT_NEAR(m6->position().y, -50, 3);
  EXPECT_FLOAT_EQ(m7->rotation(), -90);
  until(5.2);
  // The sign of the horizontal scale gives the direction: 0.75 after the turn at the bottom, -0.75
  // after the one at the top. Both are read 0.2 s after the 5 s and 10 s marks, so that the drift
  // cannot put the look before the turn.
  EXPECT_FLOAT_EQ(m6->scaleX(), 0.75f);
  until(10.0);
  EXPECT_NEAR(m6->position().x, 645, 3);
  EXPECT_NEAR(m6->position().y, 246, 3);
  until(10.2);
  EXPECT_FLOAT_EQ(m6->scaleX(), -0.75f);
  until(13.25);
  EXPECT_NEAR(m7->position().x, 70, 8);
  EXPECT_NEAR(m7->position().y, 246, 8);
  until(14.0);
  // One round takes 13.5 s, so at 14 s the mouse is already about half a second into its second
  // round. The angle of 60 therefore shows that the round repeats.
  EXPECT_FLOAT_EQ(m7->rotation(), 60);
}

// When a scene's emitters run: each is looked at just before and just after
// the step that starts or stops it.
struct EmitterRow {
  const char* name;
  const char* cls;
  int tag;  // 0: in the opening, times from the scene's start; else from the tap
  const char* file;
  double on;             // started here (< 0: running already)
  double off;            // stopped here (< 0: not within the row)
  bool grouped = false;  // its particles move with their emitter
};
void PrintTo(const EmitterRow& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

const EmitterRow kEmitters[] = {
    {"Water", "Kichad_2_View", 1, "Water_Particle.plist", 0.7, 2.7},
    {"Sparks", "Fire_21_View", 0, "Fire_21_Wood_Spark_1.plist", 1.6, -1},
    {"Smoke", "Fire_21_View", 0, "Fire_21_Smoke.plist", 1.8, -1},
    {"Fire", "Fire_21_View", 0, "Fiew_21_Wood_2.plist", 1.8, -1},
    {"BucketSmoke", "Fire_21_View", 2, "Fire_21_Smoke.plist", -1, 0.05},
    {"Spray", "Fire_21_View", 1, "Fire_21_Ex_Particle.plist", 0.05, -1, true},
    {"JugWater", "TreeCut_17_View", 2, "TC_17_Jug_Particle.plist", 0.05, -1, true},
    {"JugWater", "TreeSand_19_View", 2, "TC_17_Jug_Particle.plist", 0.05, -1, true},
};

struct TunnelEmitters : TunnelSpecial, ::testing::WithParamInterface<EmitterRow> {
  // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
  // reported here as a plain failure and null is returned. Callers must check for null before they
  // use the result.
  eng::ParticleSystem* emitter(const std::string& file) const {
    std::vector<eng::Node*> found = pictures(file);
    EXPECT_EQ(found.size(), 1u) << file;
    return found.size() == 1 ? static_cast<eng::ParticleSystem*>(found[0]) : nullptr;
  }
};

TEST_P(TunnelEmitters, EmitFromTheirStepToTheirStop) {
  const EmitterRow& r = GetParam();
  start(r.cls);
  double origin = 0;
  if (r.tag) {
    until(scenetest::toolTimeOf(r.cls) + 0.5);
    if (r.on < 0) {
      eng::ParticleSystem* e = emitter(r.file);
      ASSERT_NE(e, nullptr);
      EXPECT_TRUE(e->isActive()) << "before the tap";
    }
    origin = tapTool(r.tag);
  }
  if (r.on >= 0) {
    // Rows that start at 0.05 s skip the look beforehand: it would fall on the tap itself, where
    // the emitter may already be running.
    if (r.on > 0.1) {
      until(origin + r.on - 0.05);
      eng::ParticleSystem* e = emitter(r.file);
      ASSERT_NE(e, nullptr);
      EXPECT_FALSE(e->isActive()) << "before " << r.on;
    }
    until(origin + r.on + 0.05);
    eng::ParticleSystem* e = emitter(r.file);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isActive()) << "after " << r.on;
    // This is checked just for rows with a start of their own; for a row that was running already,
    // the grouped flag is not looked at.
    EXPECT_EQ(e->positionType() == eng::ParticleSystem::PositionType::Grouped, r.grouped);
  }
  if (r.off >= 0) {
    until(origin + r.off + 0.05);
    eng::ParticleSystem* e = emitter(r.file);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->isActive()) << "after " << r.off;
  }
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelEmitters, ::testing::ValuesIn(kEmitters),
                         [](const ::testing::TestParamInfo<EmitterRow>& i) {
                           // Both parts are needed, since test names must be unique within the
                           // suite: JugWater stands in two rows and Fire_21_View in several.
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

// The last scenes of levels 39 and 40 hand over before their verdict, which
// comes 0.2 s into the fade and starts filling their bar there.
struct FadeVerdict {
  const char* cls;
  double princeGo;  // from the tap
};
void PrintTo(const FadeVerdict& r, std::ostream* os) { *os << r.cls; }

struct TunnelFadeVerdicts : TunnelSpecial, ::testing::WithParamInterface<FadeVerdict> {};

TEST_P(TunnelFadeVerdicts, TheVerdictComesInsideTheFade) {
  const FadeVerdict& r = GetParam();
  start(r.cls);
  until(scenetest::toolTimeOf(r.cls) + 0.5);
  const double tap = tapTool(1);
  until(tap + r.princeGo + 0.1);
  auto [screen, at] = nextScreen();
  ASSERT_EQ(screen, "Level_Complete_View crossfade 0.500");
  EXPECT_NEAR(at - tap, r.princeGo, kFrameSlack);
  // Once the fade begins, the new screen is the running scene and the old one is still alive as
  // the outgoing scene. The verdict belongs to the old one, so its nodes have to be searched for
  // there.
  eng::Scene* leaving = eng::Director::get().outgoingScene();
  ASSERT_NE(leaving, nullptr);
  EXPECT_EQ(mark("CM_Right.png"), nullptr);
  // This look must come after the verdict and before the fade's end. For MagicDoor_20_View the
  // change is at 12.85 s, the verdict at 13.05 s, this look at 13.10 s and the end of the fade at
  // 13.35 s.
  until(at + 0.25);
  ASSERT_EQ(eng::Director::get().outgoingScene(), leaving);
  eng::Node* m = drv.findByPicture("CM_Right.png", leaving);
  ASSERT_NE(m, nullptr);
  EXPECT_GT(m->scaleX(), 0);
  std::vector<float> bars;
  // The bars are collected by hand because they must be those of the leaving scene. The cast in
  // the filter gives null for other nodes, which drops them, so the static cast in the loop's body
  // meets progress timers alone.
  for (eng::Node* n : drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, leaving))
    bars.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
  ASSERT_EQ(bars.size(), 4u);
  // Both scenes are the fourth of their level, so bar 2 is full from the scene before and bar 3 is
  // their own. A value strictly between 0 and 100 shows the filling under way, not yet finished.
  EXPECT_FLOAT_EQ(bars[2], 100);
  EXPECT_GT(bars[3], 0);
  EXPECT_LT(bars[3], 100);
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelFadeVerdicts,
                         ::testing::Values(FadeVerdict{"MagicDoor_20_View", 12.85},
                                           FadeVerdict{"TreeRoot_24_View", 9.33}),
                         [](const ::testing::TestParamInfo<FadeVerdict>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
}  // namespace tunneltest
