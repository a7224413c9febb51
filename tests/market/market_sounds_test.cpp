// The market's sounds that a path row cannot say: sounds started while a
// scene is built and heard through its fade, stops by id that find a sound
// gone or still playing, the cat's cry cut after the tools come, and the
// stops of every sound in the middle of a path.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/audio.h"
#include "tests/market/market_special.h"
#include "worlds/market/MarketView_23_FireCraker.h"

namespace {

using namespace markettest;

// ---- the rain: sounds started while the scene is built ----

struct RainEnd {
  const char* name;
  int tag;  // 0: the back key at 2.0 s instead of a tool
  const char* screen;
  // Seconds from `t0` to the change of screen. The tool rows repeat the ends of the rain's two
  // paths in market_tables.h, 7.0 and 9.0. The back key row is 0 because `t0` is read one frame
  // after the key, when the leave should already be recorded.
  double screenAt;  // from the tap (or the key)
  // Whether a stop carrying the rain's own id must appear after `t0`. The rain has to be silent at
  // the end in all three rows; this flag only tells how it was silenced. False means that no stop
  // by that id may be recorded.
  bool rainStoppedById;
};

void PrintTo(const RainEnd& c, std::ostream* os) { *os << c.name; }

const RainEnd kRainEnds[] = {
    {"Umbrella", 2, "MarketView_12_Homeless crossfade 0.500", 7.0, true},
    {"WalkOn", 1, "GameOver crossfade 0.500", 9.0, false},
    {"BackKey", 0, "Level_Screen crossfade 1.000", 0, false},
};

struct RainEnds : MarketSpecial, ::testing::WithParamInterface<RainEnd> {};

TEST_P(RainEnds, StartWhileBuiltAreHeardThroughTheFadeAndEndWithTheScene) {
  const RainEnd& c = GetParam();
  start("MarketView_11_Rain");
  // Played after the HUD panel's stop of all effects and before the fade.
  int lastStopAll = -1, scare = -1, rain = -1, fade = -1;
  // The order is judged by position in the record, not by time, so it shows even between events
  // that carry the same time.
  const auto& ev = drv.record().events();
  // The loop ends at the first Scene event, so a stop of all effects that comes after the fade has
  // begun is not counted.
  for (int i = 0; i < int(ev.size()) && fade < 0; ++i) {
    // Overwritten at each match, so it ends as the last stop of all before the fade. It stays -1
    // if there was none, and the comparison with `scare` then holds as well.
    if (ev[i].kind == eng::RecKind::StopAll) lastStopAll = i;
    // `rfind(text, 0) == 0` is a test for a prefix. The space after the file name keeps a longer
    // name with the same beginning from matching.
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("Ch_Scare.mp3 ", 0) == 0) scare = i;
    // The word `loop` is part of the prefix, so a rain sound started as a one-shot would leave
    // `rain` at -1 and fail the assertion below.
    if (ev[i].kind == eng::RecKind::Play && ev[i].detail.rfind("snd_rain_1.mp3 loop ", 0) == 0) rain = i;
    if (ev[i].kind == eng::RecKind::Scene) fade = i;
  }
  // These three are assertions because `fade` is used as an index next, and -1 would read outside
  // the record.
  ASSERT_GE(scare, 0);
  ASSERT_GE(rain, 0);
  ASSERT_GE(fade, 0);
  EXPECT_EQ(ev[fade].detail, "MarketView_11_Rain crossfade 0.500");
  EXPECT_LT(lastStopAll, scare);
  EXPECT_LT(scare, fade);
  EXPECT_LT(rain, fade);

  // Halfway through the crossfade of 0.5 s, so both sounds must be heard while the scene is still
  // coming in.
  until(0.25);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile("Ch_Scare.mp3"));
  EXPECT_TRUE(playingFile("snd_rain_1.mp3"));

  double t0;
  if (c.tag) {
    // The tools take 0.2 s to grow in, so 0.3 s after their time they stand at full size and can
    // be tapped.
    until(scenetest::toolTimeOf("MarketView_11_Rain") + 0.3);
    t0 = tapTool(c.tag);
  } else {
    until(2.0);
    // The key needs a frame to take effect. `t0` is read after that frame, so the checks that
    // follow already see the result of the key.
    drv.backKey();
    drv.advanceFrames(1);
    t0 = now();
  }
  // Until the end; the back key's leave stops it at once.
  EXPECT_EQ(playingFile("snd_rain_1.mp3"), c.tag != 0);
  // The id is read from the record and not from the sounds now playing, so it is found in the back
  // key row too, where the rain is already silent.
  const std::string rainId = idOf("snd_rain_1.mp3");
  // The extra 1.2 s outlasts the longest crossfade of the rows, 1.0 s, so the rain is checked only
  // after the old scene has faded out.
  until(t0 + c.screenAt + 1.2);
  auto [screen, when] = nextScreen();
  EXPECT_EQ(screen, c.screen);
  // `when` and `t0` are on the same clock, and the difference may be off by two and a half frames,
  // about 0.042 s, either way.
  EXPECT_NEAR(when - t0, c.screenAt, kSlack);
  EXPECT_FALSE(playingFile("snd_rain_1.mp3"));
  bool byId = false;
  // Other sounds may be stopped by id in the same span, so one match among the stops is enough.
  // Both sides have the form "#<id>".
  for (auto& [t, id] : stopsSince(t0)) byId = byId || id == rainId;
  EXPECT_EQ(byId, c.rainStoppedById);
}

INSTANTIATE_TEST_SUITE_P(MarketView_11_Rain, RainEnds, ::testing::ValuesIn(kRainEnds),
                         [](const ::testing::TestParamInfo<RainEnd>& i) {
                           return std::string(i.param.name);
                         });

// ---- the fruit shop: a one-shot walk sound stopped by its id ----

struct OneShotCase {
  const char* name;
  // The stop comes 2.0 s after the tap, so 1.0 lets the walk sound run out first and 30.0 keeps it
  // sounding well past the stop.
  double oneShotLength;  // how long a one-shot sounds
  // A stop that finds its sound already gone is expected to leave nothing in the record, so the
  // first row expects no stop at all.
  bool stopRecorded;     // the stop at 2.0 s finds the walk sound still playing
};

void PrintTo(const OneShotCase& c, std::ostream* os) { *os << c.name; }

const OneShotCase kOneShots[] = {
    {"AlreadyEnded", 1.0, false},
    {"StillPlaying", 30.0, true},
};

struct WalkSoundStop : MarketSpecial, ::testing::WithParamInterface<OneShotCase> {};

TEST_P(WalkSoundStop, TheStopAtTwoSecondsTouchesOnlyTheWalkSound) {
  const OneShotCase& c = GetParam();
  start("MarketView_10_Fruit_Shop");
  // Set before the tap, so that the walk sound and the button's click, which both start with the
  // tap, get this length.
  eng::Audio::get().setOneShotLength(c.oneShotLength);
  until(scenetest::toolTimeOf("MarketView_10_Fruit_Shop") + 0.3);
  const double t0 = tapTool(2);
  until(t0 + 1.9);
  // At 1.9 s a sound of 1.0 s has ended and one of 30.0 s still plays. The limit of 2 is the time
  // of the stop, which is what separates the two rows.
  EXPECT_EQ(playingFile("Ch_Walk.mp3"), c.oneShotLength > 2);
  until(t0 + 2.1);
  // Silent in both rows, but for different reasons: it ran out by itself in the first and was cut
  // in the second.
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  // The click started with the same tap and has the same length. If it still sounds after the walk
  // sound is cut, the stop reached one effect and not all of them.
  EXPECT_EQ(playingFile("tap_button.mp3"), c.oneShotLength > 2);
  auto stops = stopsSince(t0);
  // The exact count also rules out a stop of any other id between the tap and 2.1 s. It is an
  // assertion because `stops[0]` is read below.
  ASSERT_EQ(stops.size(), c.stopRecorded ? 1u : 0u);
  if (c.stopRecorded) {
    EXPECT_NEAR(stops[0].first, 2.0, kSlack);
    // `idOf` would not do here: it returns the first play of the file, and the opening has already
    // played Ch_Walk.mp3 at 1.5 s for the hero's walk in.
    std::string oneShotId;
    // A looped play has `loop` between the file name and the id, so the prefix with "#" picks
    // one-shots only, and the last one wins. "Ch_Walk.mp3 " is 12 characters long, so `substr(12)`
    // starts at the "#", the same form as the detail of a stop.
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind("Ch_Walk.mp3 #", 0) == 0)
        oneShotId = e.detail.substr(12);
    EXPECT_EQ(stops[0].second, oneShotId);
  }
}

INSTANTIATE_TEST_SUITE_P(MarketView_10_Fruit_Shop, WalkSoundStop, ::testing::ValuesIn(kOneShots),
                         [](const ::testing::TestParamInfo<OneShotCase>& i) {
                           return std::string(i.param.name);
                         });

// ---- sounds started by the set-up ----

struct SetUpSound {
  const char* cls;
  const char* file;
  int tag;
  // Seconds from the tap to the stop, which need not be the end of the path. With the fire's tool
  // 2 the sound stops at 6.0 while the path runs to 11.0; with tool 1 the stop and the end are
  // both at 9.2.
  double stopAfterTap;  // stopped by its id
  const char* next;
};
void PrintTo(const SetUpSound& r, std::ostream* os) { *os << r.cls << " tool " << r.tag; }

// Each scene appears with both tools, since the moment of the stop depends on the path. The dog's
// snoring lasts to the end at 5.0 with tool 2, but stops at 2.0 with tool 1, long before that
// path's end at 9.0.
const SetUpSound kSetUpSounds[] = {
    {"MarketView_20_Fire", "Fire_On_wood.mp3", 2, 6.0, "Level_Complete_View crossfade 0.500"},
    {"MarketView_20_Fire", "Fire_On_wood.mp3", 1, 9.2, "GameOver crossfade 0.500"},
    {"MarketView_22_Sleeping_Dog", "snd_dog_sleep.mp3", 2, 5.0,
     "MarketView_23_FireCraker crossfade 0.500"},
    {"MarketView_22_Sleeping_Dog", "snd_dog_sleep.mp3", 1, 2.0, "GameOver crossfade 0.500"},
};

struct SetUpSounds : MarketSpecial, ::testing::WithParamInterface<SetUpSound> {};

TEST_P(SetUpSounds, HeardDuringTheFadeInAndGoneAfterTheEnd) {
  const SetUpSound& r = GetParam();
  start(r.cls);
  // Looks for the play in the record ahead of the scene's own fade event, so a sound started only
  // once the fade is under way would fail.
  EXPECT_TRUE(playedBeforeFade(r.file, r.cls));
  // With exactly one play, the id of the first play, taken next, is surely the id of the sound
  // that must be stopped.
  ASSERT_EQ(playsOf(r.file).size(), 1u);
  const std::string id = idOf(r.file);
  until(0.25);
  EXPECT_TRUE(eng::Director::get().isTransitioning());
  EXPECT_TRUE(playingFile(r.file));

  until(scenetest::toolTimeOf(r.cls) + 0.3);
  const double tap = tapTool(r.tag);
  // The two checks at 0.1 s before and after only show that the sound goes silent around the right
  // time. The recorded stop below narrows this to one and a half frames.
  until(tap + r.stopAfterTap - 0.1);
  EXPECT_TRUE(playingFile(r.file));
  until(tap + r.stopAfterTap + 0.1);
  EXPECT_FALSE(playingFile(r.file));
  // `stopsOf` gives scene times, unlike `stopsSince`, which counts from its argument. That is why
  // `tap` is added to the expected value below.
  auto stops = stopsOf(id);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], tap + r.stopAfterTap, 1.5 * kFrame);

  awaitNextScreen(20);
  EXPECT_EQ(nextScreen().first, r.next);
  // Longer than the crossfade of 0.5 s that all four rows end with, so the old scene has finished
  // fading when the sound is looked for again.
  drv.advance(0.6);
  EXPECT_FALSE(playingFile(r.file));
  // Still the single play of the set-up: neither the path nor the leave may start the sound a
  // second time.
  EXPECT_EQ(playsOf(r.file).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Market, SetUpSounds, ::testing::ValuesIn(kSetUpSounds),
                         [](const ::testing::TestParamInfo<SetUpSound>& i) {
                           // Each class stands in two rows, so the tag is added to keep the test
                           // names unique, which GoogleTest requires.
                           return std::string(i.param.cls) + "_Tool" + std::to_string(i.param.tag);
                         });

// ---- the cat's cry ----

struct CatCase {
  const char* name;
  int tag;  // 0: no tap
};
void PrintTo(const CatCase& c, std::ostream* os) { *os << c.name; }

// The stop of the cry must come at the same time in all three cases, so it is tied to the tools
// and not to the tap or to the choice of tool.
const CatCase kCatCases[] = {{"no tap", 0}, {"wrong tool", 1}, {"right tool", 2}};

struct CatCry : MarketSpecial, ::testing::WithParamInterface<CatCase> {};

TEST_P(CatCry, StopsOneSecondAfterTheToolsCome) {
  start("MarketView_21_Cat");
  // Just past 1.5 s, when the cry and the hero's walk sound are both due, so each must have been
  // played exactly once by now.
  until(1.6);
  auto cries = playsOf("Cat_SFX.mp3");
  ASSERT_EQ(cries.size(), 1u);
  EXPECT_NEAR(cries[0], 1.5, kFrame);
  ASSERT_EQ(playsOf("Ch_Walk.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Ch_Walk.mp3")[0], 1.5, kFrame);
  const std::string id = idOf("Cat_SFX.mp3");

  // The cry stops 1.0 s after the tools come.
  const double tools = scenetest::toolTimeOf("MarketView_21_Cat");
  // The tap comes only 0.1 s after the tools, so the chosen path has been running for about 0.9 s
  // when the cry is due to stop. A path that cut the cry early or kept it alive would show.
  until(tools + 0.1);
  if (GetParam().tag) tapTool(GetParam().tag);
  // 0.05 s, or three frames, before the stop is due, so the cry must still be heard.
  until(tools + 0.95);
  EXPECT_TRUE(playingFile("Cat_SFX.mp3"));
  until(tools + 1.1);
  EXPECT_FALSE(playingFile("Cat_SFX.mp3"));
  auto stops = stopsOf(id);
  // One stop only, so a path that stopped the same cry again on its own would fail here.
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], tools + 1.0, 1.5 * kFrame);
  // The cry was not started anew by the tap or by the path up to this point.
  EXPECT_EQ(playsOf("Cat_SFX.mp3").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(MarketView_21_Cat, CatCry, ::testing::ValuesIn(kCatCases),
                         [](const ::testing::TestParamInfo<CatCase>& i) {
                           // The names of the cases contain spaces, which GoogleTest does not
                           // accept in a test name, so the tag is used instead.
                           return "Tool" + std::to_string(i.param.tag);
                         });

// ---- the rabbit: every sound cut mid-path ----

using MarketView_17_Rabbit = MarketSpecial;

TEST_F(MarketView_17_Rabbit, TheCarrotCutsEverySoundAtOnePointNineFourButNotTheEating) {
  start("MarketView_17_Rabbit");
  // Long one-shots, so that the stop has something to cut.
  eng::Audio::get().setOneShotLength(3.0);
  until(scenetest::toolTimeOf("MarketView_17_Rabbit") + 0.3);
  const double tap = tapTool(1);
  // The rabbit's running sound starts 0.1 s after the tap and lasts 3.0 s, to about 3.1, and the
  // click lasts to about 3.0. Both are therefore still sounding just before the stop at 1.94.
  until(tap + 1.9);
  EXPECT_TRUE(playingFile("snd_donkey_walk.mp3"));
  EXPECT_TRUE(playingFile("tap_button.mp3"));
  until(tap + 1.98);
  // The whole list must be empty, not just the two sounds above. The check falls between the stop
  // at 1.94 and the first bite at 2.94, when nothing new has started.
  EXPECT_TRUE(eng::Audio::get().playing().empty());
  std::vector<double> stops;
  // Counts the stops of all effects after the tap only; those of the scene's set-up lie before it
  // and are left out.
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::StopAll && e.time - sceneStart > tap)
      stops.push_back(e.time - sceneStart - tap);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 1.94, kSlack);
  // The first bite is played at 2.94, a second after the stop of all effects, so it must be heard
  // here. A stop that came late or was repeated would have cut it.
  until(tap + 3.0);
  EXPECT_TRUE(playingFile("snd_eatting.mp3"));
}

// ---- the firecracker: every sound cut mid-path ----

using MarketView_23_FireCraker = MarketSpecial;

TEST_F(MarketView_23_FireCraker, RightPathSilencesAllMidwayThenWalksOffWithANewWalkSound) {
  start("MarketView_23_FireCraker");
  eng::Audio::get().setOneShotLength(30);  // one-shots would still sound unless stopped
  until(scenetest::toolTimeOf("MarketView_23_FireCraker") + 0.3);
  const double t0 = tapTool(2);
  // Taken once the scene is built. The last read through it is at 13.4 s, before the scene leaves
  // at 13.5, and it is not used after that.
  eng::SkeletonNode* hero = vtr::Character_Market23->Character_Skeleton;

  // Just before the stop at 7.5. The box sounds began at 3.5 and 3.97 and the firecracker at 4.6,
  // and with a length of 30 s none of them can have ended by itself.
  until(t0 + 7.45);
  EXPECT_TRUE(playingFile("snd_firecracker.mp3"));
  EXPECT_TRUE(playingFile("snd_Box_Put.mp3"));
  EXPECT_TRUE(playingFile("Ch_Scare.mp3"));
  // He still stands where he put the box, so the jump to 230 has not happened yet.
  EXPECT_NEAR(hero->position().x, 205, 0.01);

  until(t0 + 7.55);
  std::vector<double> stops = stopAllsSince(t0);
  // Exactly one stop of all effects since the tap, and it must be the one at 7.5.
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 7.5, kSlack);
  EXPECT_FALSE(playingFile("snd_firecracker.mp3"));
  EXPECT_FALSE(playingFile("snd_Box_Put.mp3"));
  EXPECT_FALSE(playingFile("Ch_Scare.mp3"));
  // This sound and the walk sound belong to the same moment as the stop. They are heard only if
  // they are started after it; in the other order the stop would cut them too.
  EXPECT_TRUE(playingFile("Ch_AHHAN.mp3"));
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  // He steps from 205 to 230 and walks on at 120 units a second.
  EXPECT_GE(hero->position().x, 230);
  // At 7.55 he has walked for at most 0.05 s, which is 6 units and puts him at 236. The bound of
  // 237 leaves less than a frame to spare.
  EXPECT_LT(hero->position().x, 237);

  // He has now walked 5.9 s at 120 units a second, which is 708 units, so he should be at 230 +
  // 708 = 938. The tolerance of 3 units below is the way of one and a half frames.
  until(t0 + 13.4);
  EXPECT_TRUE(playingFile("Ch_Walk.mp3"));
  // Nothing has silenced all effects again during the walk, so the walk sound heard here is the
  // one started at 7.5.
  EXPECT_EQ(stopAllsSince(t0).size(), 1u);
  EXPECT_NEAR(hero->position().x, 938, 3);
  // `nextScreen` has an empty name until the screen changes, and the change is due only 0.1 s from
  // now.
  EXPECT_TRUE(nextScreen().first.empty());

  until(t0 + 13.6);
  EXPECT_EQ(nextScreen().first, "MarketView_24_Witch crossfade 0.500");
  EXPECT_NEAR(nextScreen().second - t0, 13.5, kSlack);
  // The crossfade of 0.5 s is still running at 13.6, yet nothing may sound. One-shots of 30 s
  // started at 7.5 would otherwise play on, so the silence comes from the end of the path and not
  // from sounds running out.
  EXPECT_TRUE(eng::Audio::get().playing().empty());
}

}  // namespace
