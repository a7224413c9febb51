// The creatures' own ways: the rat's tumble about three axes, the bee loop
// that only the right verdict stops, the spider's walk that the release of a
// tool stops before anything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/record.h"
#include "tests/river/river_special.h"
#include "worlds/river/RiverScene.h"

namespace {

using rivertest::RiverSpecial;
using River_6_3 = RiverSpecial;
using River_8_4 = RiverSpecial;
using River_9_1 = RiverSpecial;

TEST_F(River_6_3, TheRatFlipsAndTumblesAboutThreeAxes) {
  start("River_6_3");
  until(scenetest::toolTimeOf("River_6_3") + 0.5);
  const double tap = tapTool(1);
  std::vector<eng::SkeletonNode*> rats = skeletons("Rat");
  ASSERT_EQ(rats.size(), 1u);
  eng::SkeletonNode* rat = rats[0];
  EXPECT_TRUE(rat->isVisible());
  until(tap + 1.1);
  // A negative x scale with y left at 1 mirrors the rat left to right without turning it upside
  // down.
  EXPECT_FLOAT_EQ(rat->scaleX(), -1);
  EXPECT_FLOAT_EQ(rat->scaleY(), 1);
  until(tap + 1.5);
  vtr::Turn3D turn = vtr::turnOf(rat);
  EXPECT_FLOAT_EQ(turn.x, -150);
  EXPECT_FLOAT_EQ(turn.y, -150);
  EXPECT_FLOAT_EQ(turn.z, 130);
  // The plain rotation has to agree with the z part of the 3D turn.
  EXPECT_FLOAT_EQ(rat->rotation(), 130);
}

TEST_F(River_8_4, TheBeeLoopStopsAtTheRightVerdictOnly) {
  start("River_8_4");
  until(scenetest::toolTimeOf("River_8_4") + 0.5);
  double tap = tapTool(2);
  // The checks at 6.9 s and 7.1 s bracket the stop, so the loop must end about 7 s after the tap.
  until(tap + 6.9);
  EXPECT_TRUE(playingFile("Fly_Bee.mp3"));
  until(tap + 7.1);
  EXPECT_FALSE(playingFile("Fly_Bee.mp3"));

  // The first tap left the tools disabled, so the wrong tool needs a fresh start of the scene.
  start("River_8_4");
  until(scenetest::toolTimeOf("River_8_4") + 0.5);
  tap = tapTool(1);
  until(tap + 6.2);
  EXPECT_NE(mark("CM_Wrong.png"), nullptr);
  EXPECT_TRUE(playingFile("Fly_Bee.mp3"));
}

TEST_F(River_9_1, TheSpidersWalkStopsOnTheToolsReleaseBeforeTheTapSound) {
  start("River_9_1");
  until(scenetest::toolTimeOf("River_9_1") + 0.6);
  EXPECT_TRUE(playingFile("Spider_Walk.mp3"));
  const eng::Vec2 p = drv.screenCentre(tool(2));
  drv.touchBegan(p.x, p.y);
  // Holding the tool for 0.2 s shows that the press alone does not stop the walk.
  drv.advance(0.2);
  EXPECT_TRUE(playingFile("Spider_Walk.mp3"));
  // Cleared between press and release, so the first Stop and the first tap sound found below come
  // from the release or the frame after it.
  drv.record().clear();
  drv.touchEnded(p.x, p.y);
  drv.advanceFrames(1);
  EXPECT_FALSE(playingFile("Spider_Walk.mp3"));
  const auto& events = drv.record().events();
  auto stop = std::find_if(events.begin(), events.end(),
                           [](const eng::RecEvent& e) { return e.kind == eng::RecKind::Stop; });
  auto tapSound = std::find_if(events.begin(), events.end(), [](const eng::RecEvent& e) {
    return e.kind == eng::RecKind::Play && e.detail.rfind("button_press.mp3", 0) == 0;
  });
  // A search that finds nothing returns end(), whose index is the highest; without these checks a
  // missing tap sound would pass the order test.
  ASSERT_NE(stop, events.end());
  ASSERT_NE(tapSound, events.end());
  EXPECT_LT(stop - events.begin(), tapSound - events.begin());
}

}  // namespace
