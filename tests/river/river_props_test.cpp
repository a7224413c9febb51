// Props that play on their own: the rope bridge's frames run back whole or
// snap again, the sawdust's emitter runs for its set time, and the garbage's
// dust rises only when the hero lands in it.
#include <gtest/gtest.h>

#include "engine/particle.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_8_2 = RiverSpecial;
using River_8_3 = RiverSpecial;
using River_5_1 = RiverSpecial;

// Follows props through their picture names and emitter states, at moments chosen just before and
// just after each change. The tests keep a pointer to the prop found at set-up, because a bridge's
// picture name changes while it animates and a later search by its first picture would miss it.
TEST_F(River_8_2, TheBridgeRunsBackWholeOnTheClockAndSnapsAgainOtherwise) {
  start("River_8_2");
  eng::Node* bridge = drv.findByPicture("River_82_Bridge_1.png");
  ASSERT_NE(bridge, nullptr);
  until(3.6);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_7.png");
  until(scenetest::toolTimeOf("River_8_2") + 0.4);
  double tap = tapTool(1);
  // Four frames of 0.15 s after a 0.5 s wait end at 1.10 s; the extra 0.05 s looks inside the next
  // frame, at 1.15 s, away from the change.
  until(tap + 0.5 + 0.15 * 4 + 0.05);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_5.png");
  until(tap + 2.5);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_2.png");

  // The other tool needs a fresh scene, and the bridge must be looked up again since the old
  // pointer belongs to the scene just replaced.
  start("River_8_2");
  bridge = drv.findByPicture("River_82_Bridge_1.png");
  ASSERT_NE(bridge, nullptr);
  until(scenetest::toolTimeOf("River_8_2") + 0.4);
  tap = tapTool(2);
  until(tap + 1.1);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_1.png");
  until(tap + 5);
  EXPECT_EQ(bridge->pictureName(), "River_82_Bridge_Single_Rope_7.png");
}

TEST_F(River_8_3, TheSawdustEmitsForSixAndAHalfSecondsFromTheSawsFirstCut) {
  start("River_8_3");
  auto dust = drv.findAll([](eng::Node* n) {
    auto* p = dynamic_cast<eng::ParticleSystem*>(n);
    return p && p->file() == "River_83_Cut_Wood_Particle.plist";
  });
  ASSERT_EQ(dust.size(), 1u);
  // The search kept nodes that passed the dynamic cast, so a static cast is enough here.
  auto* sawdust = static_cast<eng::ParticleSystem*>(dust[0]);
  EXPECT_FALSE(sawdust->isActive());
  until(scenetest::toolTimeOf("River_8_3") + 0.6);
  const double tap = tapTool(2);
  until(tap + 1.2);
  EXPECT_FALSE(sawdust->isActive());
  until(tap + 1.4);
  EXPECT_TRUE(sawdust->isActive());
  EXPECT_DOUBLE_EQ(sawdust->duration(), 6.5);
  // The looks at 1.2 and 1.4 s put the start near 1.3 s; adding 6.5 s gives 7.8 s, which 7.7 and
  // 7.9 s enclose.
  until(tap + 7.7);
  EXPECT_TRUE(sawdust->isActive());
  until(tap + 7.9);
  EXPECT_FALSE(sawdust->isActive());
}

TEST_F(River_5_1, TheDustRisesFromTheGarbageOnlyWhenTheHeroLandsInIt) {
  start("River_5_1");
  auto found = drv.findAll([](eng::Node* n) {
    auto* p = dynamic_cast<eng::ParticleSystem*>(n);
    return p && p->file() == "River_5_1_Dust_Particle.plist";
  });
  ASSERT_EQ(found.size(), 2u);
  for (eng::Node* n : found) EXPECT_FALSE(static_cast<eng::ParticleSystem*>(n)->isActive());
  until(scenetest::toolTimeOf("River_5_1") + 0.4);
  const double tap = tapTool(1);
  // Two emitters share the file, and both must switch on between 10.4 and 10.6 s after the tap.
  until(tap + 10.4);
  for (eng::Node* n : found) EXPECT_FALSE(static_cast<eng::ParticleSystem*>(n)->isActive());
  until(tap + 10.6);
  for (eng::Node* n : found) EXPECT_TRUE(static_cast<eng::ParticleSystem*>(n)->isActive());
}

}  // namespace
