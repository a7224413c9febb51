// Leaving a river scene while its outcome plays: the back key against a
// change of screen of the scene's own, and loops started during the fade.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/common/level_harness.h"
#include "tests/river/river_special.h"

namespace {

struct RiverLeaving : scenetest::SceneFixture {};

// River_4_3's right tool: verdict at 8.0 s, its change of screen at 8.3 s.
// A back key at 7.9 s starts the panel's 1.0 s fade first; the scene's own
// change falls due inside that fade and makes none.
TEST_F(RiverLeaving, AChangeOfScreenDueDuringThePanelsFadeMakesNoSecond) {
  start("River_4_3");
  until(scenetest::toolTimeOf("River_4_3") + 0.4);
  const double tap = tapTool(2);
  until(tap + 7.9);
  drv.backKey();
  until(tap + 12);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
}

// The same path restarts the rafting loop at 5.3 s; leaving at 5.0 s, the
// loop starts during the fade and still ends with the scene.
TEST_F(RiverLeaving, ALoopStartedDuringTheFadeEndsWithTheScene) {
  start("River_4_3");
  until(scenetest::toolTimeOf("River_4_3") + 0.4);
  const double tap = tapTool(2);
  until(tap + 5.0);
  drv.backKey();
  until(tap + 5.5);
  EXPECT_EQ(playsSince("Common_Rafting.mp3", tap).size(), 1u);
  until(tap + 7.0);
  EXPECT_FALSE(playingFile("Common_Rafting.mp3"));
  EXPECT_FALSE(playingFile("Common_River_SFX.mp3"));
}

// An input-lock scene's success fade takes no back key.
TEST_F(RiverLeaving, TheBackKeyDuringTheSuccessFadeDoesNothing) {
  start("River_2_1");
  until(scenetest::toolTimeOf("River_2_1") + 0.5);
  const double tap = tapTool(2);
  until(tap + 7.9);
  drv.backKey();
  until(tap + 10);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "River_2_2 crossfade 0.500");
}

}  // namespace
