// The road's gated third tools: two taps in one frame only start the check
// and the next frame unlocks; another tool tapped meanwhile leaves the gate
// locked for good; a resumed scene starts locked again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_special.h"

namespace {

using roadtest::RoadSpecial;

using scenetest::kFrameSlack;


// ---------------------------------------------------------------- gated tools

struct Gate {
  const char* cls;
  const char* locked;
  const char* unlocked;
  const char* mark;  // tool 3's verdict
  double verdict;    // after the tap that uses it
  int other;         // a tool beside it
  double gameOver;   // after the other tool's tap, where it is wrong; 0: right
};

void PrintTo(const Gate& g, std::ostream* os) { *os << g.cls; }

// Typed from the road's gated-tool table.
const Gate kGates[] = {
    {"Road_View_7_3", "Road_3_3_Icon_3.png", "RV_7_3_Icon_4.png", "CM_Right.png", 5.1, 2, 2.5},
    {"Road_View_8_1", "Road_3_3_Icon_3.png", "RV_8_1_Icon_3.png", "CM_Wrong.png", 3.0, 2, 6.0},
    {"Road_View_8_4", "RV_3_2_Icon_3.png", "RV_8_4_Icon_3.png", "CM_Right.png", 7.0, 2, 11.0},
};

struct RoadGate : RoadSpecial, ::testing::WithParamInterface<Gate> {
  double buttons() const { return scenetest::toolTimeOf(GetParam().cls); }
  void expectLocked() {
    eng::Button* b = tool(3);
    EXPECT_EQ(b->name(), "VIDEOADSHOW");
    EXPECT_EQ(b->pictureName(), GetParam().locked);
    EXPECT_EQ(scene()->tapsFor(3), 2);
  }
};

TEST_P(RoadGate, TwoTapsInOneFrameOnlyStartTheCheckAndTheNextFrameUnlocks) {
  const Gate& g = GetParam();
  start(g.cls);
  until(buttons() + 0.5);
  expectLocked();
  EXPECT_TRUE(vtr::Video_Show);
  eng::Vec2 p = drv.screenCentre(tool(3));
  drv.tap(p);
  drv.tap(p);
  drv.advanceFrames(1);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 2u);
  expectLocked();
  // Neither tap locks the scene.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  for (eng::Button* b : scene()->toolButtons()) EXPECT_TRUE(b->isEnabled());

  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
  EXPECT_EQ(tool(3)->pictureName(), g.unlocked);
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_EQ(scene()->tapsFor(3), 1);
  drv.advance(0.5);
  EXPECT_EQ(drv.findByPicture(g.mark), nullptr);

  const double tap = tapTool(3);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW_1");
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  until(tap + g.verdict + 0.05);
  EXPECT_NE(drv.findByPicture(g.mark), nullptr);
  EXPECT_FALSE(vtr::Video_Show) << "stays false for the rest of the scene";
}

TEST_P(RoadGate, AnotherToolTappedWhileTheCheckWaitsLeavesTheGateLockedForGood) {
  const Gate& g = GetParam();
  start(g.cls);
  until(buttons() + 0.5);
  drv.tap(drv.screenCentre(tool(3)));
  drv.tap(drv.screenCentre(tool(g.other)));
  drv.advanceFrames(1);
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  drv.advance(1.0);
  expectLocked();
  EXPECT_TRUE(vtr::Video_Show);
}

TEST_P(RoadGate, AResumedSceneStartsLockedAgainAndUnlocksTheSameWay) {
  const Gate& g = GetParam();
  failAndResumeForCoins(g.cls, buttons() + 0.5, g.other, g.gameOver);
  if (HasFailure()) return;
  until(buttons() + 0.5);
  EXPECT_TRUE(vtr::Video_Show);
  expectLocked();
  tapTool(3);
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
}

INSTANTIATE_TEST_SUITE_P(Road, RoadGate, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<Gate>& i) { return std::string(i.param.cls); });

}  // namespace
