// When road tools come beyond the shared tables: the ant scene's entry
// sound a second before its buttons grow, the glass scene's hero set idle
// as its tools come, the stuck hero's cry grown out of his own skeleton.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_special.h"

namespace {

using roadtest::RoadSpecial;

using scenetest::kFrameSlack;


using Road_6_3 = RoadSpecial;
using Road_View_7_1 = RoadSpecial;
using Road_View_8_1 = RoadSpecial;

TEST_F(Road_6_3, SoundsItsButtonsASecondBeforeTheyGrow) {
  start("Road_6_3");
  // Its tools come as they grow, a second after their entry sound.
  const double tools = scenetest::toolTimeOf("Road_6_3");
  until(tools - 0.05);
  ASSERT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Button_Scale.mp3")[0], 14.9, kFrameSlack);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0) << tag;
  tapTool(2);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  until(tools + 0.25);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 1) << tag;
}

TEST_F(Road_View_7_1, GrowsTheStuckHerosCryOutOfHisOwnSkeleton) {
  start("Road_View_7_1");
  eng::SkeletonNode* s = heroSkeleton();
  ASSERT_NE(s, nullptr);
  eng::Node* bubble = s->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->pictureName(), "Common_Thinking_Popup.png");
  EXPECT_EQ(bubble->position(), eng::Vec2(600, 600));
  auto* text = dynamic_cast<eng::Label*>(bubble->getChildByTag(100));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->displayText(), "\t \t oh no! \n \t I'm Stuck,\n \t Please Get \n \t me out.");
  EXPECT_FLOAT_EQ(text->fontSize(), 15);
  until(4.45);
  EXPECT_FLOAT_EQ(bubble->scaleX(), 0);
  until(4.7);
  EXPECT_NEAR(s->getChildByTag(100)->scaleX(), 2.0f, 0.01f);
  until(6.9);
  EXPECT_EQ(s->getChildByTag(100), nullptr);
  EXPECT_NEAR(playsOf("Button_Scale.mp3").at(0), scenetest::toolTimeOf("Road_View_7_1"),
              kFrameSlack);
}

TEST_F(Road_View_8_1, SetsTheHeroIdleAsItsToolsCome) {
  start("Road_View_8_1");
  const double tools = scenetest::toolTimeOf("Road_View_8_1");
  until(tools + 0.1);
  std::vector<double> idle = skeletonAt("set 0 Idle_EB loop");
  ASSERT_FALSE(idle.empty());
  EXPECT_NEAR(idle.back(), tools, kFrameSlack);
  EXPECT_EQ(skeletonLines(heroSkeleton()->recordName() + " set 0 Idle_EB").size(), idle.size());
}

}  // namespace
