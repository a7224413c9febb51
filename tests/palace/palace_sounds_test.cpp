// The palace's sounds at the edges of its paths: the wall's two walk loops,
// the spray's stop that cuts the scared cry, the sparking cable's last step
// that comes in the fade and finds nothing to stop, the tenth screw turn in
// the game over's frame; and which of each path's sounds repeat and which
// play once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using S1_Palace_3_2 = palacetest::PalaceSpecial;
using Palace_8_1 = palacetest::PalaceSpecial;
using Palace_9_2 = palacetest::PalaceSpecial;
using Palace_9_3 = palacetest::PalaceSpecial;

// The spray loops from 0.2 and the cry starts at 2, as the Spray row of kStarts has it. Checks at
// 2.1 and 2.25 close in on the stop: the spray still sounds at the first, and neither sound is
// left at the second.
TEST_F(S1_Palace_3_2, TheSprayStopsEverySoundAtTwoPointTwoTheScaredCryIncluded) {
  start("S1_Palace_3_2");
  until(scenetest::toolTimeOf("S1_Palace_3_2") + 0.3);
  const double tap = tapTool(2);
  until(tap + 2.1);
  EXPECT_TRUE(playingFile("snd_spray.mp3"));
  EXPECT_TRUE(shows("S1_Palace_3_2_Plant_3.png"));
  until(tap + 2.25);
  EXPECT_FALSE(playingFile("snd_spray.mp3"));
  EXPECT_FALSE(playingFile("Ch_Scare.mp3"));
}

// Walk loops of the heroine's own sounding at once.
int walkLoops() {
  // Each match adds 1, as a bool counts as 0 or 1 in the sum. A walk sound that plays once is left
  // out, because `loop` has to be set too.
  int n = 0;
  for (auto& e : eng::Audio::get().playing()) n += e.loop && e.file == "Ch_Walk.mp3";
  return n;
}

// The loops start at 4 and 9.5, and each check pair brackets a change by a tenth of a second. The
// second start must not replace the first, so the count goes 0, 1, 2 and then drops to 0 in one go
// between 12.1 and 12.3.
TEST_F(Palace_8_1, TwoWalkLoopsSoundFromTheBreakthroughUntilTheNextScene) {
  start("Palace_8_1");
  until(scenetest::toolTimeOf("Palace_8_1") + 0.3);
  const double tap = tapTool(1);
  until(tap + 3.9);
  EXPECT_EQ(walkLoops(), 0);
  until(tap + 4.1);
  EXPECT_EQ(walkLoops(), 1);
  until(tap + 9.4);
  EXPECT_EQ(walkLoops(), 1);
  until(tap + 9.6);
  EXPECT_EQ(walkLoops(), 2);
  until(tap + 12.1);
  EXPECT_EQ(walkLoops(), 2);
  until(tap + 12.3);
  EXPECT_EQ(walkLoops(), 0);
}

// The scene change is already recorded at 11.25 and the fade is still running at 11.6. Whatever
// the old scene does in between must add neither a stop nor another change.
TEST_F(Palace_9_2, TheSparkingCablesLastStepComesDuringTheFadeAndFindsNothingToStop) {
  start("Palace_9_2");
  until(scenetest::toolTimeOf("Palace_9_2") + 0.3);
  const double tap = tapTool(2);
  until(tap + 11.25);
  ASSERT_EQ(screens().size(), 1u);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  // The baseline is taken inside the fade, so earlier stops of the path don't count against the
  // last step.
  const size_t stops = details(eng::RecKind::Stop, 0).size();
  until(tap + 11.6);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_EQ(details(eng::RecKind::Stop, 0).size(), stops);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  EXPECT_EQ(screens().size(), 1u);
}

// The last turn and the game over share a frame, so time alone can't tell their order. The test
// first shows that they coincide, then compares their places in the record.
TEST_F(Palace_9_3, TheTenthScrewTurnSoundsInTheGameOversFrameAndIsSilencedByIt) {
  start("Palace_9_3");
  until(scenetest::toolTimeOf("Palace_9_3") + 0.3);
  const double tap = tapTool(2);
  until(tap + 4.2);
  std::vector<double> screws = playsSince("snd_Screw.mp3", tap);
  ASSERT_EQ(screws.size(), 10u);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "GameOver crossfade 0.500");
  // Half of a sixtieth of a second, about 0.008, is less than one frame at 60 per second, so a
  // turn one such frame early or late fails.
  EXPECT_NEAR(screws[9], changes[0].second - tap, 0.5 / 60);
  // The screw steps before the background in that frame.
  int lastScrew = -1, over = -1, i = 0;
  // `lastScrew` is overwritten by each turn and ends on the tenth. The play's detail goes on after
  // the file name, hence the prefix match, while the scene's is compared whole. Had no game over
  // been found, `over` would stay -1 and the comparison below would fail.
  for (auto& e : drv.record().events()) {
    if (e.kind == eng::RecKind::Play && e.detail.rfind("snd_Screw.mp3", 0) == 0) lastScrew = i;
    if (e.kind == eng::RecKind::Scene && e.detail == "GameOver crossfade 0.500") over = i;
    ++i;
  }
  EXPECT_LT(lastScrew, over);
  EXPECT_FALSE(playingFile("snd_Screw.mp3"));
  EXPECT_FALSE(playingFile("snd_Shower.mp3"));
}

// Whether each sound a path starts repeats until something stops it or
// plays once, as the paths give them; times from the tap.
struct Start {
  // `at` is in seconds after the tap, and `loop` says whether the sound repeats.
  const char* file;
  double at;
  bool loop;
};

// `tag` is the tool to tap. `name` need only be unique within its scene, since the test's name
// joins it to the class: "Right" serves both Palace_5_2 and Palace_6_1.
struct Starts {
  const char* name;
  const char* cls;
  int tag;
  std::vector<Start> starts;
};

// Prints the same class and name pair that the test's own name ends with, so a failure is easy to
// match to its row.
void PrintTo(const Starts& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// A file may stand more than once in a row with different times and kinds. In Oil the walk sound
// plays once at 4 and loops from 7.
const Starts kStarts[] = {
    {"Knife", "S1_Palace_1", 2, {{"snd_knife_select.mp3", 0.2, false}, {"Ch_Walk.mp3", 7.2, true}}},
    {"Lighter", "S1_Palace_1", 1, {{"snd_Lighter.mp3", 0, false}, {"snd_Fire.mp3", 0, false}}},
    {"Wood", "S1_Palace_2", 1, {{"snd_HammerTap.mp3", 0.5, false}, {"Ch_Walk.mp3", 5, true}}},
    {"Fire", "S1_Palace_3", 2, {{"Small_Fire.mp3", 0.5, false}, {"Ch_Walk.mp3", 3, true}}},
    {"Shower", "S1_Palace_3_2", 1, {{"snd_Shower.mp3", 0.2, true}, {"Ch_Walk.mp3", 4, true}}},
    {"Spray", "S1_Palace_3_2", 2, {{"snd_spray.mp3", 0.2, true}, {"Ch_Scare.mp3", 2, false}}},
    {"Cement", "Palace_4_1", 1, {{"snd_oil_idle.mp3", 0.4, false}, {"Ch_Walk.mp3", 4, true}}},
    {"Board", "Palace_4_1", 2, {{"Ch_Walk.mp3", 0.4, false}}},
    {"Helmet", "Palace_4_2", 1, {{"Ch_Walk.mp3", 1, true}}},
    {"Sword", "Palace_4_2", 2, {{"Ch_Walk.mp3", 0, true}}},
    {"HairPin", "Palace_5_1", 2, {{"Ch_Walk.mp3", 3, true}}},
    {"Right", "Palace_5_2", 2, {{"Ch_Walk.mp3", 0.5, true}}},
    {"Right", "Palace_6_1", 2, {{"Ch_Walk.mp3", 1.5, true}, {"Ch_Walk.mp3", 4.0, true}}},
    {"Sword", "Palace_6_1", 1, {{"Ch_Walk.mp3", 0, false}}},
    {"Lantern", "Palace_6_2", 2, {{"Ch_Walk.mp3", 2, true}}},
    {"Oil",
     "Palace_7_2",
     2,
     {{"snd_oil_idle.mp3", 0.2, false}, {"Ch_Walk.mp3", 4, false}, {"Ch_Walk.mp3", 7, true}}},
    {"Fan", "Palace_7_2", 1, {{"fan_start_sfx.mp3", 0, false}}},
    {"PillowSteps", "Palace_7_3", 1, {{"Ch_Walk.mp3", 0, true}}},
    {"Horn", "Palace_7_3", 2, {{"snd_airHone.mp3", 0, false}}},
    {"Pill", "Palace_8_1", 1, {{"Ch_Walk.mp3", 4.0, true}, {"Ch_Walk.mp3", 9.5, true}}},
    {"Box", "Palace_8_2", 1, {{"Ch_Walk.mp3", 0, true}}},
    {"Fruits", "Palace_8_2", 2, {{"Ch_Walk.mp3", 2.2, false}}},
    {"FireStones", "Palace_9_1", 2, {{"Ch_Walk.mp3", 2, true}, {"Small_Fire.mp3", 6, true}}},
    {"Magic", "Palace_9_2", 2, {{"ButterFly_Sfx.mp3", 2, true}, {"Ch_Walk.mp3", 10, true}}},
    {"Light", "Palace_10_1", 1, {{"Ch_Walk.mp3", 0, true}, {"Ch_Walk.mp3", 5.2, true}}},
    {"Vessel", "Palace_10_1", 2, {{"snd_oil_idle.mp3", 0.4, false}}},
    {"Drink", "Palace_10_3", 1, {{"Ch_Walk.mp3", 5.3, true}}},
    {"Trolley",
     "Palace_10_4",
     2,
     {{"Fishing_Reel.mp3", 0, false}, {"Ch_Walk.mp3", 2.1, true}, {"Fishing_Reel.mp3", 4.1, false}}},
    {"Edge", "Palace_10_4", 1, {{"Ch_Walk.mp3", 1, true}}},
};

// One test per path, so a scene with two tools can have two rows, each started afresh.
struct PalaceSoundStarts : palacetest::PalaceSpecial, ::testing::WithParamInterface<Starts> {};

// Plays the whole path first and then searches the record, so the order of the starts in a row
// doesn't matter. Sounds the row doesn't list are not reported.
TEST_P(PalaceSoundStarts, EachSoundRepeatsOrPlaysOnceAsItsPathSays) {
  const Starts& r = GetParam();
  start(r.cls);
  // Its tools grown.
  until(scenetest::toolTimeOf(r.cls) + 0.5);
  // Tapping tools that aren't ready would start no path, and each sound would then be reported
  // missing, so the test stops here instead.
  ASSERT_TRUE(scene()->toolsReady());
  const double tap = tapTool(r.tag);
  // The latest start in the table is at 10, for Magic, so 13 seconds cover every row. A row with a
  // later sound would need a longer run.
  until(tap + 13.0);
  for (const Start& want : r.starts) {
    int found = 0;
    for (auto& e : drv.record().events()) {
      // The space added to the file name makes the whole name match, not just its beginning.
      if (e.kind != eng::RecKind::Play || e.detail.rfind(std::string(want.file) + " ", 0) != 0) continue;
      // Time picks out the right play when a file sounds more than once. For Oil's walk at 4, the
      // play at 7 is 3 seconds off and is skipped here, then matched by its own entry.
      if (std::abs(e.time - sceneStart - tap - want.at) > kFrameSlack) continue;
      ++found;
      const bool loop = e.detail.find(" loop") != std::string_view::npos;
      EXPECT_EQ(loop, want.loop) << want.file << " at " << want.at;
    }
    // 0 means the sound never started at its time, 2 that it was started twice at once; either
    // fails even if the repeat flag was right.
    EXPECT_EQ(found, 1) << want.file << " at " << want.at;
  }
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceSoundStarts, ::testing::ValuesIn(kStarts),
                         [](const ::testing::TestParamInfo<Starts>& i) {
                           // Class and name together keep the suffix unique, which gtest requires;
                           // scenes such as S1_Palace_1 have a row for each tool.
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
