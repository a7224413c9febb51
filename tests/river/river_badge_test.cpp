// The badge over River_4_1's third tool: gone from the picture on the
// scene's first frame, so a tap where it was drawn reaches the tool.
#include <gtest/gtest.h>

#include "engine/button.h"
#include "tests/river/river_special.h"

namespace {

using River_4_1 = rivertest::RiverSpecial;

TEST_F(River_4_1, TheBadgeIsNeverSeenAndATapWhereItWasUsesTheThirdTool) {
  start("River_4_1");
  eng::Node* badge = drv.findByPicture("RV_3_2_Icon_3.png");
  ASSERT_NE(badge, nullptr);
  drv.advanceFrames(1);
  EXPECT_FLOAT_EQ(badge->position().x, 100000000);
  EXPECT_FLOAT_EQ(badge->position().y, 100000000);
  until(scenetest::toolTimeOf("River_4_1") + 0.3);
  // Where the badge was made: over the third tool.
  drv.tap(567, 512 + (183 - 512) * 0.8f);
  drv.advanceFrames(1);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  // The tool took it: its lock disabled every tool (the badge's tap locks nothing).
  for (int tag = 1; tag <= 3; ++tag) EXPECT_FALSE(tool(tag)->isEnabled()) << "tool " << tag;
}

}  // namespace
