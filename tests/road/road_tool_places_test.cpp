// The tools of every road scene, one row per scene: their pictures and
// places, and the gated third tool's locked picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

// Checks how each road scene sets out its tools right after it starts, before any time is played.
// A row gives the scene class, a picture pattern filled in with the tool's tag, and one position
// per tool, so the length of the position list is also the expected tool count. The single
// parameterised test starts the row's scene and compares every tool with it. A third tool with a
// locked picture must also need two taps instead of one.
struct Row {
  const char* cls;
  const char* icons;
  std::vector<eng::Vec2> at;
  const char* locked;  // tool 3's picture while it is gated; null: no gate
};

// Googletest finds this overload by the argument's type, so a failing row is reported by its scene
// class.
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Positions run in tag order: entry 0 belongs to tag 1. Rows share these lists, so changing one
// moves the expected tools of every scene that names it.
const std::vector<eng::Vec2> kTwo{{264, 183}, {504, 183}};
const std::vector<eng::Vec2> kTwoHigh{{301, 185}, {467, 183}};
const std::vector<eng::Vec2> kThree{{224, 186}, {391, 186}, {553, 186}};

// Typed from the road's members table and the scenes' cards.
const Row kRows[] = {
    {"Road_View_1", "RV_1_Icon_%d.png", kTwo, nullptr},
    {"Road_View_2_1", "RV_2_1_Icon_%d.png", kTwo, nullptr},
    {"Road_View_2_2", "RV_2_2_Icon_%d.png", kTwo, nullptr},
    {"Road_View_3_1", "RV_3_1_Icon_%d.png", kTwo, nullptr},
    {"Road_View_3_2", "RV_3_2_Icon_%d.png", {{189, 183}, {378, 183}, {567, 183}}, "Road_6_3_Icon_3.png"},
    {"Road_View_3_3", "Road_3_3_Icon_%d.png", kThree, "Road_3_3_Icon_3.png"},
    {"Road_View_4_1", "Road_4_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_4_3", "Road_4_3_Icon_%d.png", kThree, nullptr},
    {"Road_5_1", "Road_5_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_5_2", "Road_5_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_5_3", "Road_5_3_Icon_%d.png", kThree, nullptr},
    {"Road_6_1", "Road_6_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_6_2", "Road_6_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_6_3", "Road_6_3_Icon_%d.png", kThree, nullptr},
    {"Road_View_7_1", "RV_7_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_View_7_2", "RV_7_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_View_7_3", "RV_7_3_Icon_%d.png", kThree, "Road_3_3_Icon_3.png"},
    {"Road_View_8_1", "RV_8_1_Icon_%d.png", kThree, "Road_3_3_Icon_3.png"},
    {"Road_View_8_2", "RV_8_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_View_8_3", "RV_8_3_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_View_8_4", "RV_8_4_Icon_%d.png", kThree, "RV_3_2_Icon_3.png"},
    {"Road_9_1", "Road_9_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_9_2", "Road_9_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_9_3", "Road_9_3_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_9_4", "Road_9_4_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_10_1", "Road_10_1_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_10_2", "Road_10_2_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_10_3", "Road_10_3_Icon_%d.png", kTwoHigh, nullptr},
    {"Road_10_4", "Road_10_4_Icon_%d.png", kTwoHigh, nullptr},
};

struct RoadTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(RoadTools, StandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  ASSERT_EQ(scene()->toolButtons().size(), r.at.size());
  for (size_t i = 0; i < r.at.size(); ++i) {
    const int tag = static_cast<int>(i + 1);
    char picture[40];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    // Only tag 3 of a gated row departs from the pattern. For Road_View_3_2 tags 1 and 2 expect
    // RV_3_2_Icon_1.png and RV_3_2_Icon_2.png, but tag 3 expects Road_6_3_Icon_3.png.
    EXPECT_EQ(tool(tag)->pictureName(), tag == 3 && r.locked ? r.locked : picture) << tag;
    EXPECT_EQ(tool(tag)->position(), r.at[i]) << tag;
  }
  if (r.at.size() == 3) {
    // The locked picture doubles as the gate flag: a gated third tool takes two taps to be used, a
    // plain one takes one.
    EXPECT_EQ(scene()->tapsFor(3), r.locked ? 2 : 1);
  }
}

// The class name becomes the test's name, so it must be unique among the rows and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Road, RoadTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
