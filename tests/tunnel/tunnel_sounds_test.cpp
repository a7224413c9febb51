// What the tunnel's own sounds do over a scene: which play from the build,
// which loops hold until a stop of all effects or a stop by their id, and
// what the back key silences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "tests/tunnel/tunnel_special.h"

namespace tunneltest {
namespace {

using scenetest::kFrameSlack;

// A looped or long sound begun while the scene is being built has to survive the cross-fade. The
// test looks at when it began, then at whether it is still playing once frames have run, and last
// at where the small snakes have gone by then.
TEST_F(Snake_1_View, TheSnakeAttackIsHeardFromTheBuildAndTheSmallSnakesAreGoneAtOnce) {
  start("Snake_1_View");
  // Played during the build, after the panel's stop-all, so it sounds into the fade.
  std::vector<double> attack = playsOf("Snake_Attack.mp3");
  ASSERT_EQ(attack.size(), 1u);
  // Play times are counted from sceneStart, which is taken after the build, so a sound begun in
  // the build has a time of zero or less.
  EXPECT_LE(attack[0], 0.0);
  // The small snakes' jump is an action and needs a frame to run, so their places are read only
  // after time has passed.
  until(0.3);
  EXPECT_TRUE(playingFile("Snake_Attack.mp3"));
  std::vector<eng::Node*> small = pictures("Snake_Smallsnake.png");
  ASSERT_EQ(small.size(), 3u);
  // The first small snake rests at x 371 and is moved 800 to the right, to 1171; the 1 is slack.
  // The other two go to 1436 and 1509, so the bound for the first holds for all three.
  for (eng::Node* n : small) EXPECT_GE(n->position().x, 800 + 371 - 1) << "a small snake still in sight";
}

// The two checks after the tap stand 0.1 s either side of 4.8 s, the time of the right verdict on
// this road, when the ghost's loop gives way to the cheer.
TEST_F(Gost_8_View, TheGhostLoopSoundsFromTheFadeInUntilTheCheer) {
  start("Gost_8_View");
  until(0.2);
  // This guards the next check: without it the test would still pass if the fade were already
  // over, and would say nothing about sound during the fade.
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile("snd_ghost.mp3"));
  until(scenetest::toolTimeOf("Gost_8_View") + 0.3);
  const double tap = tapTool(1);
  until(tap + 4.7);
  EXPECT_TRUE(playingFile("snd_ghost.mp3"));
  until(tap + 4.9);
  EXPECT_FALSE(playingFile("snd_ghost.mp3"));
  EXPECT_TRUE(playingFile("Ch_Yay.mp3"));
}

// No tool is tapped here, so the stop at the verdict cannot be what ends the loop; only the way
// out by the back key can.
TEST_F(Gost_8_View, TheBackKeyBeforeATapSilencesTheGhost) {
  start("Gost_8_View");
  until(3.0);
  drv.backKey();
  drv.advance(0.1);
  // The first half of nextScreen is a text holding the scene, the kind of transition and its
  // length, so this one comparison covers all three.
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
  EXPECT_FALSE(playingFile("snd_ghost.mp3"));
}

// Stop and play fall in one frame and carry the same time, so the test walks the event record and
// compares positions in it as well as times.
TEST_F(Drop_oil_7_View, TheWalkLoopStartsAfterTheStopAllOfTheSameFrame) {
  start("Drop_oil_7_View");
  until(scenetest::toolTimeOf("Drop_oil_7_View") + 0.4);
  const double tap = tapTool(2);
  until(tap + 2.4);
  // In the frame at T = 2.2: the stop-all of the pool's step, then the walk loop.
  double stopAt = -1, walkAt = -1;
  // The indices settle the order, which equal times cannot show.
  size_t stopIdx = 0, walkIdx = 0;
  const auto& ev = drv.record().events();
  for (size_t i = 0; i < ev.size(); ++i) {
    const double t = ev[i].time - sceneStart - tap;
    // Times here are from the tap, so whatever happened in the opening is negative and is skipped
    // too. That keeps the walk sound of the opening, at 0.5 s of scene time, from being taken for
    // the one after the tap.
    if (t < 1.0) continue;
    // The test for a negative stopAt keeps the first match only; a later stop of all sounds leaves
    // the values alone.
    if (ev[i].kind == eng::RecKind::StopAll && stopAt < 0) stopAt = t, stopIdx = i;
    // rfind with position 0 is a test for a prefix. The space after the file name is part of it,
    // so a longer name with the same beginning does not match.
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("Ch_Walk.mp3 ", 0) == 0 && walkAt < 0)
      walkAt = t, walkIdx = i;
  }
  // This must stay beside the equality below: if neither event were found, both times would still
  // be -1 and would compare equal.
  EXPECT_NEAR(stopAt, 2.2, kFrameSlack);
  EXPECT_DOUBLE_EQ(walkAt, stopAt);
  // In the other order the stop of all sounds would silence the walk loop that had just begun.
  EXPECT_LT(stopIdx, walkIdx);
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  EXPECT_FALSE(playingFile("snd_liquidsuck.mp3"));
}

// The first drop lands at 1.0 s, so the splash is looked at just before that and again after eight
// drops. After the right tap no further drop may be heard up to 5.9 s, just short of the scene's
// end at 6.
TEST_F(WaterDrop_9_View, TheLeakDripsEverySecondUntilThePipeIsMended) {
  start("WaterDrop_9_View");
  // The emitter is found by its type and its particle file; the cast gives null for nodes of other
  // types, which are passed over.
  std::vector<eng::Node*> found = drv.findAll([](eng::Node* n) {
    auto* p = dynamic_cast<eng::ParticleSystem*>(n);
    return p && p->file() == "Baby_Water_Splash.plist";
  });
  ASSERT_EQ(found.size(), 1u);
  // The plain cast is sound because the search above kept only nodes that passed the dynamic one.
  auto* splash = static_cast<eng::ParticleSystem*>(found[0]);
  until(0.9);
  EXPECT_FALSE(splash->isActive());
  until(scenetest::toolTimeOf("WaterDrop_9_View") + 0.4);
  EXPECT_TRUE(splash->isActive());
  std::vector<double> drops = playsOf("snd_drop.mp3");
  // Drops at 1, 2 and so on up to 8 s make eight; the ninth is due at 9 s, after this moment. A
  // later look would change the count.
  ASSERT_EQ(drops.size(), 8u);
  EXPECT_NEAR(drops[0], 1.0, kFrameSlack);
  // The gaps are compared, not the times from the start, so a small delay in one drop is not held
  // against all that follow.
  for (size_t i = 1; i < drops.size(); ++i) EXPECT_NEAR(drops[i] - drops[i - 1], 1.0, kFrameSlack);
  const double tap = tapTool(1);
  until(tap + 5.9);
  EXPECT_TRUE(playsSince("snd_drop.mp3", tap).empty());
}

// The counterpart of the test above: the mop leaves the pipe leaking, so the drops must not stop
// with the tap.
TEST_F(WaterDrop_9_View, OnTheWrongRoadTheLeakGoesOnToTheEnd) {
  start("WaterDrop_9_View");
  until(scenetest::toolTimeOf("WaterDrop_9_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 4.95);
  // The tap falls about 8.6 s into the scene and the look about 13.55 s, so the drops at 9, 10,
  // 11, 12 and 13 s are the five. The look comes just before the end at 5 s from the tap.
  EXPECT_EQ(playsSince("snd_drop.mp3", tap).size(), 5u);
}

// At 4 s from the tap the mosquito's loop is stopped and the cheer begins. Were the stop of all to
// come second, the cheer would be gone at 4.1 s as well, so finding it playing proves the order.
TEST_F(Spider_14_View, TheStopOfAllComesBeforeTheCheer) {
  start("Spider_14_View");
  until(scenetest::toolTimeOf("Spider_14_View") + 0.5);
  const double tap = tapTool(1);
  until(tap + 4.1);
  EXPECT_TRUE(playingFile("Ch_Yay.mp3"));
  EXPECT_FALSE(playingFile("snd_Mosquito.mp3"));
}

// With one-shots lengthened to 10 s, a sound that is gone at 2.65 s was stopped and did not simply
// run out. The same holds for the roar, which starts 3.2 s after the tap and would otherwise last
// past the back key.
TEST_F(Jungle_Animals_15_View, TheFoxScreamIsStoppedByItsIdAndTheRoarByTheBackKey) {
  start("Jungle_Animals_15_View");
  // One-shots outlast the stops under test.
  eng::Audio::get().setOneShotLength(10);
  // 2.55 and 2.65 stand either side of the stop at 2.6 s, which ends the scream and the walk
  // together.
  until(2.55);
  EXPECT_TRUE(playingFile("Fox_Scream_Sfx.mp3"));
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  until(2.65);
  EXPECT_FALSE(playingFile("Fox_Scream_Sfx.mp3"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(3.1);
  {
    std::vector<eng::SkeletonNode*> fox = skeletons("Fox");
    ASSERT_EQ(fox.size(), 1u);
    // The fox was set up at (1200, 305); by now it must have come to the place from which the
    // tools' roads begin.
    expectAt(fox[0], 700, 350);
  }
  until(scenetest::toolTimeOf("Jungle_Animals_15_View") + 0.5);
  const double tap = tapTool(2);
  // This lies between the roar's start at 3.2 s and the end of the road at 5.05 s, so the scene's
  // own end cannot be what silences it.
  until(tap + 4.0);
  EXPECT_TRUE(playingFile("Wolf_Roar.mp3"));
  drv.backKey();
  // A single frame is allowed, so the roar has to stop with the key itself and not at the end of
  // the crossfade.
  drv.advanceFrames(1);
  EXPECT_FALSE(playingFile("Wolf_Roar.mp3"));
  EXPECT_EQ(nextScreen().first, "Level_Screen crossfade 1.000");
}

// On the gun's road the fox goes from x 700 to 550 and then to 200, while the girl ends at 250.
// Both are read at 4.8 s, after the last move and before the end at 5.05 s.
TEST_F(Jungle_Animals_15_View, TheFoxJumpsFromWhereItStands) {
  start("Jungle_Animals_15_View");
  until(scenetest::toolTimeOf("Jungle_Animals_15_View") + 0.5);
  const double tap = tapTool(2);
  until(tap + 4.8);
  expectAt(skeletons("Fox").at(0), 200, 350);
  expectAt(heroSkeleton(), 250, 350);
}

// The path table stops short of the end; the last cry comes with it.
TEST_F(Jungle_Animals_15_View, TheLastCryComesWithTheVerdictAndTheEnd) {
  start("Jungle_Animals_15_View");
  until(scenetest::toolTimeOf("Jungle_Animals_15_View") + 0.5);
  const double tap = tapTool(2);
  // A little past 5.05 s, so that both the cry and the change of screen are on record.
  until(tap + 5.2);
  std::vector<double> stuck = playsSince("Ch_Stuck_2.mp3", tap);
  ASSERT_EQ(stuck.size(), 1u);
  EXPECT_NEAR(stuck[0], 5.05, kFrameSlack);
  // The second half of nextScreen is a time from the scene's start; taking the tap away puts it on
  // the same footing as the cry's time.
  EXPECT_NEAR(nextScreen().second - tap, 5.05, kFrameSlack);
}

// On the spear's road the verdict falls at 4.3 s, and the two last looks stand 0.05 s either side
// of it. The growl begun at set-up must be the only one, so what is heard at the end is that same
// play.
TEST_F(Worm_Monster_23_View, TheWormGrowlsFromSetUpUntilTheVerdict) {
  start("Worm_Monster_23_View");
  std::vector<double> growl = playsOf("Monster_Animal_Sfx.mp3");
  ASSERT_EQ(growl.size(), 1u);
  EXPECT_NEAR(growl[0], 0, kFrameSlack);
  until(scenetest::toolTimeOf("Worm_Monster_23_View") + 0.5);
  EXPECT_TRUE(playingFile("Monster_Animal_Sfx.mp3"));
  const double tap = tapTool(2);
  until(tap + 4.25);
  EXPECT_TRUE(playingFile("Monster_Animal_Sfx.mp3"));
  until(tap + 4.35);
  EXPECT_FALSE(playingFile("Monster_Animal_Sfx.mp3"));
}

// A sound stopped by the id its play returned: with one-shots that would
// outlast the stop, the play is heard up to its stop and not after it.
struct StopRow {
  // Joined to the class to name the test. Several classes share WalkIn, so the pair must be
  // unique, not the name alone.
  const char* name;
  const char* cls;
  int tag;  // 0: in the opening, times from the scene's start; else from the tap
  const char* file;
  // Seconds from the origin that tag chooses: when the play starts and when it is stopped.
  double played, stopped;
};
// gtest finds this by the type of its argument and uses it to show a row in its messages, in place
// of the raw bytes of the struct.
void PrintTo(const StopRow& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// The first row reads: tap tool 2 in Snake_1_View; the flute starts 0.5 s later and is stopped at
// 2.5 s. The test therefore wants it playing at 2.4 s and gone at 2.6 s. A new row needs a stop
// more than 0.1 s after its start, or the first look comes before the play.
const StopRow kStops[] = {
    {"Flute", "Snake_1_View", 2, "Snake_Flute.mp3", 0.5, 2.5},
    {"WalkIn", "Key_Door_16_View", 0, "Ch_Walk.mp3", 0.5, 2.7},
    {"WalkIn", "TreeCut_17_View", 0, "Ch_Walk.mp3", 0.5, 4.3},
    {"WalkIn", "Mouse_18_View", 0, "Ch_Walk.mp3", 0.5, 4.0},
    {"WalkIn", "TreeSand_19_View", 0, "Ch_Walk.mp3", 0.5, 4.3},
    {"WalkIn", "MagicDoor_20_View", 0, "Ch_Walk.mp3", 0.5, 2.3},
    {"WalkIn", "Fire_21_View", 0, "Ch_Walk.mp3", 0.5, 2.3},
    {"WalkIn", "Earthquake_22_View", 0, "Ch_Walk.mp3", 0.5, 2.3},
    {"WalkIn", "Worm_Monster_23_View", 0, "Ch_Walk.mp3", 0.5, 2.0},
    {"WalkIn", "TreeRoot_24_View", 0, "Ch_Walk.mp3", 0.5, 3.2},
    {"KeyWalk", "Key_Door_16_View", 2, "Ch_Walk.mp3", 0, 2.0},
    {"HammerWalk", "Key_Door_16_View", 1, "Ch_Walk.mp3", 0, 3.0},
    {"StickWalk", "MagicDoor_20_View", 1, "Ch_Walk.mp3", 3.5, 7.5},
    {"MouseSqueak", "Mouse_18_View", 1, "Mouse_sFX.mp3", 0, 7.5},
    {"ShoeSmell", "Worm_Monster_23_View", 1, "Shoes_Smell_Sfx.mp3", 0, 5.0},
};

// TunnelSpecial already brings in gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct TunnelStops : TunnelSpecial, ::testing::WithParamInterface<StopRow> {
  // Whether the play of `file` that started at scene time `at` still sounds.
  bool sounds(const std::string& file, double at) const {
    // The file name alone is not enough: Ch_Walk.mp3 is played in the opening and again after a
    // tap, so the start time picks out the one play that the row means.
    for (auto& e : eng::Audio::get().playing())
      if (e.file == file && std::abs(e.startedAt - sceneStart - at) < kFrameSlack) return true;
    return false;
  }
};

// Each row is looked at twice, 0.1 s before its stop and 0.1 s after. The first look shows that
// the play was not cut short, the second that it did not go on.
TEST_P(TunnelStops, APlayStoppedByItsIdIsHeardUpToItsStop) {
  const StopRow& r = GetParam();
  start(r.cls);
  // The longest hold in the table is 7.5 s, so at 30 s no one-shot can run out by itself before
  // the second look. With a shorter length the second check could pass without any stop.
  eng::Audio::get().setOneShotLength(30);
  double origin = 0;
  // Rows with tag 0 tap nothing and keep the origin at 0, the scene's start. For the others the
  // origin becomes the scene time of the tap, so played and stopped are added to it.
  if (r.tag) {
    until(scenetest::toolTimeOf(r.cls) + 0.5);
    origin = tapTool(r.tag);
  }
  until(origin + r.stopped - 0.1);
  EXPECT_TRUE(sounds(r.file, origin + r.played)) << r.file << " stopped before " << r.stopped;
  until(origin + r.stopped + 0.1);
  EXPECT_FALSE(sounds(r.file, origin + r.played)) << r.file << " still sounds after " << r.stopped;
}

// The name given to each row starts with its class, so running the tests by a class name finds
// these rows along with that class's own tests.
INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelStops, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopRow>& i) {
                           // gtest refuses two rows with the same name; Key_Door_16_View, for one,
                           // has three rows and is told apart by WalkIn, KeyWalk and HammerWalk.
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
}  // namespace tunneltest
