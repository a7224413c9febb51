// Where each river scene's tools stand and what they show (by build variant
// and number of tools, the frame rows'), and the river's cloud band.
// The frame's facts of every river scene are the frame rows'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/platform.h"
#include "tests/common/level_harness.h"
#include "tests/river/river_frame_rows.h"

namespace {

struct Row {
  const char* cls;
  const char* pattern;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the river table.
const Row kRows[] = {
    {"River_1_1", "River_1_1_Icon_%d.png"},   {"River_1_2", "River_1_2_Icon_%d.png"},
    {"River_2_1", "River_2_1_Icon_%d.png"},   {"River_2_2", "River_2_2_Icon_%d.png"},
    {"River_3_1", "River_31_Icon_%d.png"},   {"River_3_2", "River_32_Icon_%d.png"},
    {"River_4_1", "River_41_Icon_%d.png"},   {"River_4_2", "River_4_2_Icon_%d.png"},
    {"River_4_3", "River_43_Icon_%d.png"},   {"River_5_1", "River_51_Icon_%d.png"},
    {"River_5_2", "River_5_2_Icon_%d.png"},   {"River_5_3", "River_5_3_Icon_%d.png"},
    {"River_6_1", "River_6_1_Icon_%d.png"},   {"River_6_3", "River_63_Icon_%d.png"},
    {"River_6_4", "River_6_4_Icon_%d.png"},   {"River_7_3", "River_7_3_Icon_%d.png"},
    {"River_8_1", "River_8_1_Icon_%d.png"},   {"River_8_2", "River_82_Icon_%d.png"},
    {"River_8_3", "River_83_Icon_%d.png"},   {"River_8_4", "River_84_Icon_%d.png"},
    {"River_9_1", "River_91_Icon_%d.png"},   {"River_9_2", "River_92_Icon_%d.png"},
    {"River_9_3", "River_9_3_Icon_%d.png"},   {"River_10_1", "River_10_1_Icon_%d.png"},
    {"River_10_2", "River_10_2_Icon_%d.png"}, {"River_10_3", "River_10_3_Icon_%d.png"},
    {"River_10_4", "River_10_4_Icon_%d.png"},
};

// Tool positions by build variant (an input-lock scene or a button-lock
// one, as its frame row says) and number of tools.
std::vector<eng::Vec2> positions(const scenetest::FrameRow& f) {
  const int tools = f.tools;
  if (f.lock == scenetest::Lock::Input)
    return tools == 3 ? std::vector<eng::Vec2>{{224, 186}, {391, 186}, {553, 186}}
                      : std::vector<eng::Vec2>{{301, 185}, {467, 183}};
  return tools == 3 ? std::vector<eng::Vec2>{{189, 183}, {378, 183}, {567, 183}}
                    : std::vector<eng::Vec2>{{264, 183}, {504, 183}};
}

struct RiverTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(RiverTools, StandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  const scenetest::FrameRow& f = scenetest::frameRowOf(rivertest::kFrameRows, r.cls);
  ASSERT_EQ(static_cast<int>(scene()->toolButtons().size()), f.tools);
  auto at = positions(f);
  for (int tag = 1; tag <= f.tools; ++tag) {
    char picture[48];
    std::snprintf(picture, sizeof picture, r.pattern, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture);
    EXPECT_EQ(tool(tag)->position(), at[tag - 1]) << "tool " << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(River, RiverTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- cloud band

struct CloudBand : scenetest::SceneFixture {};

// River_3_1's seven clouds: a height then a crossing time per cloud, from
// the shared generator; each waits 5 x k s once, then crosses by 1500 and
// jumps back, again and again.
TEST_F(CloudBand, DrawsHeightThenTimeCloudByCloudAndWaitsOnce) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  const uint32_t seed = 777;
  eng::seedRandom(seed);
  int height[7], crossing[7];
  for (int k = 0; k < 7; ++k) {
    height[k] = eng::randomInt(830, 1024);
    crossing[k] = eng::randomInt(10, 20);
  }
  eng::seedRandom(seed);
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_1")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  sceneStart = eng::Director::get().time();
  std::vector<eng::Node*> clouds =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "River_31_Cloud.png"; });
  ASSERT_EQ(clouds.size(), 7u);
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(clouds[k]->position(), eng::Vec2(-100, static_cast<float>(height[k]))) << "cloud " << k + 1;
  }
  // Cloud 1: waits 5 s, crosses in its time, then goes straight on crossing.
  eng::Node* c = clouds[0];
  until(4.9);
  EXPECT_FLOAT_EQ(c->position().x, -100);
  until(5 + crossing[0] / 2.0);
  EXPECT_NEAR(c->position().x, 650, 1500.0 / crossing[0] / 30);
  until(5 + crossing[0] + 1.0);
  EXPECT_NEAR(c->position().x, -100 + 1500.0 / crossing[0], 1500.0 / crossing[0] / 30);
}

}  // namespace

