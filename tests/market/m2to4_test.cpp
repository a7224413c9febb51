// The hen's picture-only bubbles, and level 3 from the pig through the
// drunk man.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;

struct Fixture : scenetest::SceneFixture {};

// ---------------------------------------------------------------- the hen's bubbles

using M2to4Hen = Fixture;

TEST_F(M2to4Hen, ThinksInTwoPicturesWithoutText) {
  start("MarketView_2_Han");
  // (scene time, the emoji shown then or null)
  const std::vector<std::pair<double, const char*>> moments = {
      {4.2, nullptr}, {5.0, "Emoji_7.png"}, {6.8, nullptr}, {8.0, "Emoji_13.png"}, {10.4, nullptr}};
  for (auto& [t, emoji] : moments) {
    until(t);
    for (const char* e : {"Emoji_7.png", "Emoji_13.png"}) {
      eng::Node* n = drv.findByPicture(e);
      bool shown = n && n->isVisibleInTree() && n->parent()->scaleX() > 0;
      EXPECT_EQ(shown, emoji && std::string(emoji) == e) << e << " at " << t;
    }
    eng::Node* bubble = drv.findByPicture("Common_Thinking_Popup.png");
    if (bubble) {
      EXPECT_TRUE(drv.findAll([](eng::Node* n) { return dynamic_cast<eng::Label*>(n); }, bubble).empty())
          << "a text in the bubble at " << t;
    }
  }
}

// ---------------------------------------------------------------- level 3

using M2to4Level3 = Fixture;

TEST_F(M2to4Level3, PigThenDrunkManFillBothBarsInOrder) {
  start("MarketView_3_Pig");
  EXPECT_EQ(bars(), (std::vector<float>{0, 0}));
  until(8.0);
  double tap = tapTool(1);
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
  until(6.75);
  EXPECT_FALSE(tool(2)->isEnabled());
  until(7.0);
  ASSERT_EQ(playsSince("Ch_Huh_Sfx.mp3", 0).size(), 1u);
  EXPECT_NEAR(playsSince("Ch_Huh_Sfx.mp3", 0)[0], 4.5, kFrameSlack);
  tap = tapTool(2);
  until(tap + 8.0);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100}));
  until(tap + 13.0);
  EXPECT_EQ(screens().back().first, "Level_Complete_View crossfade 0.500");
}

}  // namespace
