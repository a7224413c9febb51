// The palace's sounds at the edges of its paths: the spray's stop that cuts
// the scared cry, the sparking cable's last step that comes in the fade and
// finds nothing to stop, the tenth screw turn in the game over's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using S1_Palace_3_2 = palacetest::PalaceSpecial;
using Palace_9_2 = palacetest::PalaceSpecial;
using Palace_9_3 = palacetest::PalaceSpecial;

TEST_F(S1_Palace_3_2, TheSprayStopsEverySoundAtTwoPointTwoTheScaredCryIncluded) {
  start("S1_Palace_3_2");
  until(5.8);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_TRUE(playingFile("snd_spray.mp3"));
  EXPECT_TRUE(shows("S1_Palace_3_2_Plant_3.png"));
  until(tap + 2.25);
  EXPECT_FALSE(playingFile("snd_spray.mp3"));
  EXPECT_FALSE(playingFile("Ch_Scare.mp3"));
}

TEST_F(Palace_9_2, TheSparkingCablesLastStepComesDuringTheFadeAndFindsNothingToStop) {
  start("Palace_9_2");
  until(7.9);
  const double tap = tapTool(2);
  until(tap + 11.25);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  const size_t stops = details(eng::RecKind::Stop, 0).size();
  until(tap + 11.6);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_EQ(details(eng::RecKind::Stop, 0).size(), stops);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  EXPECT_EQ(screens().size(), 1u);
}

TEST_F(Palace_9_3, TheTenthScrewTurnSoundsInTheGameOversFrameAndIsSilencedByIt) {
  start("Palace_9_3");
  until(7.9);
  const double tap = tapTool(2);
  until(tap + 4.2);
  std::vector<double> screws = playsSince("snd_Screw.mp3", tap);
  ASSERT_EQ(screws.size(), 10u);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "GameOver crossfade 0.500");
  EXPECT_NEAR(screws[9], changes[0].second - tap, 0.5 / 60);
  // The screw steps before the background in that frame.
  int lastScrew = -1, over = -1, i = 0;
  for (auto& e : drv.record().events()) {
    if (e.kind == eng::RecKind::Play && e.detail.rfind("snd_Screw.mp3", 0) == 0) lastScrew = i;
    if (e.kind == eng::RecKind::Scene && e.detail == "GameOver crossfade 0.500") over = i;
    ++i;
  }
  EXPECT_LT(lastScrew, over);
  EXPECT_FALSE(playingFile("snd_Screw.mp3"));
  EXPECT_FALSE(playingFile("snd_Shower.mp3"));
}

}  // namespace
