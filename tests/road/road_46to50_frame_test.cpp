// The frame's three locks in levels 46 to 50, one row per scene: the tools
// cannot be hit before they grow, a tap during the grow-in counts, the lock
// after it, a second tap, and the back key while the outcome plays.
#include <gtest/gtest.h>

#include <string>

#include "engine/input.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

enum class Lock { InputAndKeys, Input, Buttons };

struct Row {
  const char* cls;
  Lock lock;
  double grows;  // when the tools start to grow
  int first, second;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the road's members table and the scenes' timelines.
const Row kRows[] = {
    {"Road_6_2", Lock::InputAndKeys, 11.7, 1, 2}, {"Road_6_3", Lock::InputAndKeys, 15.9, 1, 2},
    {"Road_View_7_1", Lock::Buttons, 6.8, 1, 2},  {"Road_View_7_2", Lock::Buttons, 14.6, 2, 1},
    {"Road_View_7_3", Lock::Buttons, 15.8, 2, 1}, {"Road_View_8_1", Lock::Buttons, 11.1, 2, 1},
    {"Road_View_8_2", Lock::Buttons, 14.4, 1, 2}, {"Road_View_8_3", Lock::Buttons, 14.4, 2, 1},
    {"Road_View_8_4", Lock::Buttons, 10.2, 2, 1}, {"Road_9_1", Lock::Input, 14.8, 1, 2},
    {"Road_9_2", Lock::Input, 9.2, 2, 1},         {"Road_9_3", Lock::Input, 13.0, 2, 1},
    {"Road_9_4", Lock::Input, 9.2, 1, 2},         {"Road_10_1", Lock::Input, 6.2, 1, 2},
    {"Road_10_2", Lock::Input, 11.9, 1, 2},       {"Road_10_3", Lock::Input, 9.1, 2, 1},
    {"Road_10_4", Lock::Buttons, 9.1, 1, 2},
};

struct Road46to50Frame : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(Road46to50Frame, ToolsGrowTakeOneTapAndLockAsTheFamilySays) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.grows - 0.1);
  // Enabled from birth, but at scale 0 nothing reaches them.
  EXPECT_TRUE(tool(r.first)->isEnabled());
  tapTool(r.first);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());

  until(r.grows + 0.15);
  EXPECT_LT(tool(r.first)->scaleX(), 1.0f) << "still growing";
  tapTool(r.first);
  ASSERT_EQ(playsOf("button_press.mp3").size(), 1u) << "a tap during the grow-in counts";
  switch (r.lock) {
    case Lock::InputAndKeys:
      EXPECT_FALSE(eng::Input::get().isEnabled());
      EXPECT_FALSE(scene()->isKeyboardEnabled());
      break;
    case Lock::Input:
      EXPECT_FALSE(eng::Input::get().isEnabled());
      break;
    case Lock::Buttons:
      EXPECT_TRUE(eng::Input::get().isEnabled());
      for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
      break;
  }

  drv.advance(0.3);
  if (nextScreen().first.empty()) {
    tapTool(r.second);
    EXPECT_EQ(playsOf("button_press.mp3").size(), 1u) << "a second tap ran";
  }
  drv.backKey();
  drv.advance(0.2);
  if (r.lock == Lock::Buttons)
    EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000") << "the panel's back key stays live";
  else
    EXPECT_NE(nextScreen().first, "Level_Screen crossfade 1.000") << "nothing answers after the lock";
}

INSTANTIATE_TEST_SUITE_P(Road, Road46to50Frame, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
