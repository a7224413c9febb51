// What the market table adds to the scene frame (whose facts the frame rows
// check), row by row: where the two tools stand and what they show, how they
// and the verdict mark grow in, where the right tool leads and how fast, and
// that a tag of no tool runs nothing.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/input.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

struct Row {
  const char* cls;
  const char* next;
  double fade;
  int right;
  double buttons;
  float y2;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the market table.
const Row kRows[] = {
    {"MarketView_1_Bull", "Level_Complete_View", 0.5, 2, 7.7, 185},
    {"MarketView_2_Han", "Level_Complete_View", 0.5, 1, 10.3, 183},
    {"MarketView_3_Pig", "MarketView_4_drunkman", 1.0, 1, 7.7, 183},
    {"MarketView_4_drunkman", "Level_Complete_View", 0.5, 2, 6.8, 183},
    {"MarketView_5_castle_window", "MarketView_6_soldier_security", 0.5, 1, 7.7, 183},
    {"MarketView_6_soldier_security", "Level_Complete_View", 0.5, 2, 5.8, 183},
    {"MarketView_7_theif", "MarketView_8_Goat", 0.5, 1, 7.5, 185},
    {"MarketView_8_Goat", "Level_Complete_View", 0.5, 2, 10.3, 183},
    {"MarketView_9_GrandMother", "MarketView_10_Fruit_Shop", 0.5, 2, 16.1, 185},
    {"MarketView_10_Fruit_Shop", "Level_Complete_View", 0.5, 2, 10.6, 183},
    {"MarketView_11_Rain", "MarketView_12_Homeless", 0.5, 2, 5.0, 183},
    {"MarketView_12_Homeless", "MarketView_13_Tornedo", 0.5, 1, 10.3, 183},
    {"MarketView_13_Tornedo", "Level_Complete_View", 0.5, 2, 12.6, 183},
    {"MarketView_14_Donkey", "MarketView_15_Chirag", 0.5, 1, 6.0, 183},
    {"MarketView_15_Chirag", "MarketView_16_Food_Shop", 0.5, 2, 10.6, 183},
    {"MarketView_16_Food_Shop", "Level_Complete_View", 0.5, 1, 8.0, 183},
    {"MarketView_17_Rabbit", "MarketView_18_Sculptor", 0.5, 1, 6.3, 183},
    {"MarketView_18_Sculptor", "MarketView_19_Garbage", 1.0, 1, 10.6, 183},
    {"MarketView_19_Garbage", "MarketView_20_Fire", 0.5, 2, 10.1, 183},
    {"MarketView_20_Fire", "Level_Complete_View", 0.5, 2, 7.7, 183},
    {"MarketView_21_Cat", "MarketView_22_Sleeping_Dog", 0.5, 2, 11.6, 183},
    {"MarketView_22_Sleeping_Dog", "MarketView_23_FireCraker", 0.5, 2, 11.6, 185},
    {"MarketView_23_FireCraker", "MarketView_24_Witch", 0.5, 2, 7.7, 183},
    {"MarketView_24_Witch", "Level_Complete_View", 0.5, 2, 10.3, 183},
};

struct MarketTable : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void startRow() { start(GetParam().cls); }
  // Waits for the first change of screen after the tap, at most `limit` s;
  // the scene that leaves is still on the way out then.
  std::pair<std::string, double> awaitNextScreen(double limit = 40) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += eng::kFrame) drv.advanceFrames(1);
    return nextScreen();
  }
};

TEST_P(MarketTable, ToolsStandInTheirPlacesWithTheirPictures) {
  startRow();
  const Row& r = GetParam();
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, r.y2));
  int n = 0;
  std::sscanf(r.cls, "MarketView_%d", &n);
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "MV_Thumb_%d_%d.png", n, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture);
  }
}

// (frames after the grow starts, scale), typed from the two grows: the tools
// ease out at rate 0.15 (t to the power 1 / 0.15) over 0.2 s, the verdict
// mark backs out (overshoot 1.70158) over 0.2 s.
const std::pair<int, float> kToolGrow[] = {{6, 0.00984f}, {9, 0.14692f}, {11, 0.55986f}, {12, 1}, {20, 1}};
const std::pair<int, float> kMarkGrow[] = {{3, 0.81741f}, {6, 1.08770f}, {9, 1.06414f}, {12, 1}, {20, 1}};

TEST_P(MarketTable, ToolsAndVerdictGrowInAtTheirEase) {
  startRow();
  const Row& r = GetParam();
  until(r.buttons - 0.05);
  for (int i = 0; i < 30 && playsOf("Button_Scale.mp3").empty(); ++i) drv.advanceFrames(1);
  ASSERT_FALSE(playsOf("Button_Scale.mp3").empty());
  int done = 0;
  for (auto [frames, scale] : kToolGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    EXPECT_NEAR(tool(1)->scaleX(), scale, 1e-3) << frames;
    EXPECT_NEAR(tool(2)->scaleY(), scale, 1e-3) << frames;
  }
  tapTool(r.right);
  eng::Node* mark = nullptr;
  for (int i = 0; i < 1500 && !(mark = drv.findByPicture("CM_Right.png")); ++i) drv.advanceFrames(1);
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->scaleX(), 0);
  done = 0;
  for (auto [frames, scale] : kMarkGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    EXPECT_NEAR(mark->scaleX(), scale, 1e-3) << frames;
    EXPECT_NEAR(mark->scaleY(), scale, 1e-3) << frames;
  }
}

TEST_P(MarketTable, TheLockComesBeforeTheDispatchOnTheTag) {
  startRow();
  until(GetParam().buttons + 0.3);
  // Only the two tool buttons reach the handler; any other tag locks and runs nothing.
  eng::Node* stranger = eng::Node::create();
  stranger->setTag(3);
  scene()->MainButtonClick(stranger, eng::TouchType::Ended);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  drv.advance(20);
  EXPECT_TRUE(nextScreen().first.empty());
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png"), nullptr);
}

TEST_P(MarketTable, TheRightToolLeadsToItsNextSceneThroughItsFade) {
  startRow();
  const Row& r = GetParam();
  until(r.buttons + 0.3);
  tapTool(r.right);
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, std::string(r.next) + " crossfade " + (r.fade == 1.0 ? "1.000" : "0.500"));
  drv.advance(1.2);
  expectNoLoopLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(Market, MarketTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
