// The progress bars that draw the palace's props: the cement that fills the
// pit from its bottom edge, the water that fills the floor hole only when it
// is poured, and the trolley's rope that comes down with it, waits for the
// heroine and takes her down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/progress.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using Palace_4_1 = palacetest::PalaceSpecial;
using Palace_10_1 = palacetest::PalaceSpecial;
using Palace_10_4 = palacetest::PalaceSpecial;

// Tool 1 is tapped once and the bar is read before, halfway through and after the fill. At 0.55 s,
// 1.35 s and 2.15 s after the tap it must show 0, 50 and 100, so 1.35 s, midway between the outer
// checks, also pins an even pace.
TEST_F(Palace_4_1, TheCementFillsThePitFromItsBottomEdge) {
  start("Palace_4_1");
  auto* fill = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_4_1_Pit_Cement.png"));
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->type(), eng::ProgressTimer::Type::Bar);
  EXPECT_FLOAT_EQ(fill->percentage(), 0);
  until(scenetest::toolTimeOf("Palace_4_1") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.55);
  EXPECT_FLOAT_EQ(fill->percentage(), 0);
  until(tap + 1.35);
  EXPECT_NEAR(fill->percentage(), 50, 1.5);
  // The percentage alone does not give the direction. A bar growing from its middle would also be
  // half as high, but its minY would be a quarter of the box height instead of 0, and one growing
  // sideways would be half as wide.
  const eng::Rect half = fill->shownRect();
  const eng::Size box = fill->contentSize();
  EXPECT_FLOAT_EQ(half.minY(), 0);
  EXPECT_NEAR(half.size.height, box.height / 2, box.height * 0.02);
  EXPECT_FLOAT_EQ(half.size.width, box.width);
  until(tap + 2.15);
  EXPECT_FLOAT_EQ(fill->percentage(), 100);
  // The container is gone by 2.6 s.
  until(tap + 2.65);
  EXPECT_FALSE(shows("Palace_4_1_UseTool_1.png"));
  until(tap + 6.9);
  EXPECT_FLOAT_EQ(fill->percentage(), 100);
}

TEST_F(Palace_10_1, ThePouredWaterFillsTheHoleFromItsBottomEdgeAndTheLightLeavesItEmpty) {
  start("Palace_10_1");
  auto* water = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_10_1_Water.png"));
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->type(), eng::ProgressTimer::Type::Bar);
  EXPECT_TRUE(water->isVisible());
  EXPECT_FLOAT_EQ(water->percentage(), 0);
  until(scenetest::toolTimeOf("Palace_10_1") + 0.3);
  double tap = tapTool(2);
  until(tap + 0.55);
  EXPECT_FLOAT_EQ(water->percentage(), 0);
  until(tap + 1.35);
  EXPECT_NEAR(water->percentage(), 50, 1.5);
  const eng::Rect half = water->shownRect();
  const eng::Size box = water->contentSize();
  EXPECT_FLOAT_EQ(half.minY(), 0);
  EXPECT_NEAR(half.size.height, box.height / 2, box.height * 0.02);
  EXPECT_FLOAT_EQ(half.size.width, box.width);
  until(tap + 2.15);
  EXPECT_FLOAT_EQ(water->percentage(), 100);
  until(tap + 5.9);
  EXPECT_FLOAT_EQ(water->percentage(), 100);

  // The second run taps the other tool, which must leave the bar at 0 even 7 s later. The bar is
  // looked up again because the earlier pointer belongs to the first run's scene.
  start("Palace_10_1");
  water = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_10_1_Water.png"));
  ASSERT_NE(water, nullptr);
  until(scenetest::toolTimeOf("Palace_10_1") + 0.3);
  tap = tapTool(1);
  until(tap + 7.0);
  EXPECT_FLOAT_EQ(water->percentage(), 0);
}

TEST_F(Palace_10_4, TheTrolleyWaitsForTheHeroineAndTakesHerDownWithTheRope) {
  start("Palace_10_4");
  auto* rope = dynamic_cast<eng::ProgressTimer*>(drv.findByPicture("Palace_10_4_Rope_Front.png"));
  eng::Node* back = drv.findByPicture("Palace_10_4_Trollly_Back.png");
  eng::Node* front = drv.findByPicture("Palace_10_4_Trollly_Front.png");
  ASSERT_NE(rope, nullptr);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_FALSE(rope->isVisible());
  // The hidden rope already stands at 5 percent, not 0, so what appears later is a bar that has
  // been running down from a short stub.
  EXPECT_FLOAT_EQ(rope->percentage(), 5);
  until(scenetest::toolTimeOf("Palace_10_4") + 0.3);
  const double tap = tapTool(2);
  eng::SkeletonNode* heroine = heroSkeleton();
  until(tap + 2.15);
  EXPECT_TRUE(rope->isVisible());
  EXPECT_NEAR(front->position().y, 406, 0.5);
  EXPECT_NEAR(back->position().y, 406, 0.5);
  EXPECT_NEAR(rope->percentage(), 71.5, 0.2);
  // Same values as at 2.15 s: nearly two seconds pass without the trolley or the rope moving,
  // while the heroine gets to her place at (512, 162).
  until(tap + 4.05);
  // Paused where they were.
  EXPECT_NEAR(front->position().y, 406, 0.5);
  EXPECT_NEAR(back->position().y, 406, 0.5);
  EXPECT_NEAR(rope->percentage(), 71.5, 0.2);
  EXPECT_EQ(heroine->position(), eng::Vec2(512, 162));
  EXPECT_FLOAT_EQ(heroine->scaleX(), -0.45f);
  until(tap + 4.55);
  EXPECT_LT(front->position().y, 406);
  EXPECT_FLOAT_EQ(front->position().y, back->position().y);
  // One frame past 5.0 s lets the last step of the ride land. The trolley has gone from 406 to
  // 280, and the rope from 71.5 to 100 percent.
  until(tap + 5.0 + 1.0 / 60);
  EXPECT_NEAR(front->position().y, 280, 0.01);
  EXPECT_NEAR(back->position().y, 280, 0.01);
  EXPECT_NEAR(rope->position().y, 586, 0.01);
  EXPECT_NEAR(rope->percentage(), 100, 0.01);
  EXPECT_NEAR(heroine->position().y, 34, 0.01);
  // The reel sounds once for each leg. The second play at 4.1 s falls between the paused check at
  // 4.05 s and the moving check at 4.55 s.
  std::vector<double> reel = playsSince("Fishing_Reel.mp3", tap);
  ASSERT_EQ(reel.size(), 2u);
  EXPECT_NEAR(reel[1], 4.1, kFrameSlack);
}

}  // namespace
