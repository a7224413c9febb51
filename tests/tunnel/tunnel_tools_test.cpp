// The tools of every tunnel scene, one row per scene: where they stand and
// what they show. What a tap locks is the frame rows'.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/common/level_harness.h"
#include "tests/tunnel/tunnel_frame_rows.h"

namespace {

struct Row {
  const char* cls;
  const char* icons;  // formatted with the tag
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the tunnel's set-up table.
const Row kRows[] = {
    {"Snake_1_View", "Snake_Icon_%d.png"},
    {"Kichad_2_View", "Kichad_Icon_%d.png"},
    {"PuzzleDoor_3_View", "PuzzleDoor_Icon_%d.png"},
    {"GasSmoke_4_View", "GasSmoke_Icon_%d.png"},
    {"Bat_5_View", "Bat_Icon_%d.png"},
    {"TNTDynamic_6_View", "TNTDynamic_Icon_%d.png"},
    {"Drop_oil_7_View", "DropOil_Icon_%d.png"},
    {"Gost_8_View", "Gost_Icon_%d.png"},
    {"WaterDrop_9_View", "WaterDrop_Icon_%d.png"},
    {"UpLight_Lamp_10_View", "UpLight_Lamp_Icon_%d.png"},
    {"WoodDoor_11_View", "WoodDoor_Icon_%d.png"},
    {"Lawa_12_View", "Lawa_Icon_%d.png"},
    {"Bigstone_13_View", "Bigstone_13Icon_%d.png"},
    {"Spider_14_View", "Spider_14Icon_%d.png"},
    {"Jungle_Animals_15_View", "JA_15_Icon_%d.png"},
    {"Key_Door_16_View", "KD_16_Icon_%d.png"},
    {"TreeCut_17_View", "TC_17_Icon_%d.png"},
    {"Mouse_18_View", "Mouse_18_Icon_%d.png"},
    {"TreeSand_19_View", "TS_19_Icon_%d.png"},
    {"MagicDoor_20_View", "MD_20_Icon_%d.png"},
    {"Fire_21_View", "Fire_21_Icon_%d.png"},
    {"Earthquake_22_View", "Earthquake_22_Icon_%d.png"},
    {"Worm_Monster_23_View", "WM_23_Icon_%d.png"},
    {"TreeRoot_24_View", "TR_24_Icon_%d.png"},
};

struct TunnelTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(TunnelTools, StandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  // Form A (the scenes that lock all input) stands its tools higher and closer than form B.
  const bool formA = scenetest::frameRowOf(tunneltest::kFrameRows, r.cls).lock == scenetest::Lock::Input;
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), formA ? eng::Vec2(301, 185) : eng::Vec2(264, 183));
  EXPECT_EQ(tool(2)->position(), formA ? eng::Vec2(467, 183) : eng::Vec2(504, 183));
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[48];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture) << "tool " << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
