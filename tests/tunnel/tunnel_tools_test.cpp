// The tools of every tunnel scene, one row per scene: where they stand and
// what they show, and what a tap leaves of them. Form A leaves both enabled
// (all input is off instead); form B disables both and leaves the back key
// to stop the scene's sounds and leave.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/audio.h"
#include "engine/input.h"
#include "tests/common/level_harness.h"

namespace {

enum Form { kA, kB };

struct Row {
  const char* cls;
  Form form;
  const char* icons;  // formatted with the tag
  int right;
  double buttons;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the tunnel's chain and set-up tables.
const Row kRows[] = {
    {"Snake_1_View", kA, "Snake_Icon_%d.png", 1, 5.3},
    {"Kichad_2_View", kA, "Kichad_Icon_%d.png", 2, 8.1},
    {"PuzzleDoor_3_View", kA, "PuzzleDoor_Icon_%d.png", 1, 7.9},
    {"GasSmoke_4_View", kA, "GasSmoke_Icon_%d.png", 2, 7.9},
    {"Bat_5_View", kA, "Bat_Icon_%d.png", 1, 7.9},
    {"TNTDynamic_6_View", kA, "TNTDynamic_Icon_%d.png", 1, 7.9},
    {"Drop_oil_7_View", kA, "DropOil_Icon_%d.png", 2, 7.9},
    {"Gost_8_View", kA, "Gost_Icon_%d.png", 1, 8.1},
    {"WaterDrop_9_View", kA, "WaterDrop_Icon_%d.png", 1, 8.1},
    {"UpLight_Lamp_10_View", kA, "UpLight_Lamp_Icon_%d.png", 1, 9.1},
    {"WoodDoor_11_View", kA, "WoodDoor_Icon_%d.png", 1, 9.3},
    {"Lawa_12_View", kA, "Lawa_Icon_%d.png", 2, 8.9},
    {"Bigstone_13_View", kA, "Bigstone_13Icon_%d.png", 2, 7.9},
    {"Spider_14_View", kA, "Spider_14Icon_%d.png", 1, 8.9},
    {"Jungle_Animals_15_View", kB, "JA_15_Icon_%d.png", 1, 8.2},
    {"Key_Door_16_View", kB, "KD_16_Icon_%d.png", 2, 8.6},
    {"TreeCut_17_View", kB, "TC_17_Icon_%d.png", 1, 10.1},
    {"Mouse_18_View", kB, "Mouse_18_Icon_%d.png", 1, 9.9},
    {"TreeSand_19_View", kB, "TS_19_Icon_%d.png", 1, 10.1},
    {"MagicDoor_20_View", kB, "MD_20_Icon_%d.png", 1, 8.1},
    {"Fire_21_View", kB, "Fire_21_Icon_%d.png", 1, 5.5},
    {"Earthquake_22_View", kB, "Earthquake_22_Icon_%d.png", 2, 8.1},
    {"Worm_Monster_23_View", kB, "WM_23_Icon_%d.png", 1, 7.6},
    {"TreeRoot_24_View", kB, "TR_24_Icon_%d.png", 1, 9.1},
};

struct TunnelTools : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {};

TEST_P(TunnelTools, StandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), r.form == kA ? eng::Vec2(301, 185) : eng::Vec2(264, 183));
  EXPECT_EQ(tool(2)->position(), r.form == kA ? eng::Vec2(467, 183) : eng::Vec2(504, 183));
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[48];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture) << "tool " << tag;
  }
}

TEST_P(TunnelTools, ATapLeavesThemEnabledInFormAAndDisablesThemInFormB) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  const uint64_t id = eng::Director::get().runningScene()->id();
  tapTool(r.right);
  drv.advance(0.3);
  EXPECT_EQ(tool(1)->isEnabled(), r.form == kA);
  EXPECT_EQ(tool(2)->isEnabled(), r.form == kA);
  if (r.form == kA) return;
  // The back key the form B lock leaves live stops every sound of the scene at once.
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  for (auto& e : eng::Audio::get().playing()) EXPECT_NE(e.ownerScene, id) << e.file << " still playing";
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
