// The river's looped sounds: each heard as a loop, at its gain, while it
// plays (the ambience, the rafting, the animals, the tools that hum).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "tests/river/river_special.h"

namespace {

// Walks a table of scenes and sounds: each row becomes one test that starts its scene, taps a tool
// if the row names one, moves the clock to the row's moment and looks through what the audio
// engine then reports as playing. The row's time counts from the tap, or from the start of the
// scene when no tool is tapped. Exactly one playing sound must carry the row's file name, and it
// must be looped at the row's gain. Several rows may share a scene, so each row starts it afresh.
struct Loop {
  const char* cls;
  // Makes the test's name unique together with the class: River_3_2 has three rows, told apart by
  // Birds, Eagle and Dove. gtest takes letters, digits and underscores here and refuses
  // duplicates.
  const char* name;
  int tag;  // the tool tapped first; 0 for the opening
  double at;  // from the tap, or scene time
  const char* file;
  float gain;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of Loop; a failure then
// names the row instead of dumping its bytes.
void PrintTo(const Loop& r, std::ostream* os) { *os << r.cls << "_" << r.name; }

// Typed from the scenes' sound steps.
const Loop kLoops[] = {
    {"River_1_2", "Screwdriver", 1, 1.0, "snd_screwdriver.mp3", 1},
    {"River_3_1", "River", 0, 0.5, "Common_River_SFX.mp3", 1},
    {"River_3_1", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_3_2", "Birds", 3, 1.0, "ButterFly_Sfx.mp3", 1},
    {"River_3_2", "Eagle", 3, 1.0, "Eagle_Sfx.mp3", 1},
    {"River_3_2", "Dove", 3, 3.0, "Dove_Scream.mp3", 1},
    {"River_4_1", "River", 0, 2.0, "Common_River_SFX.mp3", 1},
    {"River_4_1", "Crocodile", 0, 5.0, "Crocodile_Sfx.mp3", 0.9f},
    {"River_4_2", "Rafting", 2, 9.5, "Common_Rafting.mp3", 0.7f},
    {"River_4_3", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_4_3", "River", 0, 2.0, "Common_River_SFX.mp3", 1},
    {"River_5_1", "Rain", 0, 2.0, "Rain.mp3", 1},
    {"River_5_1", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_5_2", "Rafting", 0, 1.0, "Common_Rafting.mp3", 0.7f},
    {"River_5_3", "Rafting", 0, 1.0, "Common_Rafting.mp3", 0.7f},
    {"River_5_3", "Scissors", 1, 1.0, "snd_Scissors.mp3", 1},
    {"River_6_1", "Rafting", 0, 1.0, "Common_Rafting.mp3", 1},
    {"River_6_1", "Rain", 0, 4.0, "snd_rain.mp3", 1},
    {"River_6_3", "River", 0, 1.0, "Common_River_SFX.mp3", 1},
    {"River_6_3", "Rafting", 0, 1.0, "Common_Rafting.mp3", 0.7f},
    {"River_6_4", "Rafting", 0, 1.0, "Common_Rafting.mp3", 0.7f},
    {"River_6_4", "Spray", 1, 1.0, "snd_spray.mp3", 1},
    {"River_7_3", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_8_1", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_8_1", "Crow", 1, 1.0, "snd_CrowSound.mp3", 1},
    {"River_8_2", "River", 0, 1.0, "Common_River_SFX.mp3", 1},
    {"River_8_2", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_8_3", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_8_3", "Saw", 2, 1.0, "HandSaw.mp3", 1},
    {"River_8_4", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_8_4", "Bees", 0, 2.0, "Fly_Bee.mp3", 0.8f},
    {"River_9_1", "SpiderWalk", 0, 1.0, "Spider_Walk.mp3", 0.3f},
    {"River_9_1", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_9_1", "Butterfly", 2, 1.0, "ButterFly_Sfx.mp3", 1},
    {"River_9_2", "River", 0, 1.0, "Common_River_SFX.mp3", 0.8f},
    {"River_9_2", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_9_3", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_10_1", "River", 0, 1.0, "Common_River_SFX.mp3", 0.8f},
    {"River_10_1", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_10_2", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
    {"River_10_3", "Rafting", 2, 5.5, "Common_Rafting.mp3", 0.7f},
    {"River_10_4", "Rafting", 0, 2.0, "Common_Rafting.mp3", 0.7f},
};

struct RiverLoops : rivertest::RiverSpecial, ::testing::WithParamInterface<Loop> {};

TEST_P(RiverLoops, PlaysItsLoopAtItsGain) {
  const Loop& r = GetParam();
  start(r.cls);
  // Stays 0 for an opening row, which makes the row's time plain scene time.
  double origin = 0;
  if (r.tag) {
    until(scenetest::toolTimeOf(r.cls) + 0.5);
    origin = useTool(r.tag);
  }
  // For River_4_2's rafting this is 9.5 s after tool 2 was used, not 9.5 s into the scene.
  until(origin + r.at);
  int found = 0;
  for (auto& e : eng::Audio::get().playing())
    if (e.file == r.file) {
      ++found;
      EXPECT_TRUE(e.loop) << r.file << " is no loop";
      EXPECT_FLOAT_EQ(e.gain, r.gain) << r.file;
    }
  // Zero means the loop has not begun or has already ended; two means a second copy was started
  // over the first.
  EXPECT_EQ(found, 1) << r.file << " at " << r.at;
}

INSTANTIATE_TEST_SUITE_P(River, RiverLoops, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<Loop>& i) {
                           return std::string(i.param.cls) + "_" + i.param.name;
                         });

}  // namespace
