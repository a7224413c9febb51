// What the road's blocks give its scenes beyond the frame rows: the
// seven-cloud band and the gated third tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/button.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_frame_rows.h"
#include "worlds/road/RoadScene.h"

namespace {

// Both suites below build on this. The cast in road() gives null when the running scene is not a
// RoadScene, so a caller that may start another kind of scene has to check it first.
struct RoadBlocks : scenetest::SceneFixture {
  vtr::RoadScene* road() const { return dynamic_cast<vtr::RoadScene*>(scene()); }
  // Taps two tools in one frame.
  void tapBoth(int a, int b) {
    // Both centres are read before either tap, so the second press is aimed where its tool stood
    // before the first one could change anything. No frame runs between the taps, and passing the
    // same tag twice makes a double tap.
    eng::Vec2 p = drv.screenCentre(tool(a)), q = drv.screenCentre(tool(b));
    drv.tap(p.x, p.y);
    drv.tap(q.x, q.y);
    drv.advanceFrames(1);
  }
};

// ---------------------------------------------------------------- the clouds

struct BandRow {
  const char* cls;
  // Bounds of a cloud's height, both ends allowed.
  int yLow, yHigh;
  // Seconds between two clouds' starts, and also the wait before the first: cloud k sets off at k
  // * step.
  double step;
  // Bounds, in whole seconds, of the time a cloud takes to cover 1500 units.
  int driftLow, driftHigh;
};

void PrintTo(const BandRow& r, std::ostream* os) { *os << r.cls; }

// The band's three parameter sets.
const BandRow kBands[] = {
    {"Road_View_1", 830, 1024, 5, 15, 20},
    {"Road_View_2_1", 830, 1024, 1, 10, 20},
    {"Road_View_4_1", 750, 1000, 5, 15, 20},
};

struct RoadBands : RoadBlocks, ::testing::WithParamInterface<BandRow> {};

// The values are drawn at random, so the test checks ranges and then works each cloud's drift time
// back from how far it has moved.
TEST_P(RoadBands, SevenCloudsSetOffOneStepApartAndKeepTheirSpeed) {
  const BandRow& r = GetParam();
  start(r.cls);
  vtr::RoadScene* s = road();
  ASSERT_NE(s, nullptr);
  for (int k = 1; k <= 7; ++k) {
    eng::Sprite* c = s->cloud(k);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pictureName(), "River_31_Cloud.png");
    EXPECT_GE(c->scaleX(), 0.8f);
    // The scale may equal 0.8 but never reaches 1.5, while the opacity below may take both of its
    // limits.
    EXPECT_LT(c->scaleX(), 1.5f);
    EXPECT_GE(c->opacity(), 220);
    EXPECT_LE(c->opacity(), 255);
    EXPECT_GE(c->position().y, r.yLow);
    EXPECT_LE(c->position().y, r.yHigh);
    EXPECT_EQ(c->position().x, -200);
  }
  // Just before the first start all seven must still wait at x = -200.
  until(r.step - 0.05);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(s->cloud(k)->position().x, -200) << "cloud " << k;
  // One second after its start each cloud has gone 1500 / d, d a whole
  // number of seconds it drew; a second later it has gone as far again.
  for (int k = 1; k <= 7; ++k) {
    // With step 5, cloud 1 is read at 6 s and 7 s while cloud 2 waits until 10 s. With step 1,
    // cloud 1 is read at 2 s, the very moment cloud 2 sets off, so cloud 2 must still stand at
    // -200 then.
    until(k * r.step + 1.0);
    const float one = s->cloud(k)->position().x + 200;
    if (k < 7) {
      EXPECT_EQ(s->cloud(k + 1)->position().x, -200) << "cloud " << k + 1 << " early";
    }
    until(k * r.step + 2.0);
    const float two = s->cloud(k)->position().x + 200;
    // Stops here if the cloud has not moved, since the next line divides by this distance.
    ASSERT_GT(one, 0) << "cloud " << k;
    // A drift of 15 s moves a cloud 100 units in its first second, and 1500 / 100 gives the 15
    // back.
    const double d = 1500 / one;
    EXPECT_NEAR(d, std::round(d), 0.01) << "cloud " << k;
    EXPECT_GE(std::round(d), r.driftLow);
    EXPECT_LE(std::round(d), r.driftHigh);
    // Equal distances in both seconds show a steady speed; a drift that eased in would fail.
    EXPECT_NEAR(two, 2 * one, 0.5) << "cloud " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Road, RoadBands, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<BandRow>& i) { return std::string(i.param.cls); });

TEST_F(RoadBlocks, TheCloudsLieBetweenTheSkyAndTheBackground) {
  start("Road_View_1");
  const auto& kids = scene()->children();
  // Place in the scene's own list of children. A node that is not a direct child gets the list's
  // size, as if it came after the last one.
  auto index = [&](eng::Node* n) { return std::find(kids.begin(), kids.end(), n) - kids.begin(); };
  eng::Node* sky = drv.findByPicture("RV_1_Sky.png");
  eng::Node* particle = drv.findByPicture("River_32_Sky_Particle.plist");
  eng::Node* background = drv.findByPicture("RV_1_Bg_Up.png");
  ASSERT_TRUE(sky && particle && background);
  EXPECT_LT(index(sky), index(particle));
  for (int k = 1; k <= 7; ++k) {
    EXPECT_LT(index(particle), index(road()->cloud(k)));
    EXPECT_LT(index(road()->cloud(k)), index(background));
  }
}

// ---------------------------------------------------------------- the gated tool

struct RoadGate : RoadBlocks {
  // Road_View_3_2's tools, tappable 0.2 s after they come.
  static double buttons() { return scenetest::toolTimeOf("Road_View_3_2"); }
  // Stops 0.3 s after the tools come, which is past the 0.2 s they need before they can be tapped.
  void startEagles() {
    start("Road_View_3_2");
    until(buttons() + 0.3);
  }
};

// Follows the gate through its three names: the first tap leads from VIDEOADSHOW to
// Not_VIDEOADSHOW, and the second to Not_VIDEOADSHOW_1.
TEST_F(RoadGate, TheFirstTapOnlyOpensTheToolOnTheNextFrame) {
  startEagles();
  EXPECT_EQ(scene()->tapsFor(3), 2);
  tapTool(3);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  // Still locked in the frame of the tap, and nothing else happened.
  EXPECT_EQ(tool(3)->name(), "VIDEOADSHOW");
  EXPECT_EQ(tool(3)->pictureName(), "Road_6_3_Icon_3.png");
  for (eng::Button* b : scene()->toolButtons()) EXPECT_TRUE(b->isEnabled());
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
  EXPECT_EQ(tool(3)->pictureName(), "RV_3_2_Icon_4.png");
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_EQ(scene()->tapsFor(3), 1);
  // Three seconds without a screen change or a tick show that the opening tap was not also taken
  // as an answer.
  drv.advance(3);
  EXPECT_TRUE(nextScreen().first.empty());
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  // The second tap uses it, and locks.
  tapTool(3);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW_1");
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(vtr::Video_Show);
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, "Road_View_3_3 crossfade 0.500");
}

// Both presses sound, yet the second does not count as the tap that uses the tool: after the
// unlock the name has no _1 and no tick appears.
TEST_F(RoadGate, TwoTapsInOneFrameStartTheCheckOnce) {
  startEagles();
  tapBoth(3, 3);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 2u);
  EXPECT_EQ(tool(3)->name(), "VIDEOADSHOW");
  for (eng::Button* b : scene()->toolButtons()) EXPECT_TRUE(b->isEnabled());
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
}

TEST_F(RoadGate, AnotherToolWhileItIsLockedKeepsItLockedForGood) {
  startEagles();
  tapBoth(3, 1);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 2u);
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  // An unlock normally takes one frame, so two seconds leave ample room for a late one to show.
  drv.advance(2);
  EXPECT_EQ(tool(3)->name(), "VIDEOADSHOW");
  EXPECT_EQ(tool(3)->pictureName(), "Road_6_3_Icon_3.png");
  EXPECT_TRUE(vtr::Video_Show);
}

TEST_F(RoadGate, AResumedSceneStartsLockedAgain) {
  // Tool 2 is the wrong one here; the frame rows list 1 and 3 as right.
  failAndResumeForCoins("Road_View_3_2", buttons() + 0.5, 2, 2.6667);
  // The helper reports its failures without ending this test, so the rest must not run on a scene
  // that was never resumed.
  if (HasFailure()) return;
  until(buttons() + 0.3);
  EXPECT_EQ(tool(3)->name(), "VIDEOADSHOW");
  EXPECT_TRUE(vtr::Video_Show);
  tapTool(3);
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
}

TEST_F(RoadGate, TheCageKeepsItsOwnIconAsTheLockedPicture) {
  start("Road_View_3_3");
  until(scenetest::toolTimeOf("Road_View_3_3") + 0.3);
  EXPECT_EQ(tool(3)->pictureName(), "Road_3_3_Icon_3.png");
  tapTool(3);
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->pictureName(), "Road_3_3_Icon_4.png");
}

TEST_F(RoadGate, AMissingBubbleLeavesTheMirroredTextAlone) {
  start("Road_View_3_2");
  // By this time the bubble hangs on the hero's skeleton under tag 100, so it can be taken away
  // before the scene runs on.
  until(9.0);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  bubble->removeFromParent();
  until(10.0);
  EXPECT_EQ(heroSkeleton()->getChildByTag(100), nullptr);
  // The negative x scale is the mirroring, and it has to survive the bubble's removal.
  EXPECT_FLOAT_EQ(heroSkeleton()->scaleX(), -0.55f);
}

}  // namespace
