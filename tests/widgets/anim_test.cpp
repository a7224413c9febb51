#include <gtest/gtest.h>

#include "engine/action.h"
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
  eng::Sprite* sprite = nullptr;
};

TEST_F(FrameAnimation, ShowsEachFrameForItsDelayAndKeepsTheLast) {
  start(eng::animate(eng::Animation::fromPrefix("img/fr", 3, 0.1)));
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
    driver.advance(s.at - now);
    now = s.at;
    EXPECT_EQ(sprite->pictureName(), s.frame) << s.at;
    EXPECT_FLOAT_EQ(sprite->contentSize().width, s.width) << s.at;
  }
  EXPECT_FALSE(sprite->isRunningActions());
}

TEST_F(FrameAnimation, RepeatedPlaysFromTheFirstFrameAgain) {
  start(eng::repeat(eng::animate(eng::Animation::fromPrefix("img/fr", 3, 0.1)), 2));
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
  driver.advanceFrames(1);
  EXPECT_TRUE(after);
  EXPECT_EQ(sprite->pictureName(), "img/w40h20.png");
}

}  // namespace
