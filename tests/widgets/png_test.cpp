/*
 * Checks how picture sizes are read from PNG files and what a sprite makes of them. A readable
 * file gives its own size; a missing or broken one makes the sprite fall back to 100 x 100 and
 * leaves one log line per name, while the sprite keeps the name it was asked for.
 */
#include "engine/png.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "harness.h"

namespace {

TEST(PngSize, ReadsTheHeaderOrReportsABrokenFile) {
  struct Case {
    const char* file;
    bool ok;
    int w, h;
  } cases[] = {
      {"w40h20.png", true, 40, 20}, {"w300h200.png", true, 300, 200}, {"truncated.png", false, 0, 0},
      {"garbage.png", false, 0, 0}, {"badcrc.png", false, 0, 0},      {"absent.png", false, 0, 0},
  };
  for (const Case& c : cases) {
    // -1 can not pass for a size, so a reader that returns true without setting `w` and `h` fails.
    int w = -1, h = -1;
    bool ok = eng::readPngSize(std::string(VTR_FIXTURES) + "/img/" + c.file, w, h);
    EXPECT_EQ(ok, c.ok) << c.file;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.file;
      EXPECT_EQ(h, c.h) << c.file;
    }
  }
}

class SpriteTest : public widgets::Screen {};

TEST_F(SpriteTest, SizeFromThePictureElseAPlaceholderAndOneLogLine) {
  struct Case {
    const char* file;
    float w, h;
    int logLines;
    const char* said;  // how the log line names the file
  } cases[] = {
      {"img/w40h20.png", 40, 20, 0, ""},
      {"img/absent.png", 100, 100, 1, "missing picture img/absent.png"},
      {"img/truncated.png", 100, 100, 1, "unreadable picture img/truncated.png"},
      {"img/garbage.png", 100, 100, 1, "unreadable picture img/garbage.png"},
  };
  for (const Case& c : cases) {
    eng::Sprite* s = nullptr;
    boot([&](eng::Layer* l) {
      s = eng::Sprite::create(c.file);
      l->addChild(s);
    });
    EXPECT_EQ(s->contentSize(), eng::Size(c.w, c.h)) << c.file;
    EXPECT_EQ(s->pictureName(), c.file);
    EXPECT_EQ(logLinesWith(c.file), c.logLines) << c.file;
    // `said` tells the two faults apart: the file is not there, or it is there and can not be
    // read.
    if (c.logLines) {
      EXPECT_EQ(logLinesWith(c.said), 1) << c.said;
    }
  }
}

TEST_F(SpriteTest, AnUnreadablePictureIsNamedOnceUntilTheLayerResets) {
  auto build = [&] {
    boot([&](eng::Layer* l) {
      // Six sprites, but two names: one line for each name, not for each sprite.
      for (int i = 0; i < 3; ++i) {
        l->addChild(eng::Sprite::create("img/absent.png"));
        l->addChild(eng::Sprite::create("img/garbage.png"));
      }
    });
  };
  build();
  EXPECT_EQ(logLinesWith("img/absent.png"), 1);
  EXPECT_EQ(logLinesWith("img/garbage.png"), 1);
  // Added after the launch, outside the build callback, the name still counts as logged.
  layer->addChild(eng::Sprite::create("img/absent.png"));
  EXPECT_EQ(logLinesWith("img/absent.png"), 1);
  build();  // a new launch names them again
  EXPECT_EQ(logLinesWith("img/absent.png"), 1);
  EXPECT_EQ(logLinesWith("img/garbage.png"), 1);
}

TEST_F(SpriteTest, ChangingThePictureChangesTheSize) {
  eng::Sprite* s = nullptr;
  boot([&](eng::Layer* l) {
    s = eng::Sprite::createEmpty();
    l->addChild(s);
  });
  // No picture and no placeholder either: an empty sprite has no size until it gets a texture.
  EXPECT_EQ(s->contentSize(), eng::Size(0, 0));
  EXPECT_EQ(s->pictureName(), "");
  s->setTexture("img/w300h200.png");
  EXPECT_EQ(s->contentSize(), eng::Size(300, 200));
}

TEST_F(SpriteTest, FlipDoesNotMirrorChildren) {
  eng::Sprite* s = nullptr;
  eng::Sprite* child = nullptr;
  boot([&](eng::Layer* l) {
    s = eng::Sprite::create("img/w40h20.png");
    s->setPosition(100, 100);  // box from (80, 90)
    child = eng::Sprite::create("img/w40h20.png");
    child->setPosition(5, 5);
    s->addChild(child);
    l->addChild(s);
  });
  s->setFlippedX(true);
  s->setFlippedY(true);
  // (80, 90) plus the child's (5, 5). A mirrored child would be at (115, 105) instead.
  EXPECT_EQ(driver.screenCentre(child), eng::Vec2(85, 95));
}

}  // namespace
