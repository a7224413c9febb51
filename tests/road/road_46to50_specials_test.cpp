// What levels 46 to 50 do beyond the frame: the ant scene's late buttons,
// the stuck hero's cry on his own skeleton, the three gated tools, the glass
// scene's return to idle, the rain scene's verdict and fade on one frame or
// the next, the passage that either tool crosses at once, and the last
// scene of the game.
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

namespace {

using scenetest::kFrameSlack;

// Base of the gate and passage fixtures below, which add only a parameter and their own checks.
struct Road46to50 : scenetest::SceneFixture {
  // Null means that no scene is on its way out; callers then look in the running scene.
  eng::Node* outgoing() const { return eng::Director::get().outgoingScene(); }
  // Scene times of skeleton record lines that contain `what`.
  std::vector<double> skeletonAt(const std::string& what) const {
    // Record times are absolute, so the scene's start is taken off to make them comparable with
    // the timelines. The text is matched anywhere in a line, which means that lines of every
    // skeleton count.
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Skeleton && e.detail.find(what) != std::string::npos)
        out.push_back(e.time - sceneStart);
    return out;
  }
};

TEST_F(Road46to50, TheAntScenesButtonsSoundASecondBeforeTheyGrow) {
  start("Road_6_3");
  // This moment lies between the sound at 14.9 and the growth at 15.9, so the sound must have
  // played while the tools are still at scale 0.
  until(15.85);
  ASSERT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Button_Scale.mp3")[0], 14.9, kFrameSlack);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 0) << tag;
  // The sound alone does not open the tools: a tap in this gap must leave no press sound.
  tapTool(2);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  // A quarter of a second after the growth starts, all three tools must have reached full size.
  until(16.15);
  for (int tag = 1; tag <= 3; ++tag) EXPECT_FLOAT_EQ(tool(tag)->scaleX(), 1) << tag;
}

TEST_F(Road46to50, TheAntSceneCountsEveryTouchItEnds) {
  start("Road_6_3");
  until(2.0);
  // The counter is a global that may not start from zero, so only its rise is checked. Two taps
  // within one frame must add two, even though no tool has grown yet.
  const int before = vtr::TempCNT;
  drv.tap(100, 900);
  drv.tap(600, 700);
  drv.advanceFrames(1);
  EXPECT_EQ(vtr::TempCNT, before + 2);
}

TEST_F(Road46to50, TheStuckHerosCryGrowsOutOfHisOwnSkeleton) {
  start("Road_View_7_1");
  eng::SkeletonNode* s = heroSkeleton();
  ASSERT_NE(s, nullptr);
  // Tag 100 is used twice, for the bubble under the skeleton and for the label under the bubble.
  // Each lookup therefore has to start from the right parent.
  eng::Node* bubble = s->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->pictureName(), "Common_Thinking_Popup.png");
  EXPECT_EQ(bubble->position(), eng::Vec2(600, 600));
  auto* text = dynamic_cast<eng::Label*>(bubble->getChildByTag(100));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->displayText(), "\t \t oh no! \n \t I'm Stuck,\n \t Please Get \n \t me out.");
  EXPECT_FLOAT_EQ(text->fontSize(), 15);
  until(4.45);
  EXPECT_FLOAT_EQ(bubble->scaleX(), 0);
  until(4.7);
  // The bubble is fetched by tag again from here on, because it leaves the skeleton before 6.9 and
  // the pointer taken at the start must not be relied on after that.
  EXPECT_NEAR(s->getChildByTag(100)->scaleX(), 2.0f, 0.01f);
  // The tools sound at 6.8, so a tenth of a second later the cry must be gone and the tools
  // announced.
  until(6.9);
  EXPECT_EQ(s->getChildByTag(100), nullptr);
  EXPECT_NEAR(playsOf("Button_Scale.mp3").at(0), 6.8, kFrameSlack);
}

// ---------------------------------------------------------------- gated tools

struct Gate {
  const char* cls;
  // Scene time at which the tools start to grow. The tests add half a second before tapping, so
  // Road_View_7_3 is first tapped at 16.3.
  double buttons;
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
    {"Road_View_7_3", 15.8, "Road_3_3_Icon_3.png", "RV_7_3_Icon_4.png", "CM_Right.png", 5.1, 2, 2.5},
    {"Road_View_8_1", 11.1, "Road_3_3_Icon_3.png", "RV_8_1_Icon_3.png", "CM_Wrong.png", 3.0, 2, 6.0},
    {"Road_View_8_4", 10.2, "RV_3_2_Icon_3.png", "RV_8_4_Icon_3.png", "CM_Right.png", 7.0, 2, 11.0},
};

struct Road46to50Gate : Road46to50, ::testing::WithParamInterface<Gate> {
  // A shut gate shows in three places that change together: the button's name, its picture and the
  // number of taps it still needs. The first two tests call this again after tapping, to prove
  // that nothing has moved yet.
  void expectLocked() {
    eng::Button* b = tool(3);
    EXPECT_EQ(b->name(), "VIDEOADSHOW");
    EXPECT_EQ(b->pictureName(), GetParam().locked);
    EXPECT_EQ(scene()->tapsFor(3), 2);
  }
};

TEST_P(Road46to50Gate, TwoTapsInOneFrameOnlyStartTheCheckAndTheNextFrameUnlocks) {
  const Gate& g = GetParam();
  start(g.cls);
  until(g.buttons + 0.5);
  expectLocked();
  EXPECT_TRUE(vtr::Video_Show);
  // The centre is read once and both taps are sent before a frame is run, so the second tap meets
  // the gate in the same state as the first.
  eng::Vec2 p = drv.screenCentre(tool(3));
  drv.tap(p);
  drv.tap(p);
  drv.advanceFrames(1);
  // Both taps are heard, but they lead to a single unlocking, and not yet on this frame.
  EXPECT_EQ(playsOf("button_press.mp3").size(), 2u);
  expectLocked();
  // Neither tap locks the scene.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  for (eng::Button* b : scene()->toolButtons()) EXPECT_TRUE(b->isEnabled());

  // The check is answered one frame later. Name, picture, flag and tap count all change here, the
  // count falling from 2 to 1.
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
  EXPECT_EQ(tool(3)->pictureName(), g.unlocked);
  EXPECT_FALSE(vtr::Video_Show);
  EXPECT_EQ(scene()->tapsFor(3), 1);
  drv.advance(0.5);
  EXPECT_EQ(drv.findByPicture(g.mark), nullptr);

  // Only this tap uses the tool: it renames the button once more and disables the whole row. In
  // Road_View_7_3 the tick is due 5.1 seconds later and is looked for at 5.15.
  const double tap = tapTool(3);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW_1");
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  until(tap + g.verdict + 0.05);
  EXPECT_NE(drv.findByPicture(g.mark), nullptr);
  EXPECT_FALSE(vtr::Video_Show) << "stays false for the rest of the scene";
}

TEST_P(Road46to50Gate, AnotherToolTappedWhileTheCheckWaitsLeavesTheGateLockedForGood) {
  const Gate& g = GetParam();
  start(g.cls);
  until(g.buttons + 0.5);
  drv.tap(drv.screenCentre(tool(3)));
  // The order matters. The gate's check is already waiting when the other tool locks the scene in
  // the same frame, and that lock must win: after a further second the gate is still shut and the
  // flag still up.
  drv.tap(drv.screenCentre(tool(g.other)));
  drv.advanceFrames(1);
  for (eng::Button* b : scene()->toolButtons()) EXPECT_FALSE(b->isEnabled());
  drv.advance(1.0);
  expectLocked();
  EXPECT_TRUE(vtr::Video_Show);
}

TEST_P(Road46to50Gate, AResumedSceneStartsLockedAgainAndUnlocksTheSameWay) {
  const Gate& g = GetParam();
  failAndResumeForCoins(g.cls, g.buttons, g.other, g.gameOver);
  // A fatal failure inside a helper returns only from the helper, so the test has to stop itself
  // here.
  if (HasFailure()) return;
  until(g.buttons + 0.5);
  EXPECT_TRUE(vtr::Video_Show);
  expectLocked();
  tapTool(3);
  // tapTool has already run the tap's own frame, so one more brings the unlocking; the bare
  // drv.tap above needs two.
  drv.advanceFrames(1);
  EXPECT_EQ(tool(3)->name(), "Not_VIDEOADSHOW");
}

INSTANTIATE_TEST_SUITE_P(Road, Road46to50Gate, ::testing::ValuesIn(kGates),
                         [](const ::testing::TestParamInfo<Gate>& i) { return std::string(i.param.cls); });

// ---------------------------------------------------------------- the rest

TEST_F(Road46to50, TheGlassSceneSetsTheHeroIdleAsItsToolsCome) {
  start("Road_View_8_1");
  // Stops a tenth of a second after the tools come at 11.1, so that the last idle line found is
  // the one set for them.
  until(11.2);
  std::vector<double> idle = skeletonAt("set 0 Idle_EB loop");
  ASSERT_FALSE(idle.empty());
  EXPECT_NEAR(idle.back(), 11.1, kFrameSlack);
  // The search above accepts any skeleton, so the count is compared with the lines under the
  // hero's own record name.
  EXPECT_EQ(skeletonLines(heroSkeleton()->recordName() + " set 0 Idle_EB").size(), idle.size());
}

TEST_F(Road46to50, TheRainScenesVerdictComesOnTheFadesFrameOrTheOneBefore) {
  start("Road_9_4");
  until(9.7);
  const double tap = tapTool(2);
  // Stops a tenth of a second before the verdict is due and then steps single frames, because the
  // order of two events one frame apart has to be seen.
  until(tap + 5.9);
  double markAt = -1, fadeAt = -1;
  for (int f = 0; f < 20 && fadeAt < 0; ++f) {
    drv.advanceFrames(1);
    // Once the fade begins, the scene that holds the mark is the outgoing one. The mark is looked
    // for before the fade, so if both come on one frame they get the same time.
    eng::Node* where = outgoing() ? outgoing() : drv.scene();
    if (markAt < 0 && drv.findByPicture("CM_Right.png", where)) markAt = now();
    if (!nextScreen().first.empty()) fadeAt = now();
  }
  ASSERT_GE(markAt, 0);
  ASSERT_GE(fadeAt, 0);
  EXPECT_EQ(nextScreen().first, "Level_Complete_View crossfade 1.000");
  EXPECT_NEAR(markAt - tap, 6.0, kFrameSlack);
  EXPECT_GE(fadeAt - markAt, -1e-9) << "the fade never comes before the verdict";
  // The gap may be zero or one frame; the tiny margin only absorbs rounding.
  EXPECT_LE(fadeAt - markAt, eng::kFrame + 1e-9);
  // The last bar fills under the fade.
  EXPECT_EQ(vtr::_whichSubPalace, 5);
  // The fade lasts one second, so after 0.6 the outgoing scene still exists and its four bars can
  // be read at 100.
  drv.advance(0.6);
  std::vector<float> full;
  for (eng::Node* n :
       drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, outgoing()))
    full.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
  EXPECT_EQ(full, std::vector<float>(4, 100.0f));
}

struct Road46to50Passage : Road46to50, ::testing::WithParamInterface<int> {};

TEST_P(Road46to50Passage, EitherToolGivesTheTickAndHandsOverAtOnce) {
  const int tag = GetParam();
  start("Road_10_2");
  EXPECT_TRUE(scene()->isRightTag(1));
  EXPECT_TRUE(scene()->isRightTag(2));
  until(12.4);
  // Read before the tap, since the tap already starts the change of scene.
  const eng::Vec2 at = tool(tag)->position();
  // What the scene's own skeletons are asked from the tap on.
  std::vector<std::string> own;
  // The names are gathered before the tap, so skeletons of the next scene are not mixed in. The
  // added space ends each name: without it, a name that begins a longer one would match that one's
  // lines too.
  for (eng::Node* n :
       drv.findAll([](eng::Node* n) { return dynamic_cast<eng::SkeletonNode*>(n) != nullptr; }))
    own.push_back(static_cast<eng::SkeletonNode*>(n)->recordName() + " ");
  // Counts the lines that begin with one of those names. Searching backwards from position 0 can
  // match only at the start, and each comparison adds 0 or 1.
  auto ownLines = [&] {
    size_t k = 0;
    for (const std::string& line : drv.record().details(eng::RecKind::Skeleton))
      for (const std::string& name : own) k += line.rfind(name, 0) == 0;
    return k;
  };
  const size_t before = ownLines();
  const double tap = tapTool(tag);
  auto [screen, when] = nextScreen();
  EXPECT_EQ(screen, "Road_10_3 crossfade 0.500");
  EXPECT_NEAR(when, tap, kFrameSlack);
  ASSERT_NE(outgoing(), nullptr);
  eng::Node* mark = drv.findByPicture("CM_Right.png", outgoing());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->position(), at);
  // Scene 3 of the chain is already current while scene 2 fades out.
  EXPECT_EQ(vtr::_whichSubPalace, 3);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  // No tool animation: nothing more was asked of any skeleton.
  EXPECT_EQ(ownLines(), before);
  // Twice the length of the fade, so a second change of screen would have shown up.
  drv.advance(1.0);
  EXPECT_EQ(screens().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Road, Road46to50Passage, ::testing::Values(1, 2));

TEST_F(Road46to50, TheLastSceneOfTheGameKeepsInputOnAndEndsOnTheLevelComplete) {
  start("Road_10_4");
  until(9.6);
  const double tap = tapTool(2);
  // Unlike the three scenes before it, this one locks by disabling its buttons alone.
  EXPECT_TRUE(eng::Input::get().isEnabled());
  EXPECT_FALSE(tool(1)->isEnabled());
  EXPECT_FALSE(tool(2)->isEnabled());
  // Half a second past the expected 10.5, so the change is on record before it is read.
  until(tap + 11.0);
  EXPECT_EQ(nextScreen().first, "Level_Complete_View crossfade 1.000");
  EXPECT_NEAR(nextScreen().second - tap, 10.5, kFrameSlack);
}

}  // namespace
