// The market's tool buttons, row by row of the market table: where the two
// tools stand and what they show, and how they and the verdict mark grow in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/common/level_harness.h"

namespace {

struct Row {
  const char* cls;
  int right;
  double buttons;
  float y2;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the market table.
const Row kRows[] = {
    {"MarketView_1_Bull", 2, 7.7, 185},
    {"MarketView_2_Han", 1, 10.3, 183},
    {"MarketView_3_Pig", 1, 7.7, 183},
    {"MarketView_4_drunkman", 2, 6.8, 183},
    {"MarketView_5_castle_window", 1, 7.7, 183},
    {"MarketView_6_soldier_security", 2, 5.8, 183},
    {"MarketView_7_theif", 1, 7.5, 185},
    {"MarketView_8_Goat", 2, 10.3, 183},
    {"MarketView_9_GrandMother", 2, 16.1, 185},
    {"MarketView_10_Fruit_Shop", 2, 10.6, 183},
    {"MarketView_11_Rain", 2, 5.0, 183},
    {"MarketView_12_Homeless", 1, 10.3, 183},
    {"MarketView_13_Tornedo", 2, 12.6, 183},
    {"MarketView_14_Donkey", 1, 6.0, 183},
    {"MarketView_15_Chirag", 2, 10.6, 183},
    {"MarketView_16_Food_Shop", 1, 8.0, 183},
    {"MarketView_17_Rabbit", 1, 6.3, 183},
    {"MarketView_18_Sculptor", 1, 10.6, 183},
    {"MarketView_19_Garbage", 2, 10.1, 183},
    {"MarketView_20_Fire", 2, 7.7, 183},
    {"MarketView_21_Cat", 2, 11.6, 183},
    {"MarketView_22_Sleeping_Dog", 2, 11.6, 185},
    {"MarketView_23_FireCraker", 2, 7.7, 183},
    {"MarketView_24_Witch", 2, 10.3, 183},
};

struct MarketTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void startRow() { start(GetParam().cls); }
};

TEST_P(MarketTools, StandInTheirPlacesWithTheirPictures) {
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

TEST_P(MarketTools, AndTheVerdictGrowInAtTheirEase) {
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

INSTANTIATE_TEST_SUITE_P(Market, MarketTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
