#include "app/screen_names.h"

#include <gtest/gtest.h>

#include "app/level_table.h"

namespace {

// Every name the game changes screen by is the name a screen registered.
TEST(ScreenNames, EachNamesARegisteredScreen) {
  const struct {
    const char* constant;
    const char* registered;
  } cases[] = {
      {vtr::kTitleScreen, "VTR_MainScreen"},
      {vtr::kLevelSelectScreen, "Level_Screen"},
      {vtr::kLevelCompleteScreen, "Level_Complete_View"},
      {vtr::kGameOverScreen, "GameOver"},
      {vtr::kStoryListScreen, "StoryLevelScreen"},
      {vtr::kDecorationScreen, "DecorationScreen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registered);
    EXPECT_STREQ(c.constant, c.registered);
    EXPECT_TRUE(vtr::findScreen(c.constant));
  }
}

}  // namespace
