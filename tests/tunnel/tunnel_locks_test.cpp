// The tunnel frame's rules seen from single scenes: what set-up leaves
// (chain state, the panel, the tools at scale 0 where they will grow), a
// tap before the tools, and the two ways a tap locks the scene: form A
// switches all input off before the tool, form B disables the tools after
// it and leaves the back key live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;

struct SetUpRow {
  const char* cls;
  double buttons;
};
void PrintTo(const SetUpRow& r, std::ostream* os) { *os << r.cls; }

// The form A scenes of levels 31 to 35.
const SetUpRow kSetUps[] = {
    {"Snake_1_View", 5.3}, {"Kichad_2_View", 8.1},     {"PuzzleDoor_3_View", 7.9}, {"GasSmoke_4_View", 7.9},
    {"Bat_5_View", 7.9},   {"TNTDynamic_6_View", 7.9}, {"Drop_oil_7_View", 7.9},   {"Gost_8_View", 8.1},
};

struct TunnelSetUp : scenetest::SceneFixture, ::testing::WithParamInterface<SetUpRow> {};

TEST_P(TunnelSetUp, ChainPanelAndToolsThenNoHitBeforeTheToolsGrow) {
  const SetUpRow& r = GetParam();
  start(r.cls);
  const vtr::ScenePlace at = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_whichStoryPart, at.position);
  EXPECT_EQ(vtr::_CurrentStoryLevel, at.level);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(at.level));
  EXPECT_EQ(vtr::isWhichPrince, 1);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), 100);
    }
  EXPECT_EQ(panels, 1);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, 183));
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_TRUE(tool(tag)->isEnabled()) << "form A tools are born enabled";
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
  }
  // At scale 0 a tap where the tools will stand hits nothing.
  until(r.buttons - 0.3);
  drv.tap(301, 512 + (185 - 512) * 0.8f);
  drv.tap(467, 512 + (183 - 512) * 0.8f);
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(r.buttons + 0.3);
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], r.buttons, kFrameSlack);
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelSetUp, ::testing::ValuesIn(kSetUps),
                         [](const ::testing::TestParamInfo<SetUpRow>& i) {
                           return std::string(i.param.cls);
                         });

struct LockRow {
  const char* cls;
  bool buttonLock;
  double buttons;
  int right;
};
void PrintTo(const LockRow& r, std::ostream* os) { *os << r.cls; }

const LockRow kLocks[] = {
    {"WaterDrop_9_View", false, 8.1, 1},      {"UpLight_Lamp_10_View", false, 9.1, 1},
    {"WoodDoor_11_View", false, 9.3, 1},      {"Lawa_12_View", false, 8.9, 2},
    {"Bigstone_13_View", false, 7.9, 2},      {"Spider_14_View", false, 8.9, 1},
    {"Jungle_Animals_15_View", true, 8.2, 1}, {"Key_Door_16_View", true, 8.6, 2},
    {"TreeCut_17_View", true, 10.1, 1},       {"Mouse_18_View", true, 9.9, 1},
    {"TreeSand_19_View", true, 10.1, 1},      {"MagicDoor_20_View", true, 8.1, 1},
    {"Fire_21_View", true, 5.5, 1},           {"Earthquake_22_View", true, 8.1, 2},
    {"Worm_Monster_23_View", true, 7.6, 1},   {"TreeRoot_24_View", true, 9.1, 1},
};

struct TunnelLocks : scenetest::SceneFixture, ::testing::WithParamInterface<LockRow> {};

TEST_P(TunnelLocks, ATapWhileTheToolsGrow) {
  const LockRow& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.15);
  ASSERT_GT(tool(r.right)->scaleX(), 0.05f);
  ASSERT_LT(tool(r.right)->scaleX(), 1.0f);
  tapTool(r.right);
  // Form A tools take a tap as soon as they can be hit; form B ones only once grown.
  EXPECT_EQ(playsOf("button_press.mp3").size(), r.buttonLock ? 0u : 1u);
  EXPECT_EQ(eng::Input::get().isEnabled(), r.buttonLock);
}

TEST_P(TunnelLocks, ASecondTapAndTheBackKeyDuringTheOutcome) {
  const LockRow& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.5);
  const uint64_t id = eng::Director::get().runningScene()->id();
  tapTool(r.right);
  drv.advance(0.3);
  tapTool(3 - r.right);
  tapTool(r.right);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_FALSE(tool(1)->isEnabled() && r.buttonLock);
  drv.backKey();
  drv.advanceFrames(1);
  if (!r.buttonLock) {
    drv.advance(0.2);
    EXPECT_EQ(nextScreen().first, "");
    return;
  }
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  for (auto& e : eng::Audio::get().playing()) EXPECT_NE(e.ownerScene, id) << e.file << " still playing";
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelLocks, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<LockRow>& i) { return std::string(i.param.cls); });

}  // namespace
