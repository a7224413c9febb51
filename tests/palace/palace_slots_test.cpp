// The items the heroine shows in her own skeleton's slots: the helmet or the
// sword before the guard, the sword against the marching soldier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using Palace_4_2_HeroSlots = palacetest::PalaceHeroSlots;
using Palace_6_1_HeroSlots = palacetest::PalaceHeroSlots;

// Plays the scene twice, one road each time. The second start has to bring the helmet back to
// alpha 0, so nothing shown on the first road carries over.
TEST_F(Palace_4_2_HeroSlots, TheHelmetShowsOnTheRightRoadAndTheSwordOnTheWrong) {
  start("Palace_4_2");
  ASSERT_TRUE(heroSkeleton()->data().hasSlot("Helmet"));
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
  EXPECT_FLOAT_EQ(alpha("Sword"), 0);
  until(scenetest::toolTimeOf("Palace_4_2") + 0.3);
  tapTool(1);
  // Read straight after the tap with no wait, so the item has to appear with the tap and not at a
  // later step of the path.
  EXPECT_FLOAT_EQ(alpha("Helmet"), 1);
  EXPECT_FLOAT_EQ(alpha("Sword"), 0);

  start("Palace_4_2");
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
  until(scenetest::toolTimeOf("Palace_4_2") + 0.3);
  tapTool(2);
  EXPECT_FLOAT_EQ(alpha("Sword"), 1);
  EXPECT_FLOAT_EQ(alpha("Helmet"), 0);
}

// Tool 1 is the wrong one here, as kRows gives 2 as right. The guard has to have reached (330,
// 294) by 2.05 seconds after the tap.
TEST_F(Palace_6_1_HeroSlots, TheGuardsMarchOnTheWrongRoadSoundsOnceAndTheSwordShowsAtTheTap) {
  start("Palace_6_1");
  ASSERT_TRUE(heroSkeleton()->data().hasSlot("Sword_2"));
  EXPECT_FLOAT_EQ(heroSkeleton()->slotColor("Sword_2").a, 0);
  until(scenetest::toolTimeOf("Palace_6_1") + 0.3);
  const double tap = tapTool(1);
  EXPECT_FLOAT_EQ(heroSkeleton()->slotColor("Sword_2").a, 1);
  // Calling back() on an empty list is undefined, so the test stops here if nothing is playing.
  ASSERT_FALSE(eng::Audio::get().playing().empty());
  EXPECT_EQ(eng::Audio::get().playing().back().file, "Ch_Walk.mp3");
  EXPECT_FALSE(eng::Audio::get().playing().back().loop);
  until(tap + 2.05);
  EXPECT_NEAR(skeletons("json_Shipai").at(0)->position().x, 330, 0.01);
  EXPECT_NEAR(skeletons("json_Shipai").at(0)->position().y, 294, 0.01);
}

}  // namespace
