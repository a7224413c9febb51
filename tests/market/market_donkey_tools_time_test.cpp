// When the market's tools come where a scene fixes their time itself: the
// donkey's tools at 6.0 s whatever bubble time the scene before it left.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "tests/market/market_special.h"
#include "worlds/market/MarketView_14_Donkey.h"

namespace {

using namespace markettest;

struct Leftover {
  float delayDuration;  // left by whatever ran before
};

struct ToolsAfterABubble : MarketSpecial, ::testing::WithParamInterface<Leftover> {};

// The level select starts the donkey with whatever bubble time the last
// scene left behind; the tools come at 6.0 s all the same.
TEST_P(ToolsAfterABubble, ComeAtSixSecondsWhateverTheLastBubbleLeft) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  vtr::Delay_Duration = GetParam().delayDuration;
  drv.record().clear();
  ASSERT_TRUE(eng::Director::get().replaceScene(vtr::findScene("MarketView_14_Donkey")(),
                                                eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  sceneStart = eng::Director::get().time();
  ASSERT_NE(vtr::Character_Market14, nullptr);
  const double tools = scenetest::toolTimeOf("MarketView_14_Donkey");
  until(tools - 0.05);
  // No bubble before the tools: the scene thinks in none of its own.
  EXPECT_EQ(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
  EXPECT_FALSE(tool(1)->isEnabled());
  EXPECT_FALSE(tool(2)->isEnabled());
  until(tools + 0.3);
  EXPECT_TRUE(tool(1)->isEnabled());
  EXPECT_TRUE(tool(2)->isEnabled());
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], 6.0, kSlack);
}

INSTANTIATE_TEST_SUITE_P(MarketView_14_Donkey, ToolsAfterABubble,
                         ::testing::Values(Leftover{0}, Leftover{2.0f}, Leftover{16.1f}),
                         [](const ::testing::TestParamInfo<Leftover>& i) {
                           return "After" + std::to_string(static_cast<int>(i.param.delayDuration * 10));
                         });

}  // namespace
