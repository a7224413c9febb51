/*
 * Checks the sound layer through two views of it: the list of sounds now playing, and the play,
 * stop and stop-all lines in the record. The tests give one-shots a fixed length and advance the
 * frame clock, so a sound ends at an exact frame. The fixture boots the engine and clears the
 * record before each test and resets the layer after it, which lets the tests name ids counted
 * from 1. The last test ties loops to the scene that started them and follows them through a
 * cross-fade.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/record.h"
#include "tools/drivers/driver.h"

namespace {

using eng::Audio;
using eng::RecKind;

std::vector<std::string> recorded(RecKind k) { return eng::Record::get().details(k); }

std::vector<uint32_t> playingIds() {
  std::vector<uint32_t> ids;
  for (const auto& e : Audio::get().playing()) ids.push_back(e.id);
  return ids;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_.boot([] { eng::Director::get().runWithScene(eng::Scene::create()); });
    // Cleared after the boot, so that events()[0] is the first thing the test itself does.
    eng::Record::get().clear();
  }
  void TearDown() override { eng::resetLayer(); }
  eng::Driver driver_;
};

TEST_F(AudioTest, IdsStartAtOneAndAreNeverReused) {
  Audio& a = Audio::get();
  a.setOneShotLength(0.5);
  // A braced list is evaluated from left to right, so these three calls get their ids in the order
  // written.
  std::vector<uint32_t> ids = {a.playEffect("Ch_Walk.mp3", true), a.playEffect("tap_button.mp3"),
                               a.playEffect("Rain.mp3", true)};
  a.stopEffect(ids[0]);
  a.stopAllEffects();
  driver_.advance(2.0);  // the one-shot is long over
  ids.push_back(a.playEffect("Button_Scale.mp3"));
  ids.push_back(a.playEffect("Ch_Walk.mp3", true));

  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(recorded(RecKind::Play),
            (std::vector<std::string>{"Ch_Walk.mp3 loop #1", "tap_button.mp3 #2", "Rain.mp3 loop #3",
                                      "Button_Scale.mp3 #4", "Ch_Walk.mp3 loop #5"}));
  EXPECT_EQ(recorded(RecKind::Stop), (std::vector<std::string>{"#1"}));
  EXPECT_EQ(recorded(RecKind::StopAll).size(), 1u);
  const auto& events = eng::Record::get().events();
  // The events run play, play, play, stop, stopall, play, play, which puts the stopall at index 4.
  // Stopping everything adds that single line and no stop line for each sound.
  EXPECT_EQ(events[2].line(), "0.000 play Rain.mp3 loop #3");
  EXPECT_EQ(events[4].line(), "0.000 stopall");
  EXPECT_EQ(events[5].line(), "2.000 play Button_Scale.mp3 #4");
}

// A stop is recorded only if it ended a sound: of the five calls, the one for the playing walk
// leaves a line. The next id is 4, so the made-up id 99 did not disturb the counter either.
TEST_F(AudioTest, StoppingAnIdThatIsNotPlayingTouchesNothingElse) {
  Audio& a = Audio::get();
  a.setOneShotLength(0.5);
  uint32_t walk = a.playEffect("Ch_Walk.mp3", true);
  uint32_t rain = a.playEffect("Rain.mp3", true);
  uint32_t tap = a.playEffect("tap_button.mp3");
  driver_.advance(1.0);

  a.stopEffect(tap);   // finished
  a.stopEffect(99);    // never given
  a.stopEffect(0);     // never given
  a.stopEffect(walk);  // playing
  a.stopEffect(walk);  // already stopped

  EXPECT_EQ(recorded(RecKind::Stop), (std::vector<std::string>{"#1"}));
  EXPECT_EQ(playingIds(), (std::vector<uint32_t>{rain}));
  EXPECT_TRUE(a.isPlayingFile("Rain.mp3"));
  EXPECT_FALSE(a.isPlayingFile("Ch_Walk.mp3"));
  EXPECT_EQ(a.playEffect("tap_button.mp3"), 4u);
}

// At 60 frames a second, 0.5 s is 30 frames: still playing after 29, over after 30.
TEST_F(AudioTest, OneShotsEndAfterTheirLengthLoopsPlayUntilStopped) {
  Audio& a = Audio::get();
  a.setOneShotLength(0.5);
  uint32_t tap = a.playEffect("tap_button.mp3");
  uint32_t fire = a.playEffect("Fire.mp3", true);
  driver_.advanceFrames(29);
  EXPECT_TRUE(a.isPlaying(tap));
  driver_.advanceFrames(1);  // 0.5 s
  EXPECT_FALSE(a.isPlaying(tap));
  EXPECT_FALSE(a.isPlayingFile("tap_button.mp3"));
  driver_.advance(100);
  EXPECT_EQ(playingIds(), (std::vector<uint32_t>{fire}));
  // The end of a one-shot is not a stop.
  EXPECT_TRUE(recorded(RecKind::Stop).empty());
}

// The pause comes with 0.5 s left, so after the resume the sound lasts 30 more frames, however
// long the pause was.
TEST_F(AudioTest, PausedOneShotsKeepTheTimeTheyHadLeft) {
  Audio& a = Audio::get();
  a.setOneShotLength(1.0);
  uint32_t tap = a.playEffect("tap_button.mp3");
  driver_.advance(0.5);
  a.pauseAllEffects();
  driver_.advance(5.0);
  EXPECT_TRUE(a.isPlaying(tap));
  a.resumeAllEffects();
  driver_.advanceFrames(29);
  EXPECT_TRUE(a.isPlaying(tap));
  driver_.advanceFrames(1);
  EXPECT_FALSE(a.isPlaying(tap));
}

// A layer whose set-up starts a looped sound, as the scenes do.
template <const char* File>
struct LoopLayer : eng::Layer {
  // This runs while the scene is still being built, before it is on screen, yet the loop must be
  // owned by that new scene.
  bool init() override {
    Audio::get().playEffect(File, true);
    return true;
  }
};
// A string literal can't be a template argument, so the names are arrays with static storage.
constexpr char kWalk[] = "Ch_Walk.mp3";
constexpr char kFire[] = "Fire.mp3";

// Gives 0 for an id that is not playing.
uint64_t ownerOf(uint32_t id) {
  for (const auto& e : Audio::get().playing())
    if (e.id == id) return e.ownerScene;
  return 0;
}

TEST_F(AudioTest, LoopsOfADestroyedSceneStopWithIt) {
  eng::Scene* first = nullptr;
  driver_.boot([&] {
    first = eng::Scene::createWith<LoopLayer<kWalk>>("First");
    eng::Director::get().runWithScene(first);
  });
  // The scene is destroyed when the fade ends, so its id is copied while the pointer is still
  // good.
  const uint64_t firstId = first->id();
  eng::Node* layer = first->children().at(0);
  uint64_t secondId = 0;
  // The first scene's callback starts a loop, then builds the next scene,
  // whose set-up starts its own loop, and fades to it.
  layer->scheduleOnce(
      [&, layer] {
        Audio::get().playEffect("Rain.mp3", true);
        eng::Scene* second = eng::Scene::createWith<LoopLayer<kFire>>("Second");
        secondId = second->id();
        eng::Director::get().replaceScene(second, eng::Transition::CrossFade, 0.5, layer);
      },
      0.1, "next");
  // The timer fires at 0.1 s and the fade lasts until about 0.6 s, so this stops in the middle of
  // it, with both scenes alive.
  driver_.advance(0.3);

  ASSERT_NE(secondId, 0u);
  ASSERT_NE(firstId, secondId);
  EXPECT_EQ(playingIds(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(ownerOf(1), firstId);
  EXPECT_EQ(ownerOf(2), firstId);
  EXPECT_EQ(ownerOf(3), secondId);

  // The outgoing scene still plays during the fade; its game code stops one
  // of its loops itself.
  Audio::get().stopEffect(2);
  EXPECT_TRUE(Audio::get().isPlaying(1));

  // The fade is over and the first scene gone. Its remaining loop is stopped and recorded as "#1",
  // while "#2", which was stopped by hand, is not recorded a second time.
  driver_.advance(1.0);
  EXPECT_EQ(recorded(RecKind::Stop), (std::vector<std::string>{"#2", "#1"}));
  EXPECT_EQ(playingIds(), (std::vector<uint32_t>{3}));
}

}  // namespace
