// The scene frame's facts, one row per scene class, and one set of checks
// over every row: the chain state and the hero that set-up leaves, when the
// tools come, grow and take taps, the lock after a tap, the back key before
// and after the lock, the verdict mark and the HUD panel's draw order.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "tests/common/frame_rows.h"
#include "tests/common/level_harness.h"

namespace scenetest {

// The layer is scaled to 0.8 in height about the screen's middle.
inline eng::Vec2 onScreen(float x, float y) { return {x, 512 + (y - 512) * 0.8f}; }

struct FrameSuite : SceneFixture, ::testing::WithParamInterface<FrameRow> {
  const FrameRow& row() const { return GetParam(); }

  // Starts the row's scene and touches the scenery it waits for.
  void startRow() {
    start(row().cls);
    for (const SceneryTouch& t : row().touches) {
      until(t.at);
      drv.tap(onScreen(t.x, t.y));
      drv.advanceFrames(1);
    }
  }
  // Taps heard so far (market scenes play their own tap sound).
  size_t taps() const { return playsOf("button_press.mp3").size() + playsOf("tap_button.mp3").size(); }
  int firstWrong() const {
    for (int t = 1; t <= row().tools; ++t)
      if (std::find(row().right.begin(), row().right.end(), t) == row().right.end()) return t;
    return 0;
  }
  int otherThan(int tag) const {
    const int w = firstWrong();
    return w && w != tag ? w : (tag == 1 ? 2 : 1);
  }
  vtr::GUI_Panal* panel() const {
    for (eng::Node* c : scene()->children())
      if (auto* p = dynamic_cast<vtr::GUI_Panal*>(c)) return p;
    return nullptr;
  }
  // Pictureless sprites at scale 0 on the layer: where a mark made at set-up waits.
  std::vector<eng::RefPtr<eng::Node>> hiddenMarks() const {
    std::vector<eng::RefPtr<eng::Node>> out;
    for (eng::Node* c : scene()->children())
      if (dynamic_cast<eng::Sprite*>(c) && !dynamic_cast<eng::Button*>(c) && c->pictureName().empty() &&
          c->scaleX() == 0)
        out.push_back(c);
    return out;
  }
};

}  // namespace scenetest

using scenetest::FrameSuite;

TEST_P(FrameSuite, SetUpWritesTheChainStateAndBuildsThePanelAndTheHero) {
  const scenetest::FrameRow& r = row();
  startRow();
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::_whichStoryPart, r.position);
  EXPECT_EQ(vtr::isTotalSubLevel, r.length);
  EXPECT_EQ(vtr::_whichSubPalace, r.position);
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  ASSERT_NE(heroSkeleton(), nullptr);
  EXPECT_EQ(heroSkeleton()->data().name(), r.prince == 1 ? "Princess" : "New_Prince_R");
  int panels = 0;
  for (eng::Node* c : scene()->children()) panels += dynamic_cast<vtr::GUI_Panal*>(c) != nullptr;
  EXPECT_EQ(panels, 1);
  ASSERT_NE(panel(), nullptr);
  EXPECT_EQ(panel()->localZOrder(), r.panelZ);
  EXPECT_FLOAT_EQ(scene()->scaleY(), 0.8f) << "the layer's height";
  // The scenes before this one have filled their bars.
  std::vector<float> expected(r.length, 0.0f);
  for (int k = 0; k < r.position - 1; ++k) expected[k] = 100;
  EXPECT_EQ(bars(), expected);
  ASSERT_EQ(static_cast<int>(scene()->toolButtons().size()), r.tools);
  for (int tag = 1; tag <= r.tools; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0) << "tool " << tag;
  EXPECT_EQ(tool(1)->isEnabled(), r.enable == scenetest::Enable::Born);
  EXPECT_EQ(tool(2)->isEnabled(), r.enable == scenetest::Enable::Born);
  EXPECT_EQ(hiddenMarks().empty(), !r.markAtSetUp) << "a hidden verdict mark at set-up";

  // Built again over other values, as a restart builds it: a level's first
  // scene writes the whole chain state, a later one only its place; both
  // write the hero's look.
  drv.advance(1.1);  // past the incoming fade
  vtr::_whichStoryPart = 9;
  vtr::isWhichPrince = 9;
  if (r.position == 1) vtr::isTotalSubLevel = 9, vtr::_CurrentStoryLevel = 99, vtr::_whichSubPalace = 9;
  ASSERT_TRUE(eng::Director::get().replaceScene(vtr::findScene(r.cls)(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::_whichStoryPart, r.position);
  EXPECT_EQ(vtr::isTotalSubLevel, r.length);
  EXPECT_EQ(vtr::_whichSubPalace, r.position);
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  ASSERT_NE(heroSkeleton(), nullptr);
  EXPECT_EQ(heroSkeleton()->data().name(), r.prince == 1 ? "Princess" : "New_Prince_R");
}

TEST_P(FrameSuite, ATapWhereAToolWillStandCountsForNothingBeforeTheToolsCome) {
  const scenetest::FrameRow& r = row();
  startRow();
  until(r.buttons - 0.3);
  for (int tag = 1; tag <= r.tools; ++tag) drv.tap(drv.screenCentre(tool(tag)));
  drv.advance(0.1);
  EXPECT_EQ(taps(), 0u);
  EXPECT_TRUE(eng::Input::get().isEnabled()) << "nothing locked";
  EXPECT_TRUE(screens().empty());
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png"), nullptr);
}

TEST_P(FrameSuite, TheToolsGrowInAFifthOfASecondAndTakeTapsFromTheirTime) {
  const scenetest::FrameRow& r = row();
  startRow();
  const bool born = r.enable == scenetest::Enable::Born;
  until(r.buttons - 0.05);
  for (int tag = 1; tag <= r.tools; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0) << "tool " << tag;
  EXPECT_EQ(tool(1)->isEnabled(), born);
  until(r.buttons + 0.1);
  for (int tag = 1; tag <= r.tools; ++tag) {
    EXPECT_GT(tool(tag)->scaleX(), 0) << "tool " << tag;
    EXPECT_LT(tool(tag)->scaleX(), 1) << "tool " << tag;
  }
  EXPECT_EQ(tool(1)->isEnabled(), r.enable != scenetest::Enable::AfterGrow);
  EXPECT_EQ(tool(2)->isEnabled(), r.enable != scenetest::Enable::AfterGrow);
  until(r.buttons + 0.25);
  for (int tag = 1; tag <= r.tools; ++tag) {
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 1) << "tool " << tag;
    EXPECT_FLOAT_EQ(tool(tag)->scaleY(), 1) << "tool " << tag;
    EXPECT_TRUE(tool(tag)->isEnabled()) << "tool " << tag;
  }
  const std::vector<double> entry = playsOf("Button_Scale.mp3");
  if (r.entrySound) {
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_NEAR(entry[0], r.buttons - r.entryLead, 2 * scenetest::kFrameSlack);
  } else {
    EXPECT_TRUE(entry.empty());
  }
  EXPECT_EQ(panel()->localZOrder(), r.panelZAtTools < 0 ? r.panelZ : r.panelZAtTools);
}

TEST_P(FrameSuite, ATapWhileTheToolsGrowCountsUnlessTheyAreEnabledOnceGrown) {
  const scenetest::FrameRow& r = row();
  startRow();
  until(r.buttons + 0.15);
  ASSERT_LT(tool(r.right[0])->scaleX(), 1) << "still growing";
  tapTool(r.right[0]);
  EXPECT_EQ(taps(), r.enable == scenetest::Enable::AfterGrow ? 0u : 1u);
}

TEST_P(FrameSuite, TheFirstTapLocksASecondToolDoesNothingAndTheVerdictShowsOverTheTappedTool) {
  const scenetest::FrameRow& r = row();
  startRow();
  const std::vector<eng::RefPtr<eng::Node>> atSetUp = hiddenMarks();
  until(r.buttons + 0.3);
  const int tag = r.right[0], other = otherThan(tag);
  vtr::LevelScene* self = scene();
  const eng::RefPtr<eng::Node> mine = eng::Director::get().runningScene();
  const std::vector<eng::Button*> tools = self->toolButtons();
  const eng::Vec2 at = tool(tag)->position();
  tapTool(tag);
  ASSERT_EQ(taps(), 1u);
  switch (r.lock) {
    case scenetest::Lock::Input:
      EXPECT_FALSE(eng::Input::get().isEnabled());
      break;
    case scenetest::Lock::Buttons:
      EXPECT_TRUE(eng::Input::get().isEnabled());
      for (eng::Button* b : tools) EXPECT_FALSE(b->isEnabled()) << "tool " << b->tag();
      break;
  }
  if (nextScreen().first.empty()) {
    drv.advance(0.1);
    tapTool(other);
    tapTool(tag);
    EXPECT_EQ(taps(), 1u) << "a second tap counted";
  }
  auto [screen, when] = awaitNextScreen();
  EXPECT_NE(screen, "") << "the right tool leads nowhere";
  EXPECT_EQ(screen.rfind("GameOver", 0), std::string::npos) << screen;
  // A verdict may come while the scene fades out.
  drv.advance(0.4);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png", mine.get()), nullptr);
  if (!r.rightMark) return;
  EXPECT_EQ(vtr::_whichSubPalace, r.position + 1) << "the right verdict moves the chain on";
  eng::Node* mark = drv.findByPicture("CM_Right.png", mine.get());
  ASSERT_NE(mark, nullptr) << "no verdict";
  EXPECT_EQ(mark->position(), at) << "the verdict is not over the tapped tool";
  EXPECT_EQ(mark->parent(), self);
  const bool madeAtSetUp =
      std::any_of(atSetUp.begin(), atSetUp.end(), [&](const eng::RefPtr<eng::Node>& n) { return n.get() == mark; });
  EXPECT_EQ(madeAtSetUp, r.markAtSetUp);
}

// Every tag of the row's tools, one visit each: once it is used no tap
// counts, on it or any other tool; a right one leads on with the right
// verdict, a wrong one ends on the game-over screen with the wrong verdict,
// over the tapped tool either way.
TEST_P(FrameSuite, EachToolEndsAsItsTagSaysAndTakesNoTapAfterIt) {
  const scenetest::FrameRow& r = row();
  for (int tag = 1; tag <= r.tools; ++tag) {
    SCOPED_TRACE("tool " + std::to_string(tag));
    const bool right = r.isRight(tag);
    startRow();
    until(r.buttons + 0.3);
    const eng::Vec2 at = tool(tag)->position();
    std::vector<eng::Vec2> onScreen;
    for (eng::Button* b : scene()->toolButtons()) onScreen.push_back(drv.screenCentre(b));
    const eng::RefPtr<eng::Node> mine = eng::Director::get().runningScene();
    useTool(tag);
    const size_t heard = taps();
    for (eng::Vec2 p : onScreen) {
      drv.tap(p);
      drv.advanceFrames(1);
    }
    drv.advanceFrames(1);
    EXPECT_EQ(taps(), heard) << "a tap after the tool counted";
    auto [screen, when] = awaitNextScreen(40);
    ASSERT_NE(screen, "");
    EXPECT_EQ(screen == "GameOver crossfade 0.500", !right) << screen;
    // A verdict may come while the scene fades out.
    drv.advance(0.4);
    EXPECT_EQ(drv.findByPicture(right ? "CM_Wrong.png" : "CM_Right.png", mine.get()), nullptr);
    if (right && !r.rightMark) continue;
    eng::Node* mark = drv.findByPicture(right ? "CM_Right.png" : "CM_Wrong.png", mine.get());
    ASSERT_NE(mark, nullptr) << "no verdict";
    EXPECT_EQ(mark->position(), at);
    drv.advance(0.8);
    expectNoLoopLeftBehind();
    eng::resetLayer();
  }
}

// Two fingers lifted from two tools in one frame: the first takes the tap
// and the lock drops the second, so only the first runs to its end.
TEST_P(FrameSuite, TwoToolsTappedInOneFrameStartTheFirstOnly) {
  const scenetest::FrameRow& r = row();
  const int right = r.right[0], other = otherThan(right);
  for (auto [first, second] : {std::pair<int, int>{right, other}, std::pair<int, int>{other, right}}) {
    SCOPED_TRACE("tools " + std::to_string(first) + " and " + std::to_string(second));
    startRow();
    until(r.buttons + 0.3);
    const eng::Vec2 a = drv.screenCentre(tool(first)), b = drv.screenCentre(tool(second));
    eng::Input::get().queueTouchBegan(1, a);
    eng::Input::get().queueTouchEnded(1, a);
    eng::Input::get().queueTouchBegan(2, b);
    eng::Input::get().queueTouchEnded(2, b);
    drv.advanceFrames(1);
    EXPECT_EQ(taps(), 1u);
    auto [screen, when] = awaitNextScreen(40);
    EXPECT_EQ(screen == scenetest::kLost, !r.isRight(first)) << screen;
    EXPECT_EQ(taps(), 1u);
    eng::resetLayer();
  }
}

// (frames since the growth began, scale), the same in every scene: the tools
// ease out at rate 0.15 (t to the power 1 / 0.15) over 0.2 s, the verdict
// mark backs out (overshoot 1.70158) over 0.2 s.
inline const std::pair<int, float> kToolGrow[] = {{6, 0.00984f}, {9, 0.14692f}, {11, 0.55986f}, {12, 1}, {20, 1}};
inline const std::pair<int, float> kMarkGrow[] = {{3, 0.81741f}, {6, 1.08770f}, {9, 1.06414f}, {12, 1}, {20, 1}};

TEST_P(FrameSuite, TheToolsAndTheVerdictGrowInAtTheirEase) {
  const scenetest::FrameRow& r = row();
  startRow();
  until(r.buttons - 0.05);
  // The growth's first frame is the first with the tools above scale 0.
  for (int f = 0; f < 30 && tool(1)->scaleX() == 0; ++f) drv.advanceFrames(1);
  ASSERT_GT(tool(1)->scaleX(), 0) << "the tools never grew";
  int done = 1;
  for (auto [frames, scale] : kToolGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    for (int tag = 1; tag <= r.tools; ++tag) {
      EXPECT_NEAR(tool(tag)->scaleX(), scale, 1e-3) << "tool " << tag << " frame " << frames;
      EXPECT_NEAR(tool(tag)->scaleY(), scale, 1e-3) << "tool " << tag << " frame " << frames;
    }
  }
  if (!r.rightMark) return;
  useTool(r.right[0]);
  // Held: a verdict that comes with the end still grows on the scene fading out.
  eng::RefPtr<eng::Node> verdict;
  for (int i = 0; i < 1500 && !(verdict = mark(scenetest::kRight)); ++i) drv.advanceFrames(1);
  ASSERT_NE(verdict.get(), nullptr);
  EXPECT_FLOAT_EQ(verdict->scaleX(), 0);
  done = 0;
  for (auto [frames, scale] : kMarkGrow) {
    drv.advanceFrames(frames - done);
    done = frames;
    EXPECT_NEAR(verdict->scaleX(), scale, 1e-3) << "frame " << frames;
    EXPECT_NEAR(verdict->scaleY(), scale, 1e-3) << "frame " << frames;
  }
}

TEST_P(FrameSuite, TheBackKeyAfterTheLockLeavesOnlyWhereTheToolsAreLocked) {
  const scenetest::FrameRow& r = row();
  startRow();
  until(r.buttons + 0.3);
  const uint64_t mine = eng::Director::get().runningScene()->id();
  const double tap = tapTool(r.right[0]);
  until(tap + 0.5);
  const std::vector<eng::Audio::Effect> before = eng::Audio::get().playing();
  drv.backKey();
  drv.advanceFrames(1);
  if (r.lock == scenetest::Lock::Buttons) {
    // The panel stops every sound the scene was playing as it leaves.
    for (const eng::Audio::Effect& e : before)
      if (e.ownerScene == mine) {
        EXPECT_FALSE(eng::Audio::get().isPlaying(e.id)) << e.file << " plays on";
      }
  }
  drv.advance(0.1);
  auto changes = screens();
  if (r.lock == scenetest::Lock::Buttons) {
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
    EXPECT_NEAR(changes[0].second, tap + 0.5, scenetest::kFrameSlack);
    // Nothing of the scene comes after its fade.
    drv.backKey();
    drv.advance(12);
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr) << "a verdict on the level list";
    expectNoLoopLeftBehind();
  } else {
    for (auto& c : changes) EXPECT_NE(c.first, "Level_Screen crossfade 1.000") << "the back key answered";
  }
}

TEST_P(FrameSuite, TheBackKeyComesOnAtOneSecond) {
  start(row().cls);
  until(0.4);
  EXPECT_FALSE(eng::Input::get().isEnabled()) << "input on during the incoming fade";
  until(0.95);
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_TRUE(screens().empty()) << "the back key answered before 1 s";
  until(1.05);
  EXPECT_TRUE(eng::Input::get().isEnabled());
  const uint64_t mine = eng::Director::get().runningScene()->id();
  drv.backKey();
  drv.advanceFrames(1);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
  // The panel stops every sound of the scene as it leaves.
  for (auto& e : eng::Audio::get().playing()) EXPECT_NE(e.ownerScene, mine) << e.file << " plays on";
}

#define VTR_FRAME_ROWS(World, rows) \
  INSTANTIATE_TEST_SUITE_P(World, FrameSuite, ::testing::ValuesIn(rows), scenetest::frameName)
