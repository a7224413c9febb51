// The rides: the hero sits in a boat, on a raft or in a backdrop that moves
// it, and goes where its carrier goes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/record.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using scenetest::kFrameSlack;
using River_1_2 = RiverSpecial;
using River_2_2 = RiverSpecial;
using River_5_1 = RiverSpecial;

// Reads the hero's parent in the scene tree to tell what carries it, then checks the carrier's
// position at set times. The hero's own position is relative to that parent, so it moves across
// the screen without its own coordinates changing. Fans and rain are checked beside the rides,
// through picture names, opacity and recorded sound events.
TEST_F(River_1_2, TheHeroRidesTheFanBoatAndTheFanAirDropsWhenTheFanStops) {
  start("River_1_2");
  ASSERT_NE(hero(), nullptr);
  ASSERT_NE(hero()->parent(), nullptr);
  EXPECT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  EXPECT_EQ(hero()->position(), eng::Vec2(213, 68));
  until(2.1);
  EXPECT_NEAR(hero()->parent()->position().x, 316, 0.05);
  // The fan stops at 3.6 s and its air drops to scale 0.
  until(3.7);
  std::vector<eng::Node*> air = framesOf("River_1_1_FanAnimation_");
  ASSERT_EQ(air.size(), 1u);
  EXPECT_FLOAT_EQ(air[0]->scaleX(), 0);
}

TEST_F(River_2_2, TheHeroRidesTheRaftAndTheRainStopsEveryEffectBeforeTheRideOff) {
  start("River_2_2");
  ASSERT_EQ(hero()->parent()->pictureName(), "River_1_1_UseTool_2.png");
  until(scenetest::toolTimeOf("River_2_2") + 0.3);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_NE(picture("River_2_2_BG_4_1.png"), nullptr);
  EXPECT_NE(picture("River_2_2_BG_3_1.png"), nullptr);
  eng::Node* dark = picture("River_2_2_RainDark.png");
  ASSERT_NE(dark, nullptr);
  EXPECT_EQ(dark->opacity(), 255);
  until(tap + 5.1);
  EXPECT_LT(dark->opacity(), 10);
  // Every effect stopped at 4.5 s; the ride off plays nothing.
  bool stoppedAll = false;
  // Recorded times run on the engine's clock while the tap is in scene time, so both the scene's
  // start and the tap are taken off before comparing with 4.5 s.
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::StopAll && std::fabs(e.time - sceneStart - tap - 4.5) < kFrameSlack)
      stoppedAll = true;
  EXPECT_TRUE(stoppedAll);
  until(tap + 9.1);
  EXPECT_NEAR(hero()->parent()->position().x, 1500, 0.05);
}

TEST_F(River_5_1, TheHeroRidesInsideTheScrollingBackdropAndTheToolsStayPut) {
  start("River_5_1");
  eng::Node* backdrop = hero()->parent();
  ASSERT_NE(backdrop, scene());
  EXPECT_EQ(backdrop->parent(), scene());
  EXPECT_EQ(backdrop->position(), eng::Vec2(0, 60));
  EXPECT_EQ(tool(1)->parent(), scene());
  until(scenetest::toolTimeOf("River_5_1") + 0.4);
  // Noted before the tap, so the last line can show that the button, a child of the scene, did not
  // move with the backdrop.
  const eng::Vec2 button = tool(2)->position();
  const double tap = tapTool(2);
  EXPECT_EQ(hero()->localZOrder(), 1);
  until(tap + 10.1);
  EXPECT_NEAR(backdrop->position().x, -768, 0.05);
  EXPECT_NEAR(backdrop->position().y, 0, 0.05);
  EXPECT_EQ(tool(2)->position(), button);
}

TEST_F(River_5_1, TheBackdropScrollsAndSinksOnTheGarbageWayToo) {
  start("River_5_1");
  eng::Node* backdrop = hero()->parent();
  ASSERT_NE(backdrop, scene());
  until(scenetest::toolTimeOf("River_5_1") + 0.4);
  const double tap = tapTool(1);
  until(tap + 5.0);
  // Half way through the ten seconds the backdrop should be half way along: -375 of -750 across,
  // and 30 of the 60 it sinks. At 75 units a second, a tolerance of 3 allows about two frames at
  // 60 a second.
  EXPECT_NEAR(backdrop->position().x, -375, 3);
  EXPECT_NEAR(backdrop->position().y, 30, 3);
  until(tap + 10.1);
  EXPECT_NEAR(backdrop->position().x, -750, 0.05);
  EXPECT_NEAR(backdrop->position().y, 0, 0.05);
}

TEST_F(River_1_2, TheFanStaysStoppedOnTheWrongTool) {
  start("River_1_2");
  // The underscore after Fan keeps out the fan's air, whose pictures begin with
  // River_1_1_FanAnimation_.
  std::vector<eng::Node*> fans = framesOf("River_1_1_Fan_");
  ASSERT_EQ(fans.size(), 1u);
  eng::Node* fan = fans[0];
  // Turning before the breakdown: more than one picture in half a second.
  std::set<std::string> seen;
  for (int f = 0; f < 30; ++f) {
    drv.advanceFrames(1);
    seen.insert(fan->pictureName());
  }
  EXPECT_GT(seen.size(), 1u);
  until(scenetest::toolTimeOf("River_1_2") + 0.5);
  const double tap = tapTool(2);
  // The pictures seen while the fan was turning must go, or the count of one below could not hold.
  seen.clear();
  // Steps frame by frame so that even a picture shown for a single frame is caught.
  while (now() < tap + 3.9) {
    drv.advanceFrames(1);
    seen.insert(fan->pictureName());
  }
  EXPECT_EQ(seen.size(), 1u) << "the fan turned again";
}

}  // namespace
