// What every palace scene of levels 21 to 25 does alike, row by row of the
// palace's tables: its place in the chain, the heroine's walk-in and its walk
// sound, the tools' time, places and state at birth, the back key's timing,
// and the lock after the first tap; then the lock's variants side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/input.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::kFrameSlack;

struct Row {
  const char* cls;
  int level, position, length;
  int right;
  double buttons;        // `Button_Come`
  bool bornEnabled;
  const char* icon1;     // tool 1's picture
  float y2;              // tool 2's height
  float walkTo[2];       // where the walk-in ends (or where she hangs)
  double walkEnds;
  double reactionAt;     // the walk sound stops and the reaction plays (0: no walk sound)
  const char* reaction;
  const char* next;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

// Typed from the palace tables and the scenes' set-ups.
const Row kRows[] = {
    {"S1_Palace_1", 21, 1, 1, 2, 3.5, true, "S1_P1_Icon_1_1.png", 183, {436, 269}, 0, 0, nullptr,
     "Level_Complete_View"},
    {"S1_Palace_2", 22, 1, 1, 1, 9.6, false, "S1_P2_Icon_1_1.png", 183, {350, 305}, 3.5, 4, "Ch_hmm.mp3",
     "Level_Complete_View"},
    {"S1_Palace_3", 23, 1, 2, 2, 8.1, true, "S1_P3_Icon_1_1.png", 183, {150, 295}, 2, 2.5, "Ch_hmm.mp3",
     "S1_Palace_3_2"},
    {"S1_Palace_3_2", 23, 2, 2, 1, 5.5, false, "S1_Palace_3_2_Icon_1.png", 183, {120, 285}, 2, 2.5,
     "Ch_Scare.mp3", "Level_Complete_View"},
    {"Palace_4_1", 24, 1, 2, 1, 8.1, true, "Palace_4_1_Icon_1.png", 183, {110, 285}, 2, 2.5, "Ch_hmm.mp3",
     "Palace_4_2"},
    {"Palace_4_2", 24, 2, 2, 1, 8.1, true, "Palace_4_2_Icon_1.png", 183, {110, 285}, 2, 2.5, "Ch_hmm.mp3",
     "Level_Complete_View"},
    {"Palace_5_1", 25, 1, 2, 2, 8.1, true, "Palace_5_1_Icon_1.png", 183, {23, 325}, 2, 2.5, "Ch_hmm.mp3",
     "Palace_5_2"},
    {"Palace_5_2", 25, 2, 2, 2, 8.8, true, "Palace_5_2_Icon_1.png", 183, {269, 314}, 3, 3.2, "Ch_hmm.mp3",
     "Level_Complete_View"},
};

struct PalaceFrame : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
  // Waits up to `limit` s for the first change of screen.
  std::pair<std::string, double> awaitNextScreen(double limit = 20) {
    for (double t = 0; t < limit && nextScreen().first.empty(); t += eng::kFrame) drv.advanceFrames(1);
    return nextScreen();
  }
  // Once the fade is over, every looped sound playing belongs to the screen that shows.
  void expectNoLoopLeftBehind() {
    drv.advance(1.2);
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing())
      if (e.loop) {
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
  }
};

TEST_P(PalaceFrame, SetUpWritesItsPlaceAndBuildsThePanelTheHeroineAndTheTools) {
  const Row& r = GetParam();
  start(r.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, r.level);
  EXPECT_EQ(vtr::_whichStoryPart, r.position);
  EXPECT_EQ(vtr::isTotalSubLevel, r.length);
  EXPECT_EQ(vtr::isWhichPrince, 1);
  EXPECT_EQ(vtr::_whichSubPalace, r.position);
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), 100);
    }
  EXPECT_EQ(panels, 1);
  EXPECT_FLOAT_EQ(scene()->scaleY(), 0.8f);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->pictureName(), r.icon1);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, r.y2));
  for (int tag = 1; tag <= 2; ++tag) {
    EXPECT_EQ(tool(tag)->tag(), tag);
    EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0);
    EXPECT_EQ(tool(tag)->isEnabled(), r.bornEnabled) << "tool " << tag;
  }
  ASSERT_NE(heroSkeleton(), nullptr);
  EXPECT_TRUE(heroSkeleton()->isVisible());
  until(r.walkEnds + 0.05);
  EXPECT_NEAR(heroSkeleton()->position().x, r.walkTo[0], 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, r.walkTo[1], 0.01);
}

TEST_P(PalaceFrame, TheWalkSoundRunsFromHalfASecondToTheReaction) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons - 0.1);
  if (!r.reaction) {
    EXPECT_TRUE(playsOf("Ch_Walk.mp3").empty());
    return;
  }
  auto walk = playsOf("Ch_Walk.mp3");
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(walk[0], 0.5, kFrameSlack);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  auto reaction = playsOf(r.reaction);
  ASSERT_EQ(reaction.size(), 1u);
  EXPECT_NEAR(reaction[0], r.reactionAt, kFrameSlack);
  // Stopped by its id, at the reaction.
  int stops = 0;
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::Stop) {
      ++stops;
      EXPECT_NEAR(e.time - sceneStart, r.reactionAt, kFrameSlack);
    }
  EXPECT_EQ(stops, 1);
}

TEST_P(PalaceFrame, TheToolsComeAtTheirTimeAndNotBefore) {
  const Row& r = GetParam();
  start(r.cls);
  // A tap where the tools will be, before they come, counts for nothing.
  until(r.buttons - 0.4);
  drv.tap(drv.screenCentre(tool(1)));
  drv.tap(drv.screenCentre(tool(2)));
  drv.advance(0.1);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(r.buttons - 0.05);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  until(r.buttons + 1.0 / 60);
  // Enabled as the growth starts, grown in 0.2 s.
  EXPECT_TRUE(tool(1)->isEnabled());
  EXPECT_TRUE(tool(2)->isEnabled());
  EXPECT_LT(tool(2)->scaleX(), 1);
  auto entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], r.buttons, kFrameSlack);
  until(r.buttons + 0.25);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  EXPECT_FLOAT_EQ(tool(2)->scaleX(), 1);
}

TEST_P(PalaceFrame, TheBackKeyLeavesFromOneSecondOnAndStopsTheWalkSound) {
  start(GetParam().cls);
  until(0.8);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_TRUE(nextScreen().first.empty());
  until(1.1);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
}

TEST_P(PalaceFrame, TheFirstTapLocksEverythingUntilTheNextScreen) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.3);
  tapTool(r.right);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  tapTool(3 - r.right);
  drv.backKey();
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, std::string(r.next) + " crossfade 0.500");
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png", eng::Director::get().outgoingScene()), nullptr);
  EXPECT_EQ(vtr::_whichSubPalace, r.position + 1);
  expectNoLoopLeftBehind();
  EXPECT_EQ(screens().size(), 1u);
}

TEST_P(PalaceFrame, ATagOfNoToolLocksAndRunsNothing) {
  start(GetParam().cls);
  until(GetParam().buttons + 0.3);
  eng::Node* stranger = eng::Node::create();
  stranger->setTag(3);
  scene()->MainButtonClick(stranger, eng::TouchType::Ended);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  drv.advance(15);
  EXPECT_TRUE(nextScreen().first.empty());
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceFrame, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- the lock's variants

struct Variant {
  const char* name;
  const char* cls;
  double buttons;
  int right;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// Born enabled, born disabled, and the lock that switches all input off first:
// each answers one tap only, during the growth already, and no back key after it.
const Variant kVariants[] = {
    {"BornEnabled", "S1_Palace_3", 8.1, 2},
    {"BornDisabled", "S1_Palace_2", 9.6, 1},
    {"AllInputFirst", "Palace_5_1", 8.1, 2},
};

struct PalaceLock : scenetest::SceneFixture, ::testing::WithParamInterface<Variant> {
  void SetUp() override {
    if (!vtr::findScene(GetParam().cls)) GTEST_SKIP() << GetParam().cls << " is not built";
  }
};

TEST_P(PalaceLock, ATapDuringTheGrowthUsesTheToolAndNothingAnswersAfterIt) {
  const Variant& v = GetParam();
  start(v.cls);
  until(v.buttons + 0.1);
  ASSERT_LT(tool(v.right)->scaleX(), 1);
  const double tap = tapTool(v.right);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  EXPECT_FALSE(scene()->isKeyboardEnabled());
  until(tap + 0.5);
  tapTool(3 - v.right);
  tapTool(v.right);
  drv.backKey();
  drv.advance(0.5);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_TRUE(nextScreen().first.empty());
  drv.advance(12);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_EQ(screens()[0].first.find("Level_Screen"), std::string::npos);
}

TEST_P(PalaceLock, TwoFingersReleasedOnBothToolsInOneBatchStartOneTool) {
  const Variant& v = GetParam();
  start(v.cls);
  until(v.buttons + 0.3);
  eng::Vec2 a = drv.screenCentre(tool(1)), b = drv.screenCentre(tool(2));
  // Both touches reach the engine in the same frame.
  eng::Input::get().queueTouchBegan(1, a);
  eng::Input::get().queueTouchEnded(1, a);
  eng::Input::get().queueTouchBegan(2, b);
  eng::Input::get().queueTouchEnded(2, b);
  drv.advanceFrames(1);
  // The tap road ran once: one log line, one tap sound.
  int clicks = 0;
  for (auto& d : drv.record().details(eng::RecKind::Log))
    if (d.find("Button clicked ENDED") != std::string::npos) ++clicks;
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
  EXPECT_FALSE(eng::Input::get().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceLock, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
