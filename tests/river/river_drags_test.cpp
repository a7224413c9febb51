// The drags: a finger moved over two scenes moves a sprite that stays
// unseen; the fire's right tool then shows it where it was dragged.
#include <gtest/gtest.h>

#include <vector>

#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_2_1 = RiverSpecial;
using River_5_3 = RiverSpecial;

TEST_F(River_5_3, ADragMovesTheHiddenFireThatTheRightToolShowsThere) {
  start("River_5_3");
  // Well before the tools come at 11.6 s, so the drag cannot land on a usable tool.
  until(5.0);
  drv.touchBegan(100, 700);
  drv.touchMoved(150, 650);
  drv.touchEnded(150, 650);
  drv.advanceFrames(1);
  std::vector<eng::Node*> fires = framesOf("River_5_3_Fire_");
  ASSERT_EQ(fires.size(), 1u);
  eng::Node* fire = fires[0];
  const eng::Vec2 dragged = fire->position();
  // The fire goes to the finger's last point in scene space, not by the finger's travel of (50,
  // -50).
  EXPECT_EQ(dragged, scene()->convertToNodeSpace(eng::Vec2(150, 650)));
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  until(scenetest::toolTimeOf("River_5_3") + 0.3);
  const double tap = tapTool(2);
  until(tap + 1.1);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  EXPECT_EQ(fire->position(), dragged);
  // By now the fire has sunk 200 from where it was dragged, not from a fixed place, and is hidden
  // again.
  until(tap + 7.05);
  EXPECT_NEAR(fire->position().y, dragged.y - 200, 0.01);
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
}

TEST_F(River_2_1, ADragMovesTheUnseenWireSpark) {
  start("River_2_1");
  until(3.0);
  drv.touchBegan(200, 600);
  drv.touchMoved(260, 640);
  // No release follows: the spark must already be at the finger while the touch is still down.
  drv.advanceFrames(1);
  std::vector<eng::Node*> sparks = framesOf("River_2_1_WireSaprk_");
  ASSERT_EQ(sparks.size(), 1u);
  eng::Node* spark = sparks[0];
  EXPECT_EQ(spark->position(), scene()->convertToNodeSpace(eng::Vec2(260, 640)));
  EXPECT_FLOAT_EQ(spark->scaleX(), 0);
}

}  // namespace
