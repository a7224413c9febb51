/*
 * Turns a label's text into a content size by counting UTF-8 code points, without any glyph data.
 * The setters here store their value and then call `relayout`, so the size is current when they
 * return. `relayout` and `lines` cut wrapped or multi-line text with the same splitter,
 * `forEachLine`, which passes each hard line on to `wrapLine`; a change to the breaking there
 * moves both the measured size and the returned lines.
 */
#include "engine/label.h"

#include <algorithm>

namespace eng {

int utf8Length(const std::string& s, size_t from, size_t to) {
  to = std::min(to, s.size());
  int n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts once.
  // The text is not validated.
  for (size_t i = from; i < to; ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) ++n;
  return n;
}

namespace {

// Breaks [from, to) (one hard line) into lines of at most `maxChars` code
// points at blanks, calling out(begin, end) for each.
template <class Out>
void wrapLine(const std::string& s, size_t from, size_t to, int maxChars, Out out) {
  if (maxChars <= 0) {
    out(from, to);
    return;
  }
  size_t start = from;
  while (true) {
    if (utf8Length(s, start, to) <= maxChars) {
      out(start, to);
      return;
    }
    // The last blank that leaves the line within the limit, else the first
    // blank after the limit (a long word keeps its own line).
    size_t cut = std::string::npos;
    int chars = 0;
    for (size_t i = start; i < to; ++i) {
      if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) ++chars;
      if (s[i] == ' ') {
        // `chars` already includes this blank, so `chars - 1` is the length before it. With a
        // limit of 5, "ab cd ef" has blanks after 2 and 5 code points; both fit, the later one
        // wins, and the lines are "ab cd" and "ef".
        if (chars - 1 <= maxChars || cut == std::string::npos) cut = i;
        if (chars - 1 > maxChars) break;
      }
    }
    if (cut == std::string::npos || cut == start) {
      out(start, to);
      return;
    }
    out(start, cut);
    // The blank at the break belongs to neither line, and stepping over it guarantees progress.
    start = cut + 1;
  }
}

template <class Out>
void forEachLine(const std::string& s, int maxChars, Out out) {
  size_t from = 0;
  while (true) {
    size_t nl = s.find('\n', from);
    size_t to = nl == std::string::npos ? s.size() : nl;
    wrapLine(s, from, to, maxChars, out);
    // A text that ends in a line break still yields a last, empty line: "a\n" counts as two.
    if (nl == std::string::npos) return;
    from = nl + 1;
  }
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, std::string_view fontFile, float size) {
  Label* l = makeAuto<Label>();
  l->font_ = heldName(fontFile);
  l->size_ = size;
  // Comes last because it measures with `size_`.
  l->setString(text);
  return l;
}

Label* Label::createWithBMFont(std::string_view fontFile, const std::string& text) {
  Label* l = makeAuto<Label>();
  l->font_ = heldName(fontFile);
  l->bitmap_ = true;
  l->size_ = kDefaultBitmapFontSize;
  l->setString(text);
  return l;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Label::setString(const std::string& text) {
  text_ = text;
  relayout();
}

void Label::setTTFSize(float size) {
  size_ = size;
  relayout();
}

void Label::setBMFontSize(float size) {
  size_ = size;
  relayout();
}

void Label::enableOutline(Color4 c, int width) {
  outline_ = c;
  outlineWidth_ = width > 0 ? width : 0;
  relayout();
}

void Label::disableOutline() {
  outlineWidth_ = 0;
  relayout();
}

void Label::setMaxLineWidth(float w) {
  maxLineWidth_ = w > 0 ? w : 0;
  relayout();
}

void Label::setDimensions(float w, float h) {
  dims_ = Size(w > 0 ? w : 0, h > 0 ? h : 0);
  relayout();
}

namespace {
int maxCharsFor(float wrap, float charW) {
  if (wrap <= 0 || charW <= 0) return 0;
  // The small addition keeps float rounding from costing a character when the width is a whole
  // number of them. The result is at least 1, since `wrapLine` takes 0 as no limit.
  int n = int(wrap / charW + 1e-4f);
  return n < 1 ? 1 : n;
}
}  // namespace

std::vector<std::string> Label::lines() const {
  std::vector<std::string> out;
  if (text_.empty()) return out;
  forEachLine(text_, maxCharsFor(wrapWidth(), charWidth()),
              [&](size_t a, size_t b) { out.push_back(text_.substr(a, b - a)); });
  return out;
}

void Label::relayout() {
  int count = 0, widest = 0;
  bool oneLine = !text_.empty() && wrapWidth() <= 0;
  if (oneLine) {
    // One line, not wrapped, what nearly every label shows: measured in
    // one pass that also looks for a break.
    for (const char c : text_) {
      oneLine = oneLine && c != '\n';
      widest += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }
    // A break was found, so this count spans several lines and is dropped before the splitter
    // measures them one by one.
    if (oneLine) count = 1;
    else widest = 0;
  }
  if (!oneLine && !text_.empty()) {
    forEachLine(text_, maxCharsFor(wrapWidth(), charWidth()), [&](size_t a, size_t b) {
      ++count;
      widest = std::max(widest, utf8Length(text_, a, b));
    });
  }
  float w = dims_.width > 0 ? dims_.width : charWidth() * widest;
  float h = dims_.height > 0 ? dims_.height : lineHeight() * count;
  // The outline is added outside set dimensions too: a width of 200 with an outline of 2 gives
  // 204.
  float pad = 2.0f * outlineWidth_;
  setContentSize(Size(w + pad, h + pad));
}

}  // namespace eng
