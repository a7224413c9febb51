// The frame animations of the palace's props, frame by frame: the door and
// the blast that keep their last frames, the lever that plays once, the torch
// that lights, the plant that sways, the board that cracks, the guard who
// swings twice, the wall's cracks on their beat, the door that opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using S1_Palace_2 = palacetest::PalaceSpecial;
using S1_Palace_3 = palacetest::PalaceSpecial;
using S1_Palace_3_2 = palacetest::PalaceSpecial;
using Palace_4_1 = palacetest::PalaceSpecial;
using Palace_4_2 = palacetest::PalaceSpecial;
using Palace_5_2 = palacetest::PalaceSpecial;
using Palace_8_1 = palacetest::PalaceSpecial;

TEST_F(S1_Palace_2, TheDoorAndTheBlastKeepTheirLastFrames) {
  start("S1_Palace_2");
  until(scenetest::toolTimeOf("S1_Palace_2") + 0.3);
  const double tap = tapTool(1);
  until(tap + 2.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_3.png"));
  until(tap + 4.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_4.png"));
  // Three seconds after the fourth picture was first seen it must still be there. An animation
  // that restored its first frame would show DoorAni_1 again.
  until(tap + 7.5);
  EXPECT_TRUE(shows("S1_P2_DoorAni_4.png"));
  EXPECT_FALSE(shows("S1_P2_DoorAni_1.png"));
}

TEST_F(S1_Palace_3, TheLeverPlaysOnceAndTheHeroineDropsOutOfView) {
  start("S1_Palace_3");
  until(scenetest::toolTimeOf("S1_Palace_3") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.45);
  EXPECT_TRUE(shows("S1_P3_Puling_Use_4.png"));
  EXPECT_FALSE(shows("S1_P3_Puling_Use_Effect_On_Floor.png"));
  // The effect on the floor starts between 0.45 and 0.55 s, once the lever has reached its fourth
  // picture.
  until(tap + 0.55);
  EXPECT_TRUE(shows("S1_P3_Puling_Use_Effect_On_Floor.png"));
  until(tap + 2.6);
  EXPECT_NEAR(heroSkeleton()->position().x, 83, 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, -500, 0.01);
  // The lever still shows its fourth picture after she has dropped, so it neither loops nor
  // springs back.
  EXPECT_TRUE(shows("S1_P3_Puling_Use_4.png"));
}

TEST_F(S1_Palace_3, FireLightsTheTorchAtOneSecondAndTheUpperPictureGoesWithTheStick) {
  start("S1_Palace_3");
  until(scenetest::toolTimeOf("S1_Palace_3") + 0.3);
  const double tap = tapTool(2);
  until(tap + 0.95);
  EXPECT_FALSE(shows("S1_P3_Wall_Mashal_Fire_1.png"));
  until(tap + 1.05);
  EXPECT_TRUE(shows("S1_P3_Wall_Mashal_Fire_1.png"));
  until(tap + 2.95);
  EXPECT_TRUE(shows("S1_P3_UpBG.png"));
  // The upper picture is there at 2.95 s and gone at 3.05, which pins its removal to 3 s after the
  // tap.
  until(tap + 3.05);
  EXPECT_FALSE(shows("S1_P3_UpBG.png"));
}

TEST_F(S1_Palace_3_2, TheEvilPlantSwaysAndAResumeShowsItWholeWithTheFirstBarFull) {
  start("S1_Palace_3_2");
  until(0.5);
  eng::Node* plant = drv.findByPicture("S1_Palace_3_2_Plant_1.png");
  ASSERT_NE(plant, nullptr);
  // The anchor is the middle of the lower edge, so a change of scaleY moves the top of the plant
  // while its foot stays put.
  EXPECT_EQ(plant->anchorPoint(), eng::Vec2(0.5f, 0));
  EXPECT_NEAR(plant->scaleY(), 0.9f, 0.01);
  EXPECT_FALSE(shows("S1_Palace_3_2_Plant_2.png"));
  until(2.55);
  // The scared animation is set to run once and Sad_EB is added behind it as a loop, so she does
  // not freeze when the first one ends.
  EXPECT_FALSE(skeletonLines("set 0 scared once").empty());
  EXPECT_FALSE(skeletonLines("add 0 Sad_EB loop").empty());

  failAndResumeForCoins("S1_Palace_3_2", scenetest::toolTimeOf("S1_Palace_3_2") + 0.5, 2, 3);
  // A fatal assertion inside a helper returns only from that helper. This line ends the test when
  // the resume itself went wrong.
  ASSERT_FALSE(HasFailure());
  until(0.6);
  EXPECT_TRUE(shows("S1_Palace_3_2_Plant_1.png"));
  EXPECT_FALSE(shows("S1_Palace_3_2_Plant_3.png"));
  // The resume keeps the finished first part at 100 and leaves the second, this scene's, at 0.
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
}

TEST_F(Palace_4_1, TheBoardCracksAndSheFallsAfterTheMark) {
  start("Palace_4_1");
  until(scenetest::toolTimeOf("Palace_4_1") + 0.3);
  const double tap = tapTool(2);
  until(tap + 3.25);
  EXPECT_TRUE(shows("Palace_4_1_UseTool_2_3.png"));
  until(tap + 4.45);
  // Both bounds are strict: at 4.45 s she has left her height but not yet reached the bottom, so
  // she is caught in mid-fall.
  EXPECT_LT(heroSkeleton()->position().y, 310);
  EXPECT_GT(heroSkeleton()->position().y, -500);
}

TEST_F(Palace_4_2, TheGuardSwingsTwiceAndKeepsHisSecondFrame) {
  start("Palace_4_2");
  until(scenetest::toolTimeOf("Palace_4_2") + 0.3);
  const double tap = tapTool(2);
  until(tap + 1.45);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_1.png"));
  until(tap + 2.35);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_2.png"));
  // The second picture is still there 0.6 s later, so the swing ends on it and does not go back to
  // the first.
  until(tap + 2.95);
  EXPECT_TRUE(shows("Palace_4_2_Sepoy_2.png"));
  EXPECT_FALSE(shows("Palace_4_2_Sepoy_1.png"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
}

TEST_F(Palace_5_2, TheRightToolOpensTheDoorTheKeyLeavesItShut) {
  start("Palace_5_2");
  until(scenetest::toolTimeOf("Palace_5_2") + 0.3);
  double tap = tapTool(2);
  until(tap + 0.45);
  EXPECT_TRUE(shows("Palace_5_2_Door_2.png"));
  EXPECT_TRUE(shows("Palace_5_2_UseTool_2_1.png"));
  EXPECT_FALSE(shows("Palace_5_2_UseTool_2.png"));

  start("Palace_5_2");
  until(scenetest::toolTimeOf("Palace_5_2") + 0.3);
  // Scene time began again with the second start, so `tap` has to be taken anew; the old value
  // belongs to the first run.
  tap = tapTool(1);
  until(tap + 2.9);
  EXPECT_TRUE(shows("Palace_5_2_Door_1.png"));
  eng::Node* key = drv.findByPicture("Palace_5_2_UseTool_1.png");
  // The key is asserted first because its position is read next; it must have come to x = 528
  // while the door keeps its first picture.
  ASSERT_NE(key, nullptr);
  EXPECT_NEAR(key->position().x, 528, 0.01);
}

TEST_F(Palace_8_1, TheCracksKeepTheirBeatFromTheTapHoweverLateItComes) {
  start("Palace_8_1");
  // The tap is held back 4.4 s beyond the tools' time, so only cracks counted from the tap itself
  // can meet the windows below.
  until(scenetest::toolTimeOf("Palace_8_1") + 4.4);
  const double tap = tapTool(1);
  std::vector<eng::Node*> cracks;
  for (int k = 1; k <= 4; ++k) {
    cracks.push_back(drv.findByPicture("Palace_8_1_Crack_" + std::to_string(k) + ".png"));
    ASSERT_NE(cracks.back(), nullptr);
  }
  for (int k = 0; k < 4; ++k) {
    const double at = 6.8 + 0.6 * k;
    until(tap + at - 0.05);
    EXPECT_FALSE(cracks[k]->isVisible()) << "crack " << k + 1;
    until(tap + at + 0.05);
    EXPECT_TRUE(cracks[k]->isVisible()) << "crack " << k + 1;
  }
  eng::Node* wall = drv.findByPicture("Palace_8_1_Wall.png");
  ASSERT_NE(wall, nullptr);
  // The last crack is due at 8.6 s, so the wall is still whole 0.55 s after it and has vanished by
  // 9.45.
  until(tap + 9.15);
  EXPECT_EQ(wall->opacity(), 255);
  until(tap + 9.45);
  EXPECT_EQ(wall->opacity(), 0);
}

}  // namespace
