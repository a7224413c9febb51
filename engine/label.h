// Text labels with a TTF or a bitmap font.
//
// There is no font rasterizer: a label's size comes from this metrics model,
// so that layouts which centre labels come out the same everywhere.
//   character width  = 0.6 * size   (every UTF-8 code point, blanks and tabs too)
//   line height      = 1.2 * size
//   width  = character width * code points of the longest line
//   height = line height * number of lines ("\n" breaks a line)
//   an outline of width w adds 2 * w to the width and to the height.
// Empty text measures 0 x 0 (before the outline). With a maximum line width,
// lines are broken at blanks so that none is wider than it (a single word
// wider than that keeps a line of its own). Dimensions, when set, replace the
// measured width or height (a dimension of 0 keeps the measured one); a set
// width also acts as the maximum line width.
// The size is the TTF size, or for a bitmap font its font-size property.
#pragma once
#include "engine/assets.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace eng {

struct Color4 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color4() = default;
  Color4(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(Color4 o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

constexpr float kCharWidthPerSize = 0.6f;
constexpr float kLineHeightPerSize = 1.2f;
// The font-size property of a bitmap font label until it is set.
constexpr float kDefaultBitmapFontSize = 32;

class Label : public Node {
 public:
  static Label* createWithTTF(const std::string& text, std::string_view fontFile, float size);
  static Label* createWithBMFont(std::string_view fontFile, const std::string& text);
  Label();

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  std::string displayText() const override { return text_; }

  const std::string& fontFile() const { return *font_; }
  bool isBitmapFont() const { return bitmap_; }
  float fontSize() const { return size_; }
  void setTTFSize(float size);
  // The font-size property of a bitmap font.
  void setBMFontSize(float size);

  // The text's colour is the node's colour.
  void setTextColor(Color3 c) { setColor(c); }

  void setAlignment(TextHAlignment h) { hAlign_ = h; }
  void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h, vAlign_ = v; }
  void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
  void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
  TextHAlignment horizontalAlignment() const { return hAlign_; }
  TextVAlignment verticalAlignment() const { return vAlign_; }

  void enableOutline(Color4 c, int width);
  void disableOutline();
  bool hasOutline() const { return outlineWidth_ > 0; }
  Color4 outlineColor() const { return outline_; }
  int outlineWidth() const { return outlineWidth_; }

  // 0: no limit.
  void setMaxLineWidth(float w);
  float maxLineWidth() const { return maxLineWidth_; }
  void setDimensions(float w, float h);
  Size dimensions() const { return dims_; }

  // The lines as the metrics model breaks them.
  std::vector<std::string> lines() const;
  float charWidth() const { return kCharWidthPerSize * size_; }
  float lineHeight() const { return kLineHeightPerSize * size_; }

 private:
  void relayout();
  float wrapWidth() const { return dims_.width > 0 ? dims_.width : maxLineWidth_; }

  std::string text_;
  const std::string* font_ = heldEmptyName();
  bool bitmap_ = false;
  float size_ = 0;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
  Color4 outline_;
  int outlineWidth_ = 0;
  float maxLineWidth_ = 0;
  Size dims_;
};

// Code points of a UTF-8 text.
int utf8Length(const std::string& s, size_t from = 0, size_t to = std::string::npos);

}  // namespace eng
