/*
 * Plays frame animations on a sprite and checks which picture it shows as the driver moves time
 * on. A fixture boots a screen with a single sprite and runs the given action on it, and the tests
 * then advance the clock and read the sprite. The last test needs no sprite: it looks at the
 * animations themselves and at the log of missing pictures.
 */
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/record.h"
#include "engine/sprite.h"
#include "harness.h"

namespace {

// Frames img/fr1..3.png are 10, 20 and 30 wide, so the size shows the frame too.
class FrameAnimation : public widgets::Screen {
 protected:
  void start(eng::ActionPtr a) {
    boot([&](eng::Layer* l) {
      sprite = eng::Sprite::create("img/w40h20.png");
      l->addChild(sprite);
      sprite->runAction(a);
    });
  }
  // Null until start has run, so a test has to call that before it reads the sprite.
  eng::Sprite* sprite = nullptr;
};

TEST_F(FrameAnimation, ShowsEachFrameForItsDelayAndKeepsTheLast) {
  start(eng::animate(eng::Animation::fromPrefix("img/fr", 3, 0.1)));
  // The times lie midway through the 0.1 s frames, away from the changes, and the last one is well
  // past the end at 0.3 s.
  const struct {
    double at;
    const char* frame;
    float width;
  } seen[] = {{0.05, "img/fr1.png", 10},
              {0.15, "img/fr2.png", 20},
              {0.25, "img/fr3.png", 30},
              {1.00, "img/fr3.png", 30}};
  double now = 0;
  for (const auto& s : seen) {
    // The driver takes a step, not a point in time: from 0.05 to 0.15 it advances 0.1.
    driver.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(sprite->pictureName(), s.frame) << s.at;
    EXPECT_FLOAT_EQ(sprite->contentSize().width, s.width) << s.at;
  }
  EXPECT_FALSE(sprite->isRunningActions());
}

TEST_F(FrameAnimation, RepeatedPlaysFromTheFirstFrameAgain) {
  start(eng::repeat(eng::animate(eng::Animation::fromPrefix("img/fr", 3, 0.1)), 2));
  // One run lasts 0.3 s, so this is 0.05 s into the second.
  driver.advance(0.35);
  EXPECT_EQ(sprite->pictureName(), "img/fr1.png");
  driver.advance(1.0);
  EXPECT_EQ(sprite->pictureName(), "img/fr3.png");
}

TEST_F(FrameAnimation, CountBelowOneHasNoFramesAndNoLength) {
  eng::Animation empty = eng::Animation::fromPrefix("img/fr", 0, 0.1);
  EXPECT_TRUE(empty.frames().empty());
  EXPECT_EQ(empty.duration(), 0);
  bool after = false;
  start(eng::seq({eng::animate(empty), eng::call([&] { after = true; })}));
  // An animation without length must let the sequence reach the call within a single frame,
  // leaving the sprite's picture alone.
  driver.advanceFrames(1);
  EXPECT_TRUE(after);
  EXPECT_EQ(sprite->pictureName(), "img/w40h20.png");
}

// The frames of a prefix are made once and shared: a frame added to one
// animation is its own, and a missing frame is named once in each launch.
TEST_F(FrameAnimation, SharedFramesStayEachAnimationsOwn) {
  eng::Animation a = eng::Animation::fromPrefix("img/fr", 3, 0.1);
  a.addFrame("img/fr1.png");
  // Made after the fourth frame was added to the first animation; if that had reached the shared
  // frames, this one would have 4 frames and last 0.4 s.
  eng::Animation b = eng::Animation::fromPrefix("img/fr", 3, 0.1);
  EXPECT_EQ(a.frames().size(), 4u);
  EXPECT_EQ(b.frames().size(), 3u);
  EXPECT_DOUBLE_EQ(b.duration(), 0.3);

  auto missingLines = [] {
    int n = 0;
    for (const auto& l : eng::Record::get().details(eng::RecKind::Log)) n += l == "engine missing picture img/gone3.png";
    return n;
  };
  for (int launch = 0; launch < 2; ++launch) {
    // Each boot is a new launch, so the picture has to be named again, yet only once for the two
    // animations made from it.
    boot([](eng::Layer*) {});
    eng::Animation::fromPrefix("img/gone", 3, 0.1);
    eng::Animation::fromPrefix("img/gone", 3, 0.1);
    EXPECT_EQ(missingLines(), 1) << "launch " << launch;
  }
}

}  // namespace

