// The tools of levels 46 to 50, one row per scene: their pictures and
// places, the gated third tool's locked picture, and all of them ready once
// grown. The frame's facts of every road scene are the frame rows'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

struct Row {
  const char* cls;
  double grows;  // when the tools start to grow
  const char* icons;
  std::vector<eng::Vec2> at;
  const char* locked;  // tool 3's picture while it is gated; null: no gate
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

const std::vector<eng::Vec2> kTwo{{301, 185}, {467, 183}};
const std::vector<eng::Vec2> kThree{{224, 186}, {391, 186}, {553, 186}};

// Typed from the road's members table and the scenes' cards and timelines.
const Row kRows[] = {
    {"Road_6_2", 11.7, "Road_6_2_Icon_%d.png", kTwo, nullptr},
    {"Road_6_3", 15.9, "Road_6_3_Icon_%d.png", kThree, nullptr},
    {"Road_View_7_1", 6.8, "RV_7_1_Icon_%d.png", kTwo, nullptr},
    {"Road_View_7_2", 14.6, "RV_7_2_Icon_%d.png", kTwo, nullptr},
    {"Road_View_7_3", 15.8, "RV_7_3_Icon_%d.png", kThree, "Road_3_3_Icon_3.png"},
    {"Road_View_8_1", 11.1, "RV_8_1_Icon_%d.png", kThree, "Road_3_3_Icon_3.png"},
    {"Road_View_8_2", 14.4, "RV_8_2_Icon_%d.png", kTwo, nullptr},
    {"Road_View_8_3", 14.4, "RV_8_3_Icon_%d.png", kTwo, nullptr},
    {"Road_View_8_4", 10.2, "RV_8_4_Icon_%d.png", kThree, "RV_3_2_Icon_3.png"},
    {"Road_9_1", 14.8, "Road_9_1_Icon_%d.png", kTwo, nullptr},
    {"Road_9_2", 9.2, "Road_9_2_Icon_%d.png", kTwo, nullptr},
    {"Road_9_3", 13.0, "Road_9_3_Icon_%d.png", kTwo, nullptr},
    {"Road_9_4", 9.2, "Road_9_4_Icon_%d.png", kTwo, nullptr},
    {"Road_10_1", 6.2, "Road_10_1_Icon_%d.png", kTwo, nullptr},
    {"Road_10_2", 11.9, "Road_10_2_Icon_%d.png", kTwo, nullptr},
    {"Road_10_3", 9.1, "Road_10_3_Icon_%d.png", kTwo, nullptr},
    {"Road_10_4", 9.1, "Road_10_4_Icon_%d.png", kTwo, nullptr},
};

struct Road46to50Tools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(Road46to50Tools, ToolsStandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  ASSERT_EQ(scene()->toolButtons().size(), r.at.size());
  for (size_t i = 0; i < r.at.size(); ++i) {
    const int tag = static_cast<int>(i + 1);
    char picture[40];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(tool(tag)->pictureName(), tag == 3 && r.locked ? r.locked : picture) << tag;
    EXPECT_EQ(tool(tag)->position(), r.at[i]) << tag;
  }
  EXPECT_EQ(scene()->tapsFor(3), r.locked ? 2 : 1);
  until(r.grows + 0.3);
  EXPECT_TRUE(scene()->toolsReady());
}

INSTANTIATE_TEST_SUITE_P(Road, Road46to50Tools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
