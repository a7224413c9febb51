// How a scene's pictures are laid at set-up beyond their place and scale:
// the corner they hang from, their turn, their see-through and their mirror.
#include <gtest/gtest.h>

#include <string>

#include "engine/sprite.h"
#include "tests/river/river_special.h"

namespace {

// Checks how single pictures lie right after a scene is set up, one test per table row. A row
// picks its node by scene, picture name and index, and gives the opacity, rotation, anchor and
// mirroring expected of it. The test starts the scene, finds the node and compares these before
// moving the clock any further, since a scene's own actions may change them later.
struct Laid {
  const char* cls;
  const char* name;  // what the node is to the player
  const char* picture;
  int index;  // among the scene's nodes of that picture, in tree order
  int opacity;
  float rotation;
  // Fractions of the picture's size: 0.5, 0.5 is its middle, while River_9_1's net is held at x 0
  // and 35 percent along y. Rotation and scaling turn about this point.
  float anchorX, anchorY;
  bool flippedX;
};

void PrintTo(const Laid& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// Typed from the scenes' node tables.
const Laid kLaid[] = {
    {"River_1_2", "Screwdriver", "River_1_2_UseTool_1_1.png", 0, 255, 40, 0.5f, 0.5f, false},
    {"River_2_2", "DarkSky", "River_2_2_RainDark.png", 0, 0, 0, 0.5f, 0.5f, false},
    {"River_4_1", "FrontWater", "River_43_Bg_Water.png", 0, 160, 0, 0.5f, 0.5f, false},
    {"River_4_3", "FrontWater", "River_43_Bg_Water.png", 1, 100, 0, 0.5f, 0.5f, false},
    {"River_5_1", "Board1", "River_51_Board_1.png", 0, 255, 0, 0.5f, 0, false},
    {"River_5_1", "Board2", "River_51_Board_2.png", 0, 255, 0, 0.5f, 0, false},
    {"River_5_3", "Plant", "River_5_3_Plant.png", 0, 255, 0, 0.5f, 0, false},
    {"River_6_1", "DarkSky", "River_2_2_RainDark.png", 0, 0, 0, 0.5f, 0.5f, false},
    {"River_6_4", "DarkSky", "River_2_2_RainDark.png", 0, 0, 0, 0.5f, 0.5f, false},
    {"River_8_3", "Tree", "River_83_Wood_1.png", 0, 255, 0, 0.5f, 0, false},
    {"River_8_3", "CutPiece1", "River_83_Wood_Cut_1.png", 0, 255, 0, 0.5f, 0, false},
    {"River_8_3", "CutPiece2", "River_83_Wood_Cut_2.png", 0, 255, 0, 0.5f, 1, false},
    {"River_8_4", "FrontWater", "River_84_Water.png", 2, 150, -5, 0.5f, 0.5f, true},
    {"River_8_4", "Hive", "River_84_Bee_Hive.png", 0, 255, 0, 0.5f, 1, false},
    {"River_9_1", "Net", "River_91_Spider_Net_1.png", 0, 255, 0, 0, 0.35f, false},
    {"River_10_1", "RearWater", "River_84_Water.png", 1, 230, 0, 0.5f, 0.5f, false},
    {"River_10_1", "FrontWater", "River_84_Water.png", 2, 150, 0, 0.5f, 0.5f, true},
    {"River_10_2", "RearWater", "River_84_Water.png", 1, 255, 0, 0.5f, 0.5f, true},
    {"River_10_2", "FrontWater", "River_84_Water.png", 2, 150, 0, 0.5f, 0.5f, false},
    {"River_10_4", "Chain", "River_10_4_ChainBall_1.png", 0, 255, 0, 0, 1, false},
    {"River_10_4", "FallingBall", "River_10_4_ChainBall_4.png", 0, 255, -20, 0.5f, 0.5f, false},
};

struct RiverLaid : rivertest::RiverSpecial, ::testing::WithParamInterface<Laid> {};

TEST_P(RiverLaid, IsLaidAsItsSceneMakesIt) {
  const Laid& r = GetParam();
  start(r.cls);
  // The index matters where one picture is used several times: index 2 of River_84_Water.png is
  // the third such node in the tree. Adding or reordering water in a scene shifts the rows that
  // count it.
  eng::Node* n = find(r.picture, r.index);
  ASSERT_NE(n, nullptr) << r.picture << " #" << r.index;
  EXPECT_EQ(n->opacity(), r.opacity);
  EXPECT_FLOAT_EQ(n->rotation(), r.rotation);
  EXPECT_FLOAT_EQ(n->anchorPoint().x, r.anchorX);
  EXPECT_FLOAT_EQ(n->anchorPoint().y, r.anchorY);
  // Mirroring belongs to sprites, not to plain nodes, so the node is cast, and the assert stops
  // the test before a null pointer is used.
  auto* sprite = dynamic_cast<eng::Sprite*>(n);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->isFlippedX(), r.flippedX);
}

// The class and name together must differ from row to row, as in River_8_3_CutPiece1 and
// River_8_3_CutPiece2.
INSTANTIATE_TEST_SUITE_P(River, RiverLaid, ::testing::ValuesIn(kLaid),
                         [](const ::testing::TestParamInfo<Laid>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
