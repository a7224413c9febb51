// The palace's effects: the rope fire that grows from flat, the jets that
// emit from the start and are seen only with their tool, the oil that pours
// for its 1.2 s and grows the fire above, the fan that grows the fires at
// both sides, the king's sleep that stops when he wakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particle.h"
#include "tests/palace/palace_special.h"

namespace {

using S1_Palace_1 = palacetest::PalaceSpecial;
using S1_Palace_3_2 = palacetest::PalaceSpecial;
using Palace_7_2 = palacetest::PalaceSpecial;
using Palace_7_3 = palacetest::PalaceSpecial;

// Gives null both for a picture that was not found and for a node of another kind, so one null
// check in the test covers the two cases.
eng::ParticleSystem* emitter(eng::Node* n) { return dynamic_cast<eng::ParticleSystem*>(n); }

TEST_F(S1_Palace_1, TheLighterGrowsTheFlatRopeFireToItsFullHeight) {
  start("S1_Palace_1");
  eng::Node* fire = find("CM_Fire_1_Animation_1.png");
  ASSERT_NE(fire, nullptr);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  EXPECT_FLOAT_EQ(fire->scaleY(), 0);
  until(scenetest::toolTimeOf("S1_Palace_1") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.15);
  // The fire is flat at 0.15 s, partly grown at 0.3 s and full at 0.5 s, so a fire that jumped to
  // its full height late would fail at the middle check.
  EXPECT_FLOAT_EQ(fire->scaleY(), 0);
  until(tap + 0.3);
  EXPECT_GT(fire->scaleY(), 0);
  EXPECT_TRUE(fire->isVisible());
  until(tap + 0.5);
  EXPECT_FLOAT_EQ(fire->scaleY(), 1);
  until(tap + 3.3);
  EXPECT_FLOAT_EQ(fire->scaleY(), 1);
  EXPECT_EQ(fire->position(), eng::Vec2(312, 741));
}

TEST_F(S1_Palace_3_2, TheJetsEmitFromTheStartAndAreSeenOnlyWithTheirTool) {
  start("S1_Palace_3_2");
  eng::ParticleSystem* water = emitter(find("WaterBucket.plist"));
  eng::ParticleSystem* spray = emitter(find("sprayParticles.plist"));
  ASSERT_NE(water, nullptr);
  ASSERT_NE(spray, nullptr);
  until(5.8);
  // Emitting and being seen are separate: both jets are active while hidden, so a tap has to
  // reveal a jet that is already running. Here the water shows at 1.0 s and is gone by 2.4 s, and
  // the spray stays hidden.
  EXPECT_TRUE(water->isActive());
  EXPECT_TRUE(spray->isActive());
  EXPECT_FALSE(water->isVisibleInTree());
  EXPECT_FALSE(spray->isVisibleInTree());
  const double tap = tapTool(1);
  until(tap + 1.0);
  EXPECT_TRUE(water->isVisibleInTree());
  EXPECT_FALSE(spray->isVisibleInTree());
  until(tap + 2.4);
  EXPECT_FALSE(water->isVisibleInTree());
}

TEST_F(Palace_7_2, TheOilPoursForItsTimeAndGrowsTheRibbonAndTheSoldiersFireOnly) {
  start("Palace_7_2");
  eng::ParticleSystem* pouring = emitter(find("waterPouring4.plist"));
  eng::Node* ribbon = find("Palace_7_2_Ribbbin_Fire_1.png");
  // Both door fires carry the same picture, so the number picks between them; 1 is the right one
  // and 2 the left.
  eng::Node* right = find("Palace_7_2_Door_Fire_1.png", 1);
  eng::Node* left = find("Palace_7_2_Door_Fire_1.png", 2);
  eng::Node* soldiers = find("Palace_7_2_Shipai_Fire_1.png");
  ASSERT_NE(pouring, nullptr);
  ASSERT_NE(ribbon, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(soldiers, nullptr);
  until(scenetest::toolTimeOf("Palace_7_2") + 0.3);
  EXPECT_FALSE(pouring->isActive());
  const double tap = tapTool(2);
  until(tap + 0.3);
  EXPECT_TRUE(pouring->isActive());
  // Oil and fire are checked in turn. At 1.3 s it still pours and the ribbon is flat, at 1.5 s the
  // pouring has stopped, and by 1.7 s the ribbon and the soldier's fire are full.
  until(tap + 1.3);
  EXPECT_TRUE(pouring->isActive());
  EXPECT_FLOAT_EQ(ribbon->scaleX(), 0);
  until(tap + 1.5);
  EXPECT_FALSE(pouring->isActive());
  until(tap + 1.7);
  EXPECT_FLOAT_EQ(ribbon->scaleX(), 1);
  EXPECT_FLOAT_EQ(soldiers->scaleX(), 1);
  // Waiting until 6.0 s gives the door fires ample time to grow if the oil had started them by
  // mistake.
  until(tap + 6.0);
  EXPECT_FLOAT_EQ(right->scaleX(), 0);
  EXPECT_FLOAT_EQ(left->scaleX(), 0);
}

TEST_F(Palace_7_2, TheFanGrowsTheFiresAtBothSidesAndHidesWhileItStillSpins) {
  start("Palace_7_2");
  eng::Node* fan = find("Palace_7_2_UseTool_1.png");
  eng::Node* ribbon = find("Palace_7_2_Ribbbin_Fire_1.png");
  eng::Node* right = find("Palace_7_2_Door_Fire_1.png", 1);
  eng::Node* left = find("Palace_7_2_Door_Fire_1.png", 2);
  ASSERT_NE(fan, nullptr);
  ASSERT_NE(ribbon, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(left, nullptr);
  until(scenetest::toolTimeOf("Palace_7_2") + 0.3);
  const double tap = tapTool(1);
  // At 1.15 s the fan is visible and both fires are flat; by 1.5 s this is reversed. The places
  // are read after the growth, to show that the fires grew where they stand.
  until(tap + 1.15);
  EXPECT_TRUE(fan->isVisible());
  EXPECT_FLOAT_EQ(right->scaleX(), 0);
  EXPECT_FLOAT_EQ(left->scaleX(), 0);
  until(tap + 1.5);
  EXPECT_FALSE(fan->isVisible());
  EXPECT_FLOAT_EQ(right->scaleX(), 1);
  EXPECT_FLOAT_EQ(left->scaleX(), 1);
  EXPECT_EQ(right->position(), eng::Vec2(667, 498));
  EXPECT_EQ(left->position(), eng::Vec2(115, 448));
  // The counterpart of the oil test: the fan's road must leave the ribbon flat well after its own
  // fires are full.
  until(tap + 5.5);
  EXPECT_FLOAT_EQ(ribbon->scaleX(), 0);
}

TEST_F(Palace_7_3, TheKingsSleepStopsWhenTheHornWakesHimAndGoesOnPastThePillows) {
  start("Palace_7_3");
  eng::ParticleSystem* sleep = emitter(find("sleeping_node.plist"));
  ASSERT_NE(sleep, nullptr);
  until(scenetest::toolTimeOf("Palace_7_3") + 0.3);
  EXPECT_TRUE(sleep->isActive());
  double tap = tapTool(2);
  // The two checks lie 0.1 s apart around 4.0 s, so a shift of the waking by more than that fails.
  until(tap + 3.95);
  EXPECT_TRUE(sleep->isActive());
  until(tap + 4.05);
  EXPECT_FALSE(sleep->isActive());

  start("Palace_7_3");
  sleep = emitter(find("sleeping_node.plist"));
  ASSERT_NE(sleep, nullptr);
  until(scenetest::toolTimeOf("Palace_7_3") + 0.3);
  // Tool 1 must not wake him. The emitter is checked as late as 9.5 s, far past the 4 s at which
  // the horn stops it.
  tap = tapTool(1);
  until(tap + 9.5);
  EXPECT_TRUE(sleep->isActive());
}

}  // namespace
