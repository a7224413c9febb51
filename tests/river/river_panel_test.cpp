// The HUD panel in the river: drawn under the pictures of one scene until
// its tools come, its bar filled before the next scene builds its own, and
// the bars a resume into a later scene shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/GUI_Panal.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_4_2 = RiverSpecial;
using River_4_3 = RiverSpecial;
using River_9_2 = RiverSpecial;

using scenetest::kDone;

TEST_F(River_4_2, ThePanelDrawsUnderThePicturesUntilTheToolsCome) {
  start("River_4_2");
  std::vector<eng::Node*> panels =
      drv.findAll([](eng::Node* n) { return dynamic_cast<vtr::GUI_Panal*>(n) != nullptr; }, scene());
  ASSERT_EQ(panels.size(), 1u);
  eng::Node* panel = panels[0];
  // Where in the draw order a node comes: later ones are drawn over earlier ones.
  auto drawnAt = [&](eng::Node* n) {
    std::vector<eng::Node*> drawn = scene()->drawList();
    return std::find(drawn.begin(), drawn.end(), n) - drawn.begin();
  };
  eng::Node* backdrop = picture("River_4_2_BG_1.png");
  eng::Node* front = picture("River_4_2_BG_5.png");
  eng::Node* raft = picture("River_4_2_Boat.png");
  ASSERT_NE(backdrop, nullptr);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(raft, nullptr);
  EXPECT_LT(drawnAt(panel), drawnAt(backdrop));
  until(scenetest::toolTimeOf("River_4_2") - 0.05);
  EXPECT_LT(drawnAt(panel), drawnAt(backdrop));
  // With the tools it comes over the pictures of z-order 0, under the raft.
  until(scenetest::toolTimeOf("River_4_2") + 0.05);
  EXPECT_GT(drawnAt(panel), drawnAt(front));
  EXPECT_LT(drawnAt(panel), drawnAt(raft));
}

TEST_F(River_9_2, TheVerdictComesBeforeTheNextPanelIsBuilt) {
  start("River_9_2");
  until(scenetest::toolTimeOf("River_9_2") + 0.4);
  const double tap = tapTool(2);
  until(tap + 10.1);
  ASSERT_EQ(nextScreen().first, "River_9_3 crossfade 0.500");
  EXPECT_EQ(vtr::_whichSubPalace, 4);
  until(tap + 11);
  EXPECT_EQ(barsOf("River_9_3"), (std::vector<float>{100, 100, 100, 0}));
}

TEST_F(River_4_3, AResumeIntoTheLastSceneKeepsTheEarlierBarsAndFillsItsOwn) {
  const double buttons = scenetest::toolTimeOf("River_4_3");
  failAndResumeForCoins("River_4_3", buttons + 0.5, 1, 8.0);
  until(0.5);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100, 0}));
  until(buttons + 0.5);
  const double tap = tapTool(2);
  until(tap + 8.6);
  auto changes = screens();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().first, kDone);
  EXPECT_EQ(vtr::_whichSubPalace, 4);
}

}  // namespace
