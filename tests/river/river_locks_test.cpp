// When the tools of two river scenes take taps: the third tool under its
// badge, and tools enabled from set-up that only count once grown.
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/input.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_4_1 = RiverSpecial;
using River_8_1 = RiverSpecial;

TEST_F(River_4_1, TheBadgeIsNeverSeenAndLocksNothing) {
  start("River_4_1");
  // The scene's first frame takes the badge away and frees tool 3.
  drv.advanceFrames(1);
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_TRUE(tool(3)->isEnabled());
  EXPECT_FALSE(tool(1)->isEnabled());
  eng::Node* badge = drv.findByPicture("RV_3_2_Icon_3.png");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->tag(), 4);
  EXPECT_GT(badge->position().x, 100000);
  until(9.3);
  EXPECT_FLOAT_EQ(badge->scaleX(), 1);
  // Its tap only plays the tap sound.
  scene()->MainButtonClick(badge, eng::TouchType::Ended);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  drv.advance(10);
  EXPECT_TRUE(screens().empty());
  // A tool disables the badge with the tools.
  tapTool(3);
  EXPECT_FALSE(static_cast<eng::Button*>(badge)->isEnabled());
}

TEST_F(River_8_1, TheToolsAreEnabledFromSetUpButTakeNoTapBeforeTheyGrow) {
  start("River_8_1");
  for (int tag = 1; tag <= 3; ++tag) EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  until(5);
  drv.tap(224, 512 + (186 - 512) * 0.8f);
  drv.tap(391, 512 + (186 - 512) * 0.8f);
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  EXPECT_TRUE(eng::Input::get().isEnabled());
}

}  // namespace
