// The palace scenes of levels 21 to 25, row by row of the palace's tables:
// where the tools stand and what tool 1 shows, the heroine's walk-in and its
// walk sound, where the right tool leads, and two taps that reach the tap
// road in one frame. The frame's facts of every palace scene are the frame
// rows'.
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
  int right;
  double buttons;        // `Button_Come`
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
    {"S1_Palace_1", 2, 3.5, "S1_P1_Icon_1_1.png", 183, {436, 269}, 0, 0, nullptr,
     "Level_Complete_View"},
    {"S1_Palace_2", 1, 9.6, "S1_P2_Icon_1_1.png", 183, {350, 305}, 3.5, 4, "Ch_hmm.mp3",
     "Level_Complete_View"},
    {"S1_Palace_3", 2, 8.1, "S1_P3_Icon_1_1.png", 183, {150, 295}, 2, 2.5, "Ch_hmm.mp3",
     "S1_Palace_3_2"},
    {"S1_Palace_3_2", 1, 5.5, "S1_Palace_3_2_Icon_1.png", 183, {120, 285}, 2, 2.5,
     "Ch_Scare.mp3", "Level_Complete_View"},
    {"Palace_4_1", 1, 8.1, "Palace_4_1_Icon_1.png", 183, {110, 285}, 2, 2.5, "Ch_hmm.mp3",
     "Palace_4_2"},
    {"Palace_4_2", 1, 8.1, "Palace_4_2_Icon_1.png", 183, {110, 285}, 2, 2.5, "Ch_hmm.mp3",
     "Level_Complete_View"},
    {"Palace_5_1", 2, 8.1, "Palace_5_1_Icon_1.png", 183, {23, 325}, 2, 2.5, "Ch_hmm.mp3",
     "Palace_5_2"},
    {"Palace_5_2", 2, 8.8, "Palace_5_2_Icon_1.png", 183, {269, 314}, 3, 3.2, "Ch_hmm.mp3",
     "Level_Complete_View"},
};

struct Palace21to25 : scenetest::SceneFixture, ::testing::WithParamInterface<Row> {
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

TEST_P(Palace21to25, ToolsStandInTheirPlacesAndTheHeroineWalksIn) {
  const Row& r = GetParam();
  start(r.cls);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->pictureName(), r.icon1);
  EXPECT_EQ(tool(1)->position(), eng::Vec2(301, 185));
  EXPECT_EQ(tool(2)->position(), eng::Vec2(467, r.y2));
  ASSERT_NE(heroSkeleton(), nullptr);
  EXPECT_TRUE(heroSkeleton()->isVisible());
  until(r.walkEnds + 0.05);
  EXPECT_NEAR(heroSkeleton()->position().x, r.walkTo[0], 0.01);
  EXPECT_NEAR(heroSkeleton()->position().y, r.walkTo[1], 0.01);
}

TEST_P(Palace21to25, TheWalkSoundRunsFromHalfASecondToTheReaction) {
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

TEST_P(Palace21to25, TheRightToolLeadsToItsNextScene) {
  const Row& r = GetParam();
  start(r.cls);
  until(r.buttons + 0.3);
  tapTool(r.right);
  auto [screen, at] = awaitNextScreen();
  EXPECT_EQ(screen, std::string(r.next) + " crossfade 0.500");
  expectNoLoopLeftBehind();
  EXPECT_EQ(screens().size(), 1u);
}

TEST_P(Palace21to25, ATagOfNoToolLocksAndRunsNothing) {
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

INSTANTIATE_TEST_SUITE_P(Palace, Palace21to25, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- the lock's variants

struct Variant {
  const char* name;
  const char* cls;
  double buttons;
  int right;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// Born enabled, born disabled, and the lock that switches all input off first.
const Variant kVariants[] = {
    {"BornEnabled", "S1_Palace_3", 8.1, 2},
    {"BornDisabled", "S1_Palace_2", 9.6, 1},
    {"AllInputFirst", "Palace_5_1", 8.1, 2},
};

struct PalaceLock : scenetest::SceneFixture, ::testing::WithParamInterface<Variant> {
};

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
