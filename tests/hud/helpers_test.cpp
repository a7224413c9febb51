// The shared effect and sound helpers, on a running stage after boot.
#include "shell/helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/drivers/boot.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

using namespace eng;

namespace {

// An empty layer that gives the sprites and actions of these tests a running place.
class Stage : public vtr::GameLayer {
 public:
  static Scene* createScene() { return Scene::createWith<Stage>("Stage"); }
};

struct HelpersTest : ::testing::Test {
  Driver drv;
  Stage* stage = nullptr;

  void SetUp() override {
    vtr::bootGame(drv);
    drv.advance(0.1);
    Scene* s = Stage::createScene();
    // A fatal failure in SetUp() makes gtest skip the test body, so tests can rely on `stage`
    // being set.
    ASSERT_TRUE(Director::get().replaceScene(s, Transition::None, 0));
    drv.advanceFrames(1);
    ASSERT_EQ(drv.scene(), s);
    stage = static_cast<Stage*>(s->children().front());
    // Drops what the boot and the scene change recorded, so tests see their own events.
    drv.record().clear();
  }
  void TearDown() override { resetLayer(); }

  // Starts hidden and with a picture that none of the frame sets contains, so both being shown and
  // the first frame change can be observed.
  Sprite* hiddenSprite(float scale = 1) {
    Sprite* sp = Sprite::create("Start.png");
    sp->setVisible(false);
    sp->setScale(scale);
    stage->addChild(sp);
    return sp;
  }
  // Seconds after `t0` of each recorded play of `file`.
  std::vector<double> playsOf(const std::string& file, double t0) {
    std::vector<double> out;
    // Matches from the start of the detail, and the " #" after the name keeps a file from matching
    // a longer name that begins the same way.
    for (const RecEvent& e : drv.record().events())
      if (e.kind == RecKind::Play && e.detail.rfind(file + " #", 0) == 0) out.push_back(e.time - t0);
    return out;
  }
};

struct Look {
  double at;  // seconds after the call
  bool visible;
  const char* picture;
};

struct FrameCase {
  const char* what;
  // -1 stands for endless.
  int repeat;
  float delay, frameDelay;
  int count;
  // Must be in rising order of time, as the loop advances by the difference to the previous look.
  std::vector<Look> looks;
};

TEST_F(HelpersTest, FrameAnimationShowsTheNodeThenItsFramesAndKeepsTheLast) {
  // Frames change at multiples of 0.1 s after the delay, so most looks fall in the middle of a
  // frame: 0.15 s is P2, shown from 0.1 to 0.2 s. In the endless case a round takes 0.2 s, so
  // 60.05 s is 300 full rounds later and back on P1. Even with no delay the node stays hidden
  // until a frame has run.
  const FrameCase cases[] = {
      {"once, four frames",
       1,
       0.0f,
       0.1f,
       4,
       {{0.0, false, "Start.png"},
        {0.05, true, "P1.png"},
        {0.15, true, "P2.png"},
        {0.25, true, "P3.png"},
        {0.35, true, "P4.png"},
        {1.0, true, "P4.png"},
        {5.0, true, "P4.png"}}},
      {"twice, two frames",
       2,
       0.0f,
       0.1f,
       2,
       {{0.05, true, "P1.png"},
        {0.15, true, "P2.png"},
        {0.25, true, "P1.png"},
        {0.35, true, "P2.png"},
        {2.0, true, "P2.png"}}},
      {"after a wait",
       1,
       0.5f,
       0.1f,
       3,
       {{0.45, false, "Start.png"}, {0.55, true, "P1.png"}, {0.85, true, "P3.png"}}},
      {"no frames: only shown",
       1,
       0.5f,
       0.1f,
       0,
       {{0.3, false, "Start.png"}, {0.6, true, "Start.png"}, {2.0, true, "Start.png"}}},
      {"-1 keeps looping",
       -1,
       0.0f,
       0.1f,
       2,
       {{0.05, true, "P1.png"}, {0.15, true, "P2.png"}, {60.05, true, "P1.png"}, {60.15, true, "P2.png"}}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* sp = hiddenSprite();
    vtr::Frame_Animation(sp, c.repeat, c.delay, c.frameDelay, "P", c.count);
    double now = 0;
    for (const Look& l : c.looks) {
      drv.advance(l.at - now);
      now = l.at;
      SCOPED_TRACE(l.at);
      EXPECT_EQ(sp->isVisible(), l.visible);
      EXPECT_EQ(sp->pictureName(), l.picture);
    }
    // Also ends the endless case, whose action would otherwise go on beside the next one.
    sp->removeFromParent();
  }
}

TEST_F(HelpersTest, FrameAnimationWithoutEndRunsUntilTheNodeGoes) {
  Sprite* sp = hiddenSprite();
  vtr::Frame_Animation(sp, -1, 0.0f, 0.1f, "Fire_", 3);
  drv.advance(120);
  // 120 s is 400 rounds of three 0.1 s frames, so a large but finite repeat count below that would
  // fail.
  EXPECT_TRUE(sp->isRunningActions());
}

TEST_F(HelpersTest, ScaleInOutPulsesDownByATenthAndBack) {
  Sprite* sp = hiddenSprite(0.5f);
  vtr::Scale_In_out(sp, 0.2f, 2);
  // Starting values lie outside the range on the opposite side, so the first sample replaces both.
  float lo = 1, hi = 0;
  // 120 frames are 2 s, which covers the 0.2 s wait and two pulses of 0.6 s.
  for (int f = 0; f < 120; ++f) {
    drv.advanceFrames(1);
    lo = std::min(lo, sp->scaleX());
    hi = std::max(hi, sp->scaleX());
    EXPECT_FLOAT_EQ(sp->scaleX(), sp->scaleY());
  }
  // The pulse takes 0.1 off the scale rather than a tenth of it: from 0.5 it goes down to 0.4, not
  // 0.45.
  EXPECT_FLOAT_EQ(lo, 0.4f);
  EXPECT_FLOAT_EQ(hi, 0.5f);
  EXPECT_FALSE(sp->isRunningActions());
  EXPECT_FLOAT_EQ(sp->scaleX(), 0.5f);

  // Wait 0.2 s, then down in 0.3 s, up in 0.3 s, twice.
  Sprite* again = hiddenSprite(0.5f);
  vtr::Scale_In_out(again, 0.2f, 2);
  const struct {
    double at;
    float scale;
  } looks[] = {{0.2, 0.5f}, {0.5, 0.4f}, {0.8, 0.5f}, {1.1, 0.4f}, {1.4, 0.5f}};
  double now = 0;
  for (const auto& l : looks) {
    drv.advance(l.at - now);
    now = l.at;
    SCOPED_TRACE(l.at);
    EXPECT_NEAR(again->scaleX(), l.scale, 1e-5);
  }
}

TEST_F(HelpersTest, ScaleInOutCalledDuringAPulseRestsOnTheScaleOfThatMoment) {
  Sprite* sp = hiddenSprite(1.0f);
  vtr::Scale_In_out(sp, 0.0f, 1);
  drv.advance(0.3);  // the first pulse is down at 0.9
  ASSERT_NEAR(sp->scaleX(), 0.9f, 1e-5);
  // The second call takes the 0.9 it finds as its resting scale, goes down to 0.8 and ends at 0.9,
  // not at the original 1.0. Callers that want the old size back have to wait for the pulse to
  // finish.
  vtr::Scale_In_out(sp, 0.0f, 1);
  drv.advance(0.3);
  EXPECT_NEAR(sp->scaleX(), 0.8f, 1e-5);
  drv.advance(1.0);
  EXPECT_FALSE(sp->isRunningActions());
  EXPECT_NEAR(sp->scaleX(), 0.9f, 1e-5);
}

TEST_F(HelpersTest, RepeatedSoundActionPlaysAtEveryPassAndHoldsTheNextStep) {
  const double t0 = Director::get().time();
  // Stays -1 if the step after the sounds is never reached.
  double nextAt = -1;
  // The action has a length although the sound is fired once at its start, so three passes of 0.5
  // s hold the next step until 1.5 s.
  stage->runAction(seq({repeat(vtr::SoundAction::create("tick.mp3", 0.5f), 3),
                        call([&] { nextAt = Director::get().time() - t0; })}));
  drv.advance(2.0);
  // The first frame after the call, then 0.5 s apart; the next step at 1.5 s.
  const std::vector<double> expected = {1.0 / 60, 0.5, 1.0};
  std::vector<double> got = playsOf("tick.mp3", t0);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
  EXPECT_NEAR(nextAt, 1.5, 1e-9);
}

TEST_F(HelpersTest, SoundActionInASpawnPlaysAtItsStartAndItsCopiesPlayTheSameFile) {
  auto sound = vtr::SoundAction::create("splash.mp3", 1.0f);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->getFileName(), "splash.mp3");
  // The copy and the reverse must keep file name and length, since the action machinery may run
  // them in place of the original.
  auto copy = sound->copy();
  auto back = sound->reverse();
  EXPECT_EQ(copy->getFileName(), "splash.mp3");
  EXPECT_EQ(back->getFileName(), "splash.mp3");
  EXPECT_DOUBLE_EQ(copy->duration(), 1.0);
  EXPECT_DOUBLE_EQ(back->duration(), 1.0);
  // A negative length still yields an action instead of null.
  EXPECT_NE(vtr::SoundAction::create("x.mp3", -1.0f), nullptr);

  const double t0 = Director::get().time();
  // A spawn lasts as long as its longest member, here the 2 s move and not the 1 s sound, so
  // `back` starts at 0.5 + 2.0 = 2.5 s.
  stage->runAction(seq({delay(0.5), spawn({sound, moveBy(2.0, Vec2(10, 0))}), back}));
  drv.advance(4.0);
  // The spawn starts at 0.5 s; the reversed copy after the 2 s spawn.
  const std::vector<double> expected = {0.5, 2.5};
  std::vector<double> got = playsOf("splash.mp3", t0);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
  // Every play is a one-shot.
  for (const std::string& d : drv.record().details(RecKind::Play))
    EXPECT_EQ(d.find(" loop"), std::string::npos);
}

TEST_F(HelpersTest, ButtonSoundsPlayTheirEffectsOnce) {
  const struct {
    void (*play)();
    const char* file;
  } cases[] = {{vtr::Tap_Sound, "button_press.mp3"}, {vtr::ButtonEntry_Sound, "Button_Scale.mp3"}};
  for (const auto& c : cases) {
    // Cleared for each case so that the count below covers a single call.
    drv.record().clear();
    c.play();
    std::vector<std::string> plays = drv.record().details(RecKind::Play);
    ASSERT_EQ(plays.size(), 1u) << c.file;
    EXPECT_EQ(plays[0].rfind(std::string(c.file) + " #", 0), 0u) << plays[0];
  }
}

TEST_F(HelpersTest, GameOverStopsLoopsBeforeItsFade) {
  uint32_t loop = Audio::get().playEffect("fire_loop.mp3", true);
  vtr::Game_Over();
  // Checked before a frame has run: the loop must be silenced by the call itself.
  EXPECT_FALSE(Audio::get().isPlaying(loop));
  drv.advanceFrames(1);

  const std::vector<RecEvent>& ev = drv.record().events();
  auto stopAll =
      std::find_if(ev.begin(), ev.end(), [](const RecEvent& e) { return e.kind == RecKind::StopAll; });
  auto fade = std::find_if(ev.begin(), ev.end(), [](const RecEvent& e) { return e.kind == RecKind::Scene; });
  ASSERT_NE(stopAll, ev.end());
  ASSERT_NE(fade, ev.end());
  // Compares places in the record rather than times, so the order is checked even if both events
  // fall in the same frame.
  EXPECT_LT(stopAll - ev.begin(), fade - ev.begin());
  EXPECT_EQ(fade->detail, "GameOver crossfade 0.500");

  // A second failure during the fade changes nothing.
  drv.record().clear();
  // The first fade takes 0.5 s, so this call lands in the middle of it. After 1 s the fade is
  // over, and an empty list of scene events shows that no second change was started.
  vtr::Game_Over();
  drv.advance(1.0);
  EXPECT_TRUE(drv.record().details(RecKind::Scene).empty());
  EXPECT_EQ(drv.scene()->className(), "GameOver");
}

}  // namespace
