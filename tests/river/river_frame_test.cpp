// The frame every river scene stands on, row by row of the
// river table: its place in the chain, the hero's look, where its tools stand
// and when they count, the entry sound of the input-lock scenes, the lock
// after a tap (all input off, or the tools disabled while the back key stays
// live), and the back key's timing. Then the river's cloud band.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

enum Variant { kInput, kButton };

struct Row {
  const char* cls;
  int level, position, chain;
  Variant variant;
  bool backON;  // `KeyBackON`; else `KeyBackOn`
  int tools;
  std::vector<int> right;
  int prince;
  double buttons;  // `Button_Come`
  double usable;   // when a tap first counts
  const char* pattern;
  const char* next;          // the success's change of screen
  int panelZ;                // the panel's z-order before the tools come
  bool bornEnabled = false;  // the tools take taps from set-up (and only show once grown)
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the river table.
const Row kRows[] = {
    {"River_1_1",
     11,
     1,
     1,
     kInput,
     false,
     2,
     {2},
     1,
     7.6,
     7.6,
     "River_1_1_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_1_2",
     12,
     1,
     1,
     kInput,
     false,
     2,
     {1},
     1,
     9.6,
     9.6,
     "River_1_2_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_2_1",
     13,
     1,
     2,
     kInput,
     true,
     2,
     {2},
     0,
     7.0,
     7.0,
     "River_2_1_Icon_%d.png",
     "River_2_2 crossfade 0.500",
     100},
    {"River_2_2",
     13,
     2,
     2,
     kInput,
     true,
     3,
     {2},
     1,
     10.6,
     10.6,
     "River_2_2_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_3_1",
     14,
     1,
     2,
     kButton,
     true,
     3,
     {3},
     1,
     11.6,
     11.8,
     "River_31_Icon_%d.png",
     "River_3_2 crossfade 0.500",
     100},
    {"River_3_2",
     14,
     2,
     2,
     kButton,
     true,
     3,
     {3},
     1,
     14.0,
     14.2,
     "River_32_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_4_1",
     15,
     1,
     3,
     kButton,
     true,
     3,
     {2, 3},
     1,
     9.0,
     9.0,
     "River_41_Icon_%d.png",
     "River_4_2 crossfade 0.500",
     100},
    {"River_4_2",
     15,
     2,
     3,
     kInput,
     true,
     2,
     {2},
     0,
     12.6,
     12.6,
     "River_4_2_Icon_%d.png",
     "River_4_3 crossfade 0.500",
     0},
    {"River_4_3",
     15,
     3,
     3,
     kButton,
     true,
     2,
     {2},
     1,
     11.6,
     11.8,
     "River_43_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_5_1",
     16,
     1,
     3,
     kButton,
     true,
     2,
     {2},
     1,
     12.6,
     12.8,
     "River_51_Icon_%d.png",
     "River_5_2 crossfade 0.500",
     100},
    {"River_5_2",
     16,
     2,
     3,
     kInput,
     true,
     2,
     {2},
     0,
     6.3,
     6.3,
     "River_5_2_Icon_%d.png",
     "River_5_3 crossfade 0.500",
     100},
    {"River_5_3",
     16,
     3,
     3,
     kInput,
     false,
     2,
     {2},
     1,
     11.6,
     11.6,
     "River_5_3_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_6_1",
     17,
     1,
     3,
     kInput,
     false,
     2,
     {1},
     0,
     7.0,
     7.0,
     "River_6_1_Icon_%d.png",
     "River_6_3 crossfade 0.500",
     100},
    {"River_6_3",
     17,
     2,
     3,
     kButton,
     true,
     3,
     {2},
     0,
     7.0,
     7.2,
     "River_63_Icon_%d.png",
     "River_6_4 crossfade 0.500",
     100},
    {"River_6_4",
     17,
     3,
     3,
     kInput,
     true,
     3,
     {2},
     1,
     11.6,
     11.6,
     "River_6_4_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_7_3",
     18,
     1,
     4,
     kInput,
     true,
     3,
     {2},
     0,
     9.6,
     9.6,
     "River_7_3_Icon_%d.png",
     "River_8_1 crossfade 0.500",
     100},
    {"River_8_1",
     18,
     2,
     4,
     kInput,
     false,
     3,
     {1},
     1,
     8.3,
     8.3,
     "River_8_1_Icon_%d.png",
     "River_8_2 crossfade 0.500",
     100,
     true},
    {"River_8_2",
     18,
     3,
     4,
     kButton,
     true,
     2,
     {1},
     1,
     11.6,
     11.8,
     "River_82_Icon_%d.png",
     "River_8_3 crossfade 0.500",
     100},
    {"River_8_3",
     18,
     4,
     4,
     kButton,
     true,
     2,
     {1},
     0,
     10.9,
     11.1,
     "River_83_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_8_4",
     19,
     1,
     4,
     kButton,
     true,
     2,
     {2},
     0,
     7.5,
     7.7,
     "River_84_Icon_%d.png",
     "River_9_1 crossfade 0.500",
     100},
    {"River_9_1",
     19,
     2,
     4,
     kButton,
     true,
     2,
     {1},
     0,
     8.9,
     9.1,
     "River_91_Icon_%d.png",
     "River_9_2 crossfade 0.500",
     100},
    {"River_9_2",
     19,
     3,
     4,
     kButton,
     true,
     2,
     {2},
     0,
     9.6,
     9.8,
     "River_92_Icon_%d.png",
     "River_9_3 crossfade 0.500",
     100},
    {"River_9_3",
     19,
     4,
     4,
     kInput,
     false,
     2,
     {1},
     0,
     10.6,
     10.6,
     "River_9_3_Icon_%d.png",
     "Level_Complete_View crossfade 0.500",
     100},
    {"River_10_1",
     20,
     1,
     4,
     kButton,
     true,
     2,
     {1},
     1,
     12.2,
     12.4,
     "River_10_1_Icon_%d.png",
     "River_10_2 crossfade 0.500",
     100},
    {"River_10_2",
     20,
     2,
     4,
     kButton,
     true,
     2,
     {1},
     0,
     11.1,
     11.3,
     "River_10_2_Icon_%d.png",
     "River_10_3 crossfade 0.500",
     100},
    {"River_10_3",
     20,
     3,
     4,
     kInput,
     false,
     2,
     {2},
     0,
     11.6,
     11.6,
     "River_10_3_Icon_%d.png",
     "River_10_4 crossfade 0.500",
     100},
    {"River_10_4",
     20,
     4,
     4,
     kInput,
     true,
     2,
     {2},
     0,
     6.5,
     6.5,
     "River_10_4_Icon_%d.png",
     "Level_Screen crossfade 0.500",
     100},
};

// Tool positions by variant and number of tools.
std::vector<eng::Vec2> positions(Variant v, int tools) {
  if (v == kInput)
    return tools == 3 ? std::vector<eng::Vec2>{{224, 186}, {391, 186}, {553, 186}}
                      : std::vector<eng::Vec2>{{301, 185}, {467, 183}};
  return tools == 3 ? std::vector<eng::Vec2>{{189, 183}, {378, 183}, {567, 183}}
                    : std::vector<eng::Vec2>{{264, 183}, {504, 183}};
}

struct RiverFrame : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
  int wrongTag() const {
    const Row& r = GetParam();
    for (int t = 1; t <= r.tools; ++t)
      if (std::find(r.right.begin(), r.right.end(), t) == r.right.end()) return t;
    return 0;
  }
  vtr::GUI_Panal* panel() const {
    for (eng::Node* c : scene()->children())
      if (auto* p = dynamic_cast<vtr::GUI_Panal*>(c)) return p;
    return nullptr;
  }
  void expectNoLoopLeftBehind() {
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing()) {
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
    }
  }
};

TEST_P(RiverFrame, SetUpWritesItsPlaceAndMakesItsToolsHidden) {
  const Row& r = GetParam();
  start(r.cls);
  EXPECT_EQ(vtr::_whichStoryPart, r.position);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::isTotalSubLevel, r.chain);
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) ++panels;
  EXPECT_EQ(panels, 1);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->localZOrder(), r.panelZ);
  // The bars of the scenes before this one are full.
  std::vector<float> expected(r.chain, 0.0f);
  for (int k = 0; k < r.position - 1; ++k) expected[k] = 100;
  EXPECT_EQ(bars(), expected);
  ASSERT_EQ(static_cast<int>(scene()->toolButtons().size()), r.tools);
  auto at = positions(r.variant, r.tools);
  for (int tag = 1; tag <= r.tools; ++tag) {
    char picture[48];
    std::snprintf(picture, sizeof picture, r.pattern, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture);
    EXPECT_EQ(tool(tag)->tag(), tag);
    EXPECT_EQ(tool(tag)->position(), at[tag - 1]) << "tool " << tag;
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
  }
  EXPECT_EQ(tool(1)->isEnabled(), r.bornEnabled);
  EXPECT_EQ(scene()->frame().rightTags, r.right);
}

TEST_P(RiverFrame, ToolsComeAtTheirTimeAndCountFromTheirTime) {
  const Row& r = GetParam();
  start(r.cls);
  // A tap where the tools will be, before they come, does nothing.
  until(r.buttons - 0.3);
  for (int tag = 1; tag <= r.tools; ++tag) drv.tap(drv.screenCentre(tool(tag)));
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  until(r.buttons - 0.05);
  EXPECT_EQ(tool(1)->isEnabled(), r.bornEnabled);
  until(r.buttons + 0.1);
  EXPECT_EQ(tool(1)->isEnabled(), r.bornEnabled || r.usable == r.buttons);
  auto entry = playsOf("Button_Scale.mp3");
  if (r.variant == kInput) {
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_NEAR(entry[0], r.buttons, scenetest::kFrameSlack);
  } else {
    EXPECT_TRUE(entry.empty());
  }
  until(r.buttons + 0.35);
  for (int tag = 1; tag <= r.tools; ++tag) {
    EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 1) << "tool " << tag;
  }
}

TEST_P(RiverFrame, ATapDuringTheGrowthCountsOnlyWhereTheToolsAreUsable) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.15);
  tapTool(r.right[0]);
  const bool counts = r.usable <= r.buttons;
  EXPECT_EQ(playsOf("button_press.mp3").size(), counts ? 1u : 0u);
  if (counts && r.variant == kInput) {
    EXPECT_FALSE(eng::Input::get().isEnabled());
  }
}

TEST_P(RiverFrame, AfterTheLockNoSecondToolAndTheBackKeyOnlyWhereInputStaysOn) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.usable + 0.3);
  const double tap = tapTool(r.right[0]);
  EXPECT_EQ(eng::Input::get().isEnabled(), r.variant == kButton);
  // A second tool tapped once the first counted plays nothing.
  tapTool(wrongTag());
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  for (int tag = 1; tag <= r.tools && r.variant == kButton; ++tag)
    EXPECT_FALSE(tool(tag)->isEnabled()) << "tool " << tag;
  until(tap + 0.5);
  drv.backKey();
  drv.advance(0.2);
  if (r.variant == kInput) {
    // All input is off until the next screen: the back key does nothing.
    EXPECT_TRUE(screens().empty());
    until(tap + 25);
    auto changes = screens();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, r.next);
  } else {
    // The panel leaves the level; nothing of the scene comes after its fade.
    auto changes = screens();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
    drv.backKey();
    until(tap + 25);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  }
  expectNoLoopLeftBehind();
}

TEST_P(RiverFrame, TheBackKeyLeavesOnlyFromOneSecond) {
  start(GetParam().cls);
  until(0.8);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_TRUE(screens().empty());
  until(1.1);
  drv.backKey();
  drv.advance(0.1);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
}

INSTANTIATE_TEST_SUITE_P(River, RiverFrame, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- cloud band

struct CloudBand : scenetest::SceneFixture {};

// River_3_1's seven clouds: a height then a crossing time per cloud, from
// the shared generator; each waits 5 x k s once, then crosses by 1500 and
// jumps back, again and again.
TEST_F(CloudBand, DrawsHeightThenTimeCloudByCloudAndWaitsOnce) {
  if (!vtr::findScene("River_3_1")) GTEST_SKIP();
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

// ---------------------------------------------------------------- leaving

struct RiverLeaving : scenetest::SceneFixture {};

// River_4_3's right tool: verdict at 8.0 s, its change of screen at 8.3 s.
// A back key at 7.9 s starts the panel's 1.0 s fade first; the scene's own
// change falls due inside that fade and makes none.
TEST_F(RiverLeaving, AChangeOfScreenDueDuringThePanelsFadeMakesNoSecond) {
  if (!vtr::findScene("River_4_3")) GTEST_SKIP();
  start("River_4_3");
  until(12.0);
  const double tap = tapTool(2);
  until(tap + 7.9);
  drv.backKey();
  until(tap + 12);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
}

// The same path restarts the rafting loop at 5.3 s; leaving at 5.0 s, the
// loop starts during the fade and still ends with the scene.
TEST_F(RiverLeaving, ALoopStartedDuringTheFadeEndsWithTheScene) {
  if (!vtr::findScene("River_4_3")) GTEST_SKIP();
  start("River_4_3");
  until(12.0);
  const double tap = tapTool(2);
  until(tap + 5.0);
  drv.backKey();
  until(tap + 5.5);
  EXPECT_EQ(playsSince("Common_Rafting.mp3", tap).size(), 1u);
  until(tap + 7.0);
  EXPECT_FALSE(playingFile("Common_Rafting.mp3"));
  EXPECT_FALSE(playingFile("Common_River_SFX.mp3"));
}

// An input-lock scene's success fade takes no back key.
TEST_F(RiverLeaving, TheBackKeyDuringTheSuccessFadeDoesNothing) {
  if (!vtr::findScene("River_2_1")) GTEST_SKIP();
  start("River_2_1");
  until(7.5);
  const double tap = tapTool(2);
  until(tap + 7.9);
  drv.backKey();
  until(tap + 10);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "River_2_2 crossfade 0.500");
}
