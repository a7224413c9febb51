#include "engine/label.h"

#include <gtest/gtest.h>

namespace {

using eng::Label;

struct Metric {
  const char* what;
  Label* label;
  float width, height;
};

TEST(LabelMetrics, SizeFromCharacterCountAndFontSize) {
  Label* outlined = Label::createWithTTF("5", "RifficFree-Bold.ttf", 45);
  outlined->enableOutline(eng::Color4(0, 41, 205, 255), 2);
  Label* bitmapSized = Label::createWithBMFont("LS_Green_font.fnt", "12");
  bitmapSized->setBMFontSize(20);
  Label* wrapped = Label::createWithTTF("aaa bbb ccc", "f.ttf", 10);
  wrapped->setMaxLineWidth(42);  // seven characters of 6
  Label* boxed = Label::createWithTTF("ab", "f.ttf", 10);
  boxed->setDimensions(200, 0);

  // For example, "Hello" at 30 is 5 x 18 = 90 by 36. The outline of 2 adds 4 each way: 27 + 4 = 31
  // and 54 + 4 = 58. A dimension of 0 leaves the measured height in place, and an empty text does
  // not even get the height of one line.
  const Metric cases[] = {
      {"one line", Label::createWithTTF("Hello", "DIMBO REGULAR.TTF", 30), 90, 36},
      {"longest line counts", Label::createWithTTF("ab\ncdef", "f.ttf", 10), 24, 24},
      {"code points, not bytes", Label::createWithTTF("h\xc3\xa9llo", "f.ttf", 10), 30, 12},
      {"blanks and tabs count", Label::createWithTTF(" \ta ", "f.ttf", 10), 24, 12},
      {"empty", Label::createWithTTF("", "f.ttf", 10), 0, 0},
      {"bitmap font default size 32", Label::createWithBMFont("font.fnt", "12"), 38.4f, 38.4f},
      {"bitmap font size property", bitmapSized, 24, 24},
      {"outline adds twice its width", outlined, 31, 58},
      {"broken at blanks", wrapped, 42, 24},
      {"dimension replaces the width", boxed, 200, 12},
  };
  for (const Metric& m : cases) {
    EXPECT_NEAR(m.label->contentSize().width, m.width, 1e-3) << m.what;
    EXPECT_NEAR(m.label->contentSize().height, m.height, 1e-3) << m.what;
  }
  EXPECT_EQ(wrapped->lines(), (std::vector<std::string>{"aaa bbb", "ccc"}));
}

TEST(LabelMetrics, NewTextIsMeasuredAgain) {
  Label* l = Label::createWithTTF("5", "DIMBO REGULAR.TTF", 200);
  l->setString("10");
  // Two characters of 120; the old text would give 120.
  EXPECT_NEAR(l->contentSize().width, 240, 1e-3);
  EXPECT_EQ(l->displayText(), "10");
}

}  // namespace
