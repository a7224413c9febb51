/*
 * Checks the SVG that a snapshot of the running scene gives: its coordinates, draw order, picture
 * links and the boxes drawn for missing pictures. The tests boot a small scene, take the snapshot
 * and search the text for fragments, while xmlFault reads it as a whole and returns the first
 * fault it meets. Links are tested by following them: the path is resolved from the snapshot's
 * folder and must reach the same file as the picture itself.
 */
#include "tools/drivers/snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/label.h"
#include "engine/sprite.h"
#include "harness.h"
#include "tests/common/temp_dir.h"

namespace {

class Snapshot : public widgets::Screen {
 protected:
  void SetUp() override {
    widgets::Screen::SetUp();
    // One node for each thing the test looks for: a half-transparent picture, a missing one, a
    // hidden one and a text. The text is added last, which the check of the draw order relies on.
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
  const testtmp::TempDir dir("vtr-snapshot");
  const std::string path = dir.file("widgets_snapshot.svg");
  ASSERT_TRUE(eng::writeSnapshot(path));
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string svg = ss.str();

  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 768 1024\""), std::string::npos);
  // Upright: the top of the box (y 210) is 814 down from the top of the picture.
  const size_t sprite = svg.find("<g transform=\"matrix(1 0 0 1 80 814)\" opacity=\"0.501961\"");
  // The matrix ends in the box's left edge and 1024 - 210 = 814, since y grows downwards in SVG;
  // the opacity is 128 / 255.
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
  // realpath resolves the relative steps in the path and gives null when no such file exists, so
  // this also shows that the link leads somewhere.
  ASSERT_NE(realpath(dir.file(href).c_str(), linked), nullptr) << href;
  ASSERT_NE(realpath(VTR_FIXTURES "/img/w40h20.png", real), nullptr);
  EXPECT_STREQ(linked, real);
  // A missing picture is named but not placed as an image.
  EXPECT_NE(svg.find("data-picture=\"img/absent.png\""), std::string::npos);
  // The slash in front matters: the name in data-picture starts right after its quote, so only a
  // longer path would match here.
  EXPECT_EQ(svg.find("/img/absent.png\""), std::string::npos);
  // ... and shows as a grey box, so that dark text over it reads.
  const size_t absent = svg.find("data-picture=\"img/absent.png\"");
  // Searching on from the name keeps a box drawn earlier from passing the check.
  EXPECT_NE(svg.find("fill=\"#777\"", absent), std::string::npos);
  EXPECT_EQ(svg.find("w300h200.png"), std::string::npos) << "hidden";
  const size_t label = svg.find(">TAP TO START<");
  EXPECT_NE(label, std::string::npos);
  EXPECT_LT(sprite, label) << "draw order";
}

// The whole file as raw bytes, without line-end translation; a file that can not be opened gives
// an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Empty when `xml` is well-formed XML in UTF-8 (every element closed in
// order, attributes quoted, only the five named references and character
// references, no character XML forbids); else the first fault and where.
std::string xmlFault(const std::string& xml) {
  std::vector<std::string> open;
  auto fault = [&](size_t at, const char* what) { return std::string(what) + " at byte " + std::to_string(at); };
  // Character data and attribute values.
  auto text = [&](size_t from, size_t to, std::string& why) {
    // Checks [from, to) one character at a time. On a fault it sets `why` and returns false: the
    // comma drops the value of the assignment and leaves the false.
    for (size_t i = from; i < to;) {
      const unsigned char c = xml[i];
      if (c == '<') return why = fault(i, "a raw <"), false;
      if (c == '&') {
        const size_t semi = xml.find(';', i);
        if (semi == std::string::npos || semi > to) return why = fault(i, "an unended reference"), false;
        const std::string ref = xml.substr(i + 1, semi - i - 1);
        const bool named = ref == "amp" || ref == "lt" || ref == "gt" || ref == "quot" || ref == "apos";
        const bool numeric = ref.size() > 1 && ref[0] == '#' &&
                             ref.find_first_not_of("0123456789", 1) == std::string::npos;
        if (!named && !numeric) return why = fault(i, "an unknown reference"), false;
        i = semi + 1;
        continue;
      }
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return why = fault(i, "a control character"), false;
      // The length of the character by its first byte: 0xc3 gives 2. A continuation byte such as
      // 0xa9 can not come first and gives 0, and so do 0xc0 and 0xc1.
      size_t n = c < 0x80 ? 1 : c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
      if (n == 0 || i + n > to) return why = fault(i, "a byte that is not UTF-8"), false;
      // The length was held against `to` first, so this stays inside the text. Each further byte
      // must have 10 as its top bits: 0xa9 & 0xc0 is 0x80.
      for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(xml[i + k]) & 0xc0) != 0x80) return why = fault(i, "a byte that is not UTF-8"), false;
      i += n;
    }
    return true;
  };
  std::string why;
  size_t i = 0;
  // The declaration has no closing tag, so reading it as an element would leave it open to the
  // end.
  if (xml.rfind("<?xml", 0) == 0) i = xml.find("?>") + 2;
  // Each round checks the text up to the next tag, then the tag itself with its attributes, and
  // keeps `open` in step.
  while (i < xml.size()) {
    const size_t lt = xml.find('<', i);
    if (!text(i, lt == std::string::npos ? xml.size() : lt, why)) return why;
    if (lt == std::string::npos) break;
    const size_t gt = xml.find('>', lt);
    if (gt == std::string::npos) return fault(lt, "an unended tag");
    std::string tag = xml.substr(lt + 1, gt - lt - 1);
    const bool closing = !tag.empty() && tag[0] == '/';
    const bool empty = !tag.empty() && tag.back() == '/';
    // A closing tag is searched from 1, past its slash; for "g/" and "/g" alike the name is "g".
    const size_t nameEnd = tag.find_first_of(" \t\n/", closing ? 1 : 0);
    const std::string name = tag.substr(closing ? 1 : 0, nameEnd == std::string::npos ? std::string::npos
                                                                                     : nameEnd - (closing ? 1 : 0));
    if (name.empty()) return fault(lt, "a tag without a name");
    // Attributes: name="value" (no ">" inside a value in what is written).
    for (size_t a = lt + 1 + name.size(); a < gt;) {
      const size_t q = xml.find('"', a);
      if (q == std::string::npos || q > gt) break;
      if (xml[q - 1] != '=') return fault(q, "an unquoted attribute");
      const size_t end = xml.find('"', q + 1);
      if (end == std::string::npos || end > gt) return fault(q, "an unended attribute");
      if (!text(q + 1, end, why)) return why;
      a = end + 1;
    }
    if (closing) {
      // Only the innermost open element may close: with a and then b open, a closing a meets b and
      // is a fault.
      if (open.empty() || open.back() != name) return fault(lt, "a closing tag out of order");
      open.pop_back();
    } else if (!empty) {
      open.push_back(name);
    }
    i = gt + 1;
  }
  return open.empty() ? "" : "unclosed " + open.back();
}

// `link` with every %XX as its byte.
std::string unescapeLink(const std::string& link) {
  std::string o;
  for (size_t i = 0; i < link.size(); ++i) {
    // Needs two characters after the percent sign, so a shorter tail is copied as it stands. "%23"
    // becomes "#".
    if (link[i] == '%' && i + 2 < link.size()) {
      o += static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      o += link[i];
    }
  }
  return o;
}

std::string firstLink(const std::string& svg) {
  const std::string open = "<image href=\"";
  const size_t at = svg.find(open);
  if (at == std::string::npos) return "";
  return svg.substr(at + open.size(), svg.find('"', at + open.size()) - at - open.size());
}

class SnapshotNames : public widgets::Screen {};

// A folder and a picture named with what a link or XML reads otherwise: the
// link leads to the picture, and the SVG stays well-formed.
TEST_F(SnapshotNames, SnapshotLinksAnyFileNameAndStaysWellFormed) {
  // Between them the names hold characters with a meaning in a link, such as # and ?, characters
  // with a meaning in XML, such as & and the quote, and bytes that are not UTF-8 or that XML
  // forbids.
  const char* const names[] = {"a#b", "50%", "why?", "two words", "c:d", "a&b<c>\"", "caf\xc3\xa9",
                               "bad\xff\xfe", "\x01ctl"};
  const std::string png = slurp(VTR_FIXTURES "/img/w40h20.png");
  ASSERT_FALSE(png.empty());
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const testtmp::TempDir dir("vtr-snapshot-names");
    const std::string root = dir.path();
    // The picture lies in a folder of its own name and the snapshot in "out" beside it, so the
    // link has to leave its folder and carry the odd name twice.
    ASSERT_EQ(mkdir((root + "/" + name).c_str(), 0755), 0);
    ASSERT_EQ(mkdir((root + "/out").c_str(), 0755), 0);
    const std::string pic = std::string(name) + "/" + name + ".png";
    // The unnamed stream is destroyed at the end of the statement, which writes the bytes out and
    // closes the file before the sprite looks for it.
    std::ofstream(root + "/" + pic, std::ios::binary) << png;
    eng::setAssetRoot(root);
    boot([&](eng::Layer* l) {
      eng::Sprite* s = eng::Sprite::create(pic);
      s->setPosition(100, 200);
      l->addChild(s);
      // The same name as text, so that it goes through the XML as a label too.
      eng::Label* text = eng::Label::createWithTTF(name, "RifficFree-Bold.ttf", 20);
      text->setPosition(384, 300);
      l->addChild(text);
    });
    ASSERT_TRUE(eng::writeSnapshot(root + "/out/s.svg"));
    const std::string svg = slurp(root + "/out/s.svg");
    EXPECT_EQ(xmlFault(svg), "");
    const std::string link = firstLink(svg);
    ASSERT_FALSE(link.empty());
    // Nothing in the link but the path: no fragment, query or scheme.
    EXPECT_EQ(link.find_first_of("#?:& \""), std::string::npos) << link;
    char linked[PATH_MAX], real[PATH_MAX];
    // A file system knows no %XX, so the link is turned back into raw bytes first.
    ASSERT_NE(realpath((root + "/out/" + unescapeLink(link)).c_str(), linked), nullptr) << link;
    ASSERT_NE(realpath((root + "/" + pic).c_str(), real), nullptr);
    EXPECT_STREQ(linked, real);
    eng::resetLayer();
    std::system(("rm -rf " + root).c_str());
  }
}

// Text over a picture that is not there (a thought bubble's dark text on its
// stand-in box) gets a grey box of its own; text over a picture that is
// there does not.
TEST_F(SnapshotNames, SnapshotTextOverAMissingPictureHasABoxOfItsOwn) {
  boot([&](eng::Layer* l) {
    eng::Sprite* bubble = eng::Sprite::create("img/absent_bubble.png");
    bubble->setPosition(200, 500);
    l->addChild(bubble);
    eng::Label* dark = eng::Label::createWithTTF("Ah! Scary", "RifficFree-Bold.ttf", 20);
    dark->setColor(eng::Color3(0, 0, 0));
    dark->setPosition(300, 300);  // beyond the 100 x 100 stand-in
    bubble->addChild(dark);
    eng::Sprite* shown = eng::Sprite::create("img/w300h200.png");
    shown->setPosition(500, 700);
    l->addChild(shown);
    shown->addChild(eng::Label::createWithTTF("On a picture", "RifficFree-Bold.ttf", 20));
  });
  const std::string svg = eng::snapshotSvg();
  // The part of the SVG from the node's text mark to the end of its group; empty when the text is
  // not there.
  auto group = [&](const std::string& text) {
    const size_t at = svg.find("data-text=\"" + text + "\"");
    return at == std::string::npos ? std::string() : svg.substr(at, svg.find("</g>", at) - at);
  };
  const std::string dark = group("Ah! Scary"), onPicture = group("On a picture");
  ASSERT_FALSE(dark.empty());
  ASSERT_FALSE(onPicture.empty());
  const size_t box = dark.find("<rect"), text = dark.find("<text");
  ASSERT_NE(box, std::string::npos) << dark;
  EXPECT_NE(dark.find("fill=\"#777\"", box), std::string::npos) << dark;
  // SVG paints in document order, so what comes first lies underneath.
  EXPECT_LT(box, text) << "the box is under the text";
  EXPECT_EQ(onPicture.find("<rect"), std::string::npos) << onPicture;
}

}  // namespace
