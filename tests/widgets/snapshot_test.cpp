#include "engine/snapshot.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/label.h"
#include "engine/sprite.h"
#include "harness.h"

namespace {

class Snapshot : public widgets::Screen {
 protected:
  void SetUp() override {
    widgets::Screen::SetUp();
    boot([&](eng::Layer* l) {
      eng::Sprite* s = eng::Sprite::create("img/w40h20.png");
      s->setPosition(100, 200);  // box x 80..120, y 190..210
      s->setOpacity(128);
      l->addChild(s);
      l->addChild(eng::Sprite::create("img/absent.png"));
      eng::Sprite* hidden = eng::Sprite::create("img/w300h200.png");
      hidden->setVisible(false);
      l->addChild(hidden);
      eng::Label* text = eng::Label::createWithTTF("TAP TO START", "RifficFree-Bold.ttf", 70);
      text->setPosition(384, 300);
      l->addChild(text);
    });
  }
};

TEST_F(Snapshot, WritesEveryVisibleNodeWithItsPictureOrText) {
  const std::string path = testing::TempDir() + "widgets_snapshot.svg";
  ASSERT_TRUE(eng::writeSnapshot(path));
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string svg = ss.str();

  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 768 1024\""), std::string::npos);
  // Upright: the top of the box (y 210) is 814 down from the top of the picture.
  const size_t sprite = svg.find("<g transform=\"matrix(1 0 0 1 80 814)\" opacity=\"0.501961\"");
  EXPECT_NE(sprite, std::string::npos);
  EXPECT_NE(svg.find("data-picture=\"img/w40h20.png\""), std::string::npos);
  // Pictures are linked relative to the snapshot's own folder.
  const std::string open = "<image href=\"";
  const size_t at = svg.find(open);
  ASSERT_NE(at, std::string::npos);
  const std::string href = svg.substr(at + open.size(), svg.find('"', at + open.size()) - at - open.size());
  EXPECT_NE(href[0], '/');
  EXPECT_EQ(href.find("file:"), std::string::npos);
  char linked[PATH_MAX], real[PATH_MAX];
  ASSERT_NE(realpath((testing::TempDir() + href).c_str(), linked), nullptr) << href;
  ASSERT_NE(realpath(VTR_FIXTURES "/img/w40h20.png", real), nullptr);
  EXPECT_STREQ(linked, real);
  // A missing picture is named but not placed as an image.
  EXPECT_NE(svg.find("data-picture=\"img/absent.png\""), std::string::npos);
  EXPECT_EQ(svg.find("/img/absent.png\""), std::string::npos);
  // ... and shows as a grey box, so that dark text over it reads.
  const size_t absent = svg.find("data-picture=\"img/absent.png\"");
  EXPECT_NE(svg.find("fill=\"#777\"", absent), std::string::npos);
  EXPECT_EQ(svg.find("w300h200.png"), std::string::npos) << "hidden";
  const size_t label = svg.find(">TAP TO START<");
  EXPECT_NE(label, std::string::npos);
  EXPECT_LT(sprite, label) << "draw order";
}

}  // namespace
