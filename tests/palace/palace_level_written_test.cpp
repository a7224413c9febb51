// The one palace scene that writes its level though it is not its level's
// first: a stale level left by another chain is put right before the panel
// reads it.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "engine/director.h"
#include "tests/palace/palace_special.h"

namespace {

using Palace_10_3 = palacetest::PalaceSpecial;

TEST_F(Palace_10_3, TheDrinkSceneWritesItsLevelBeforeThePanelReadsIt) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  vtr::isTotalSubLevel = 4;
  vtr::_whichSubPalace = 3;
  vtr::_CurrentStoryLevel = 29;  // stale
  vtr::SceneFactory f = vtr::findScene("Palace_10_3");
  ASSERT_TRUE(eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5));
  EXPECT_EQ(vtr::_CurrentStoryLevel, 30);
  EXPECT_EQ(vtr::_whichStoryPart, 3);
  EXPECT_EQ(vtr::isTotalSubLevel, 4);
  EXPECT_EQ(vtr::_whichSubPalace, 3);
}

}  // namespace
