// How road scenes end beyond the shared tables: the rain scene's verdict
// and fade on one frame or the next, the passage that either tool crosses
// at once, and the last scene of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "screens/GameOver.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_special.h"

namespace {

using roadtest::RoadSpecial;

using scenetest::kFrameSlack;


using Road_9_4 = RoadSpecial;
using Road_10_4 = RoadSpecial;

// Steps one frame at a time around the expected moment and notes the first frame that has the tick
// and the first that has the screen change.
TEST_F(Road_9_4, ShowsItsVerdictOnTheFadesFrameOrTheOneBefore) {
  start("Road_9_4");
  until(scenetest::toolTimeOf("Road_9_4") + 0.5);
  const double tap = tapTool(2);
  // Begins a tenth of a second before the verdict is due at 6.0, so that its first frame is
  // caught.
  until(tap + 5.9);
  // -1 means not seen yet; the loop ends with the fade or after 20 frames.
  double markAt = -1, fadeAt = -1;
  for (int f = 0; f < 20 && fadeAt < 0; ++f) {
    drv.advanceFrames(1);
    // Once the fade has begun, the tick belongs to the outgoing scene, so the search has to move
    // there.
    eng::Node* where = outgoing() ? outgoing() : drv.scene();
    if (markAt < 0 && drv.findByPicture("CM_Right.png", where)) markAt = now();
    if (!nextScreen().first.empty()) fadeAt = now();
  }
  ASSERT_GE(markAt, 0);
  ASSERT_GE(fadeAt, 0);
  EXPECT_EQ(nextScreen().first, "Level_Complete_View crossfade 1.000");
  EXPECT_NEAR(markAt - tap, 6.0, kFrameSlack);
  // The difference is zero when both come on one frame and one frame's length when the tick leads;
  // 1e-9 only absorbs rounding.
  EXPECT_GE(fadeAt - markAt, -1e-9) << "the fade never comes before the verdict";
  EXPECT_LE(fadeAt - markAt, eng::kFrame + 1e-9);
  // The last bar fills under the fade.
  EXPECT_EQ(vtr::_whichSubPalace, 5);
  // Still inside the one-second crossfade, while the outgoing scene and its bars can be searched.
  drv.advance(0.6);
  std::vector<float> full;
  for (eng::Node* n :
       drv.findAll([](eng::Node* n) { return dynamic_cast<eng::ProgressTimer*>(n); }, outgoing()))
    full.push_back(static_cast<eng::ProgressTimer*>(n)->percentage());
  EXPECT_EQ(full, std::vector<float>(4, 100.0f));
}

struct Road_10_2 : RoadSpecial, ::testing::WithParamInterface<int> {};

TEST_P(Road_10_2, EitherToolGivesTheTickAndHandsOverAtOnce) {
  const int tag = GetParam();
  start("Road_10_2");
  until(scenetest::toolTimeOf("Road_10_2") + 0.5);
  // Noted before the tap, because the tick is later compared with the place where the tool stood.
  const eng::Vec2 at = tool(tag)->position();
  // What the scene's own skeletons are asked from the tap on.
  std::vector<std::string> own;
  // Collected before the tap, so the list holds this scene's skeletons and not the next one's. The
  // added space stops a name from matching a longer one that begins with it.
  for (eng::Node* n :
       drv.findAll([](eng::Node* n) { return dynamic_cast<eng::SkeletonNode*>(n) != nullptr; }))
    own.push_back(static_cast<eng::SkeletonNode*>(n)->recordName() + " ");
  auto ownLines = [&] {
    size_t k = 0;
    // Counts record lines that begin with one of the names. Two skeletons sharing a name count a
    // line twice, which does no harm since only the counts before and after the tap are compared.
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
  // Already the number of the scene being entered, the third of its level.
  EXPECT_EQ(vtr::_whichSubPalace, 3);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  // No tool animation: nothing more was asked of any skeleton.
  EXPECT_EQ(ownLines(), before);
  // Twice the crossfade's length, enough for a second, unwanted screen change to show up.
  drv.advance(1.0);
  EXPECT_EQ(screens().size(), 1u);
}

// The passage cannot fail; a failure after it resumes the scene that failed,
// and the passage is not played again.
TEST_P(Road_10_2, IsNotPlayedAgainWhenTheSceneAfterItFailsAndIsResumed) {
  start("Road_10_2");
  until(scenetest::toolTimeOf("Road_10_2") + 0.5);
  tapTool(GetParam());
  followTo("Road_10_3 crossfade 0.500");
  until(scenetest::toolTimeOf("Road_10_3") + 0.5);
  ASSERT_EQ(scene()->className(), "Road_10_3");
  // Tool 2 is wrong in this scene, where only tool 1 is right.
  const double bomb = tapTool(2);
  until(bomb + 5.85);
  followTo("GameOver crossfade 0.500");
  until(1.5);
  eng::Node* resume = drv.findByTag(vtr::GameOver::kCoinResumeTag);
  ASSERT_NE(resume, nullptr);
  drv.tap(drv.screenCentre(resume));
  drv.advance(1.5);
  const std::vector<std::pair<std::string, double>> changes = screens();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().first, "Road_10_3 crossfade 0.500");
  // The space after the name makes this match the whole class name at the start of the entry.
  for (auto& [screen, at] : changes) EXPECT_NE(screen.rfind("Road_10_2 ", 0), 0u) << screen;
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->className(), "Road_10_3");
  // The passage's bar stays full although it was not replayed; the resumed third scene's own bar
  // is still empty.
  EXPECT_EQ(bars(), std::vector<float>({100, 100, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Road, Road_10_2, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                           // Gives the test names the endings Tool1 and Tool2.
                           return "Tool" + std::to_string(i.param);
                         });

// Unlike the passage above, this scene leaves input on and disables its two tools instead.
TEST_F(Road_10_4, KeepsInputOnAndEndsOnTheLevelComplete) {
  start("Road_10_4");
  until(scenetest::toolTimeOf("Road_10_4") + 0.5);
  const double tap = tapTool(2);
  EXPECT_TRUE(eng::Input::get().isEnabled());
  EXPECT_FALSE(tool(1)->isEnabled());
  EXPECT_FALSE(tool(2)->isEnabled());
  // Runs half a second past the expected 10.5, so the change is already recorded when its time is
  // read.
  until(tap + 11.0);
  EXPECT_EQ(nextScreen().first, "Level_Complete_View crossfade 1.000");
  EXPECT_NEAR(nextScreen().second - tap, 10.5, kFrameSlack);
}

}  // namespace
