// The market's two-scene levels played through: the first scene's bar
// filled when the second comes, the second's at its verdict, the chain
// state the second finds, and the level's coins.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/store.h"
#include "tests/market/market_special.h"

namespace {

using namespace markettest;

// ---- level 3 ----

using MarketView_3_Pig = MarketSpecial;

// Follows one run of level 3 through both scenes. After followTo the scene clock has started
// again, so the waits of 0.95 and 1.05 are counted from the second scene's start, and a new tap
// time has to be taken for its tool.
TEST_F(MarketView_3_Pig, ThenTheDrunkManFillBothBarsInOrder) {
  start("MarketView_3_Pig");
  EXPECT_EQ(bars(), (std::vector<float>{0, 0}));
  until(scenetest::toolTimeOf("MarketView_3_Pig") + 0.3);
  double tap = tapTool(1);
  // The path ends 9.5 s after the tap, and the extra 0.05 s gives the change of screen a few
  // frames to be recorded before followTo looks for it.
  until(tap + 9.5 + 0.05);
  followTo("MarketView_4_drunkman crossfade 1.000");

  // The 1.0 s fade keeps every touch off until it ends.
  until(0.95);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  until(1.05);
  EXPECT_TRUE(eng::Input::get().isEnabled());
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_EQ(vtr::_CurrentStoryLevel, 3);
  EXPECT_EQ(vtr::isTotalSubLevel, 2);

  // Its own opening counts from the start of that fade.
  const double drunkTools = scenetest::toolTimeOf("MarketView_4_drunkman");
  until(drunkTools - 0.05);
  EXPECT_FALSE(tool(2)->isEnabled());
  until(drunkTools + 0.2);
  ASSERT_EQ(playsSince("Ch_Huh_Sfx.mp3", 0).size(), 1u);
  EXPECT_NEAR(playsSince("Ch_Huh_Sfx.mp3", 0)[0], 4.5, scenetest::kFrameSlack);
  tap = tapTool(2);
  // The bar is read half a second after the 7.5 s verdict of this path, and the last screen half a
  // second after its end at 12.5 s, so neither check falls on the frame of the change itself.
  until(tap + 8.0);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100}));
  until(tap + 13.0);
  EXPECT_EQ(screens().back().first, "Level_Complete_View crossfade 0.500");
}

// ---- levels 4 and 5 ----

struct LevelRow {
  int level;
  const char* first;
  int firstRight;
  double firstEnd;  // from the tap
  const char* second;
  int secondRight;
  double secondEnd;
};

const LevelRow kLevels[] = {
    {4, "MarketView_5_castle_window", 1, 8.62, "MarketView_6_soldier_security", 2, 3.1},
    {5, "MarketView_7_theif", 1, 14.0, "MarketView_8_Goat", 2, 10.6},
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << r.level; }

struct MarketLevel : MarketSpecial, ::testing::WithParamInterface<LevelRow> {};

TEST_P(MarketLevel, BothScenesFillTheirBarsInOrderAndTheLevelPays) {
  const LevelRow& r = GetParam();
  start(r.first);
  // Taken before the first tap, because the check at the end is on the gain of 50 and so holds
  // whatever balance the store starts with.
  const int coins = eng::Store::get().getInt("Coin");
  EXPECT_EQ(bars(), (std::vector<float>{0, 0}));
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  until(scenetest::toolTimeOf(r.first) + 0.3);
  double tap = tapTool(r.firstRight);
  until(tap + r.firstEnd + 0.05);
  followTo(std::string(r.second) + " crossfade 0.500");

  until(0.6);
  EXPECT_EQ(bars(), (std::vector<float>{100, 0}));
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::isTotalSubLevel, 2);
  until(scenetest::toolTimeOf(r.second) + 0.3);
  tap = tapTool(r.secondRight);
  // The second bar has to be full while the path is still running. For level 4 that is 3.1 - 0.1 =
  // 3.0 s after the tap, and the closing screen is looked for at 4.1 s.
  until(tap + r.secondEnd - 0.1);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100}));
  until(tap + r.secondEnd + 1.0);
  EXPECT_EQ(screens().back().first, "Level_Complete_View crossfade 0.500");
  EXPECT_EQ(eng::Store::get().getInt("Coin"), coins + 50);
}

INSTANTIATE_TEST_SUITE_P(Market, MarketLevel, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRow>& i) {
                           return std::string(i.param.first) + "_Level" + std::to_string(i.param.level);
                         });

}  // namespace
