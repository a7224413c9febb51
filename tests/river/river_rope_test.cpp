// The rope of the stuck raft: its tip-over waits for the length of the
// hero's rope animation, read from the skeleton when the tool is chosen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell/hero_skeletons.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "tests/common/temp_dir.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using scenetest::kFrameSlack;
using River_3_1 = RiverSpecial;

using scenetest::kLost;

// Writes a hero skeleton whose rope animation lasts `rope` seconds.
eng::SkeletonDataPtr heroWithRope(double rope) {
  const testtmp::TempDir dir("vtr-rope");
  const std::string json = dir.file("rope_hero.json"), atlas = dir.file("rope_hero.atlas");
  // The length of the rope animation is the time of its single rotate key, so writing 4 gives four
  // seconds. The stream is a temporary that closes at the end of the statement, which puts the
  // text on disk before it is loaded.
  std::ofstream(json) << "{\"slots\":[{\"name\":\"body\"}],\"animations\":{\"Idle_EB\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":1}]}}},\"River_View_3_1 _Rope\":{\"bones\":{\"body\":{"
                         "\"rotate\":[{\"time\":"
                      << rope << "}]}}}}}";
  std::ofstream(atlas) << "rope_hero.png\n";
  return eng::SkeletonData::loadFiles("Princess", json, atlas, 1.0f);
}

TEST_F(River_3_1, TheRopeWaitsForItsAnimationBeforeTheTipOver) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  auto kept = vtr::Charactr1["Princess"];
  vtr::Charactr1["Princess"] = heroWithRope(4.0);
  ASSERT_TRUE(vtr::Charactr1["Princess"]->hasAnimation("River_View_3_1 _Rope"));
  drv.record().clear();
  // The scene is built here, after the swap, so that its hero comes from the four-second skeleton.
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_1")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  // Set by hand because this test does not go through start; the recorded times are measured from
  // it.
  sceneStart = eng::Director::get().time();
  // The map is shared by the whole program, so the usual skeleton goes back once the scene has
  // been built.
  vtr::Charactr1["Princess"] = kept;
  until(scenetest::toolTimeOf("River_3_1") + 0.5);
  const double tap = tapTool(1);
  until(tap + 9.0);
  auto splash = playsSince("Ch_Jump_In_Water_Sfx.mp3", tap);
  ASSERT_EQ(splash.size(), 1u);
  // The splash comes 2.15 s after the rope ends, at 6.15 s, and the loss at 8.15 s, both before
  // the stop at 9.0 s.
  EXPECT_NEAR(splash[0], 4.0 + 2.15, kFrameSlack);
  auto change = nextScreen();
  EXPECT_EQ(change.first, kLost);
  EXPECT_NEAR(change.second - tap, 4.0 + 4.15, kFrameSlack);
}

TEST_F(River_3_1, AMissingRopeAnimationLogsOnceAndThePathStillEnds) {
  start("River_3_1");
  until(scenetest::toolTimeOf("River_3_1") + 0.5);
  tapTool(1);
  drv.advance(6.0);
  int lines = 0;
  // Counts log lines that begin with the tag and mention the animation anywhere.
  for (auto& d : drv.record().details(eng::RecKind::Log))
    if (d.find("River_View_3_1 _Rope") != std::string::npos && d.find("vantrelle") == 0) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(nextScreen().first, kLost);
}

}  // namespace
