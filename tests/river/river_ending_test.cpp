// Level 20's last scene ends the river on the level list, without the
// level-complete screen and what it pays and opens.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/store.h"
#include "tests/river/river_special.h"
#include "tools/drivers/autoplay.h"

namespace {

using rivertest::RiverSpecial;
using River_10_4 = RiverSpecial;

TEST_F(River_10_4, EndsLevel20OnTheLevelListWithNoCoinsAndNothingUnlocked) {
  vtr::bootGame(drv);
  eng::Store::get().setInt("Open_Level", 20);
  eng::Store::get().setInt("StoryModeLevelDone", 5);
  vtr::current_level = 20;
  vtr::Autoplay play(drv);
  vtr::LevelOutcome out = play.playLevel(20);
  EXPECT_TRUE(out.asked) << out.line;
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
  EXPECT_EQ(eng::Store::get().getInt("Coin"), 500);
  EXPECT_EQ(eng::Store::get().getInt("Open_Level"), 20);
  EXPECT_EQ(eng::Store::get().getInt("StoryModeLevelDone"), 5);
  for (auto& d : drv.record().details(eng::RecKind::Scene))
    EXPECT_EQ(d.find("Level_Complete_View"), std::string::npos) << d;
}

}  // namespace
