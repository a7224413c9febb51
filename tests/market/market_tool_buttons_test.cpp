// The market's tool buttons, row by row of the market table: where the two
// tools stand and what they show. How they grow, and when, is the frame
// suite's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/common/level_harness.h"

namespace {

// Holds only what differs from scene to scene. Tool 1's place and tool 2's x are the same for
// every row, so they are written in the test itself.
struct Row {
  const char* cls;
  float y2;  // tool 2's height
};

// gtest finds this by argument-dependent lookup, so it has to stay in Row's namespace. It makes a
// failure name the scene instead of dumping the struct's bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the market table.
const Row kRows[] = {
    {"MarketView_1_Bull", 185},
    {"MarketView_2_Han", 183},
    {"MarketView_3_Pig", 183},
    {"MarketView_4_drunkman", 183},
    {"MarketView_5_castle_window", 183},
    {"MarketView_6_soldier_security", 183},
    {"MarketView_7_theif", 185},
    {"MarketView_8_Goat", 183},
    {"MarketView_9_GrandMother", 185},
    {"MarketView_10_Fruit_Shop", 183},
    {"MarketView_11_Rain", 183},
    {"MarketView_12_Homeless", 183},
    {"MarketView_13_Tornedo", 183},
    {"MarketView_14_Donkey", 183},
    {"MarketView_15_Chirag", 183},
    {"MarketView_16_Food_Shop", 183},
    {"MarketView_17_Rabbit", 183},
    {"MarketView_18_Sculptor", 183},
    {"MarketView_19_Garbage", 183},
    {"MarketView_20_Fire", 183},
    {"MarketView_21_Cat", 183},
    {"MarketView_22_Sleeping_Dog", 185},
    {"MarketView_23_FireCraker", 183},
    {"MarketView_24_Witch", 183},
};

struct MarketTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void startRow() { start(GetParam().cls); }
};

TEST_P(MarketTools, StandInTheirPlacesWithTheirPictures) {
  startRow();
  const Row& r = GetParam();
  // Fatal on purpose: with another count, the reads of tool 1 and tool 2 below would have nothing
  // sound to look at.
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, r.y2));
  int n = 0;
  // The scene number comes from the class name: "MarketView_7_theif" gives 7, so the pictures
  // expected are MV_Thumb_7_1.png and MV_Thumb_7_2.png.
  std::sscanf(r.cls, "MarketView_%d", &n);
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[32];
    std::snprintf(picture, sizeof picture, "MV_Thumb_%d_%d.png", n, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture);
  }
}

// The class name becomes part of the test's name, so it must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Market, MarketTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
