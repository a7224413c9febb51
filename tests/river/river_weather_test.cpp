// The rain that comes on its own, in the opening of level 17's first scene.
#include <gtest/gtest.h>

#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using scenetest::kFrameSlack;
using River_6_1 = RiverSpecial;

TEST_F(River_6_1, TheRainOfTheOpeningStartsAtThreeBeforeAnyTool) {
  start("River_6_1");
  eng::Node* dark = drv.findByPicture("River_2_2_RainDark.png");
  ASSERT_NE(dark, nullptr);
  until(2.95);
  EXPECT_EQ(dark->opacity(), 0);
  until(3.25);
  EXPECT_GT(dark->opacity(), 0);
  EXPECT_TRUE(playsOf("snd_rain.mp3").empty());
  until(3.6);
  auto rain = playsOf("snd_rain.mp3");
  ASSERT_EQ(rain.size(), 1u);
  EXPECT_NEAR(rain[0], 3.5, kFrameSlack);
  auto scare = playsOf("Ch_Scare.mp3");
  ASSERT_EQ(scare.size(), 1u);
  EXPECT_NEAR(scare[0], 3.5, kFrameSlack);
  EXPECT_FALSE(tool(1)->isEnabled());
}

}  // namespace
