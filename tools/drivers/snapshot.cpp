#include "tools/drivers/snapshot.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/png.h"
#include "engine/progress.h"
#include "engine/scrollview.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace eng {

namespace {

// The length of the UTF-8 sequence at s[i] of a character XML allows; 0
// when there is none (a byte that is not UTF-8, a control character, a
// surrogate, U+FFFE or U+FFFF).
size_t xmlCharAt(const std::string& s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' ? 1 : 0;
  size_t n = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
  if (n == 0 || c > 0xf4 || i + n > s.size()) return 0;
  uint32_t cp = c & (0x7f >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xc0) != 0x80) return 0;
    cp = cp << 6 | (b(k) & 0x3f);
  }
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff) return 0;
  return n;
}

// Text for an attribute or an element: markup escaped, white space kept as
// references (an attribute would fold it), and whatever XML cannot hold (a
// file name that is not UTF-8) as U+FFFD, so that the picture always reads.
std::string esc(const std::string& s) {
  std::string o;
  o.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t n = xmlCharAt(s, i);
    if (n == 0) {
      o += "\xef\xbf\xbd";
      ++i;
      continue;
    }
    if (n > 1) {
      o.append(s, i, n);
      i += n;
      continue;
    }
    switch (const char c = s[i++]) {
      case '&':
        o += "&amp;";
        break;
      case '<':
        o += "&lt;";
        break;
      case '>':
        o += "&gt;";
        break;
      case '"':
        o += "&quot;";
        break;
      case '\t':
        o += "&#9;";
        break;
      case '\n':
        o += "&#10;";
        break;
      case '\r':
        o += "&#13;";
        break;
      default:
        o += c;
    }
  }
  return o;
}

// A path as a link: every byte but letters, digits, "-._~" and the
// separator written as %XX, so that "#", "%", "?", ":" and bytes that are
// not UTF-8 name the file and nothing else.
std::string linkPath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string o;
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      o += static_cast<char>(c);
    } else {
      o += '%';
      o += kHex[c >> 4];
      o += kHex[c & 15];
    }
  }
  return o;
}

std::string num(double v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string hex(Color3 c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

std::string matrix(const Affine& m) {
  return "matrix(" + num(m.a) + " " + num(m.b) + " " + num(m.c) + " " + num(m.d) + " " + num(m.tx) + " " +
         num(m.ty) + ")";
}

// Maps a y-down box of height h onto the node's y-up space, then to the
// y-down picture.
Affine boxToPicture(const Node* n) {
  Affine g;
  g.d = -1;
  g.ty = n->contentSize().height;
  Affine flip;
  flip.d = -1;
  flip.ty = kDesignHeight;
  return g.then(n->nodeToWorldTransform()).then(flip);
}

// The directories of `path` ("a/b/c" -> {"a", "b"}), made absolute.
std::vector<std::string> absoluteDirs(const std::string& path) {
  char buf[PATH_MAX];
  std::string p = ::realpath(path.c_str(), buf) ? buf : path;
  std::vector<std::string> parts;
  size_t start = 1;
  for (size_t i = 1; i <= p.size(); ++i)
    if (i == p.size() || p[i] == '/') {
      if (i > start) parts.push_back(p.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

// `file` (absolute) as seen from the directory `from` (absolute parts).
std::string relativeTo(const std::vector<std::string>& from, const std::string& file) {
  std::vector<std::string> to = absoluteDirs(file);
  size_t common = 0;
  while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
  std::string rel;
  for (size_t i = common; i < from.size(); ++i) rel += "../";
  for (size_t i = common; i < to.size(); ++i) rel += to[i] + (i + 1 < to.size() ? "/" : "");
  return rel;
}

class Writer {
 public:
  std::ostringstream out;
  // Pictures are linked relative to this folder; empty: absolute links.
  std::vector<std::string> base;
  bool relative = false;

  void node(const Node* n) {
    const std::string pic = n->pictureName();
    const auto* label = dynamic_cast<const Label*>(n);
    const bool fill = dynamic_cast<const LayerColor*>(n) != nullptr;
    if (const auto* sk = dynamic_cast<const SkeletonNode*>(n)) {
      skeleton(sk);
      return;
    }
    if (pic.empty() && !label && !fill) return;
    const Size s = n->contentSize();

    std::string clip = clipFor(n);
    if (!clip.empty()) out << "<g clip-path=\"url(#" << clip << ")\">";
    out << "<g transform=\"" << matrix(boxToPicture(n)) << "\" opacity=\"" << num(n->opacity() / 255.0)
        << "\"";
    if (!n->name().empty()) out << " data-name=\"" << esc(n->name()) << "\"";
    if (n->tag() != -1) out << " data-tag=\"" << n->tag() << "\"";
    if (!pic.empty()) out << " data-picture=\"" << esc(pic) << "\"";
    if (label) out << " data-text=\"" << esc(label->string()) << "\"";
    out << " data-color=\"" << hex(n->color()) << "\">\n";

    if (s.width <= 0 || s.height <= 0) {
      marker(n, pic);
    } else if (fill) {
      out << " <rect width=\"" << num(s.width) << "\" height=\"" << num(s.height) << "\" fill=\""
          << hex(n->color()) << "\"/>\n";
    } else if (label) {
      // Text drawn for a picture that is not there (a bubble's dark text)
      // need not fall inside its stand-in box: it gets a box of its own.
      if (overMissingPicture(n))
        out << " <rect width=\"" << num(s.width) << "\" height=\"" << num(s.height) << "\" fill=\"#777\"/>\n";
      text(label);
    } else {
      picture(n, pic);
    }
    out << "</g>";
    if (!clip.empty()) out << "</g>";
    out << "\n";
  }

 private:
  std::map<const Node*, std::string> clips_;
  std::map<std::string, std::string> hrefs_;
  int ids_ = 0;

  std::string clipFor(const Node* n) {
    const ScrollView* sv = nullptr;
    for (const Node* p = n->parent(); p && !sv; p = p->parent()) sv = dynamic_cast<const ScrollView*>(p);
    if (!sv) return {};
    auto it = clips_.find(sv);
    if (it != clips_.end()) return it->second;
    std::string id = "clip" + std::to_string(++ids_);
    Size s = sv->contentSize();
    out << "<clipPath id=\"" << id << "\"><rect transform=\"" << matrix(boxToPicture(sv)) << "\" width=\""
        << num(s.width) << "\" height=\"" << num(s.height) << "\"/></clipPath>\n";
    clips_[sv] = id;
    return id;
  }

  // The image link for a picture, empty when no readable PNG exists.
  const std::string& href(const std::string& pic) {
    auto it = hrefs_.find(pic);
    if (it != hrefs_.end()) return it->second;
    std::string& h = hrefs_[pic];
    int w, hh;
    const std::string path = assetPath(pic);
    if (readPngSize(path, w, hh)) {
      char buf[PATH_MAX];
      const std::string abs = ::realpath(path.c_str(), buf) ? buf : path;
      h = linkPath(relative ? relativeTo(base, abs) : abs);
      if (!relative) h = "file://" + h;
    }
    return h;
  }

  // The nearest picture among the node's parents has no readable PNG.
  bool overMissingPicture(const Node* n) {
    for (const Node* p = n->parent(); p; p = p->parent()) {
      if (dynamic_cast<const Label*>(p)) continue;
      const std::string pic = p->pictureName();
      if (!pic.empty()) return href(pic).empty();
    }
    return false;
  }

  // A character: its place as a cross in a box of the size a hero takes,
  // with the skeleton's name and what track 0 plays.
  void skeleton(const SkeletonNode* sk) {
    const Affine m = Affine().then(sk->nodeToWorldTransform());
    const Vec2 at(m.tx, kDesignHeight - m.ty);
    std::string what = sk->data().name();
    const std::string anim = sk->currentAnimation(0);
    if (!anim.empty()) what += ": " + anim;
    out << "<g data-skeleton=\"" << esc(sk->data().name()) << "\" opacity=\"" << num(sk->opacity() / 255.0)
        << "\">\n <rect x=\"" << num(at.x - 40) << "\" y=\"" << num(at.y - 150) << "\" width=\"80\" height=\"150\""
        << " fill=\"#0aa\" fill-opacity=\"0.25\" stroke=\"#0ff\"/>\n <path d=\"M" << num(at.x - 8) << " " << num(at.y)
        << "h16M" << num(at.x) << " " << num(at.y - 8) << "v16\" stroke=\"#0ff\"/>\n <text x=\"" << num(at.x)
        << "\" y=\"" << num(at.y - 154) << "\" font-size=\"12\" fill=\"#0ff\" text-anchor=\"middle\">" << esc(what)
        << "</text>\n</g>\n";
  }

  void marker(const Node* n, const std::string& pic) {
    Vec2 a(n->anchorPoint().x * n->contentSize().width, n->anchorPoint().y * n->contentSize().height);
    a.y = n->contentSize().height - a.y;
    out << " <circle cx=\"" << num(a.x) << "\" cy=\"" << num(a.y)
        << "\" r=\"6\" fill=\"none\" stroke=\"#ff0\" vector-effect=\"non-scaling-stroke\"/>\n";
    out << " <text x=\"" << num(a.x + 8) << "\" y=\"" << num(a.y) << "\" font-size=\"12\" fill=\"#ff0\">"
        << esc(pic) << "</text>\n";
  }

  void picture(const Node* n, const std::string& pic) {
    const Size s = n->contentSize();
    const std::string w = num(s.width), h = num(s.height);
    const auto* timer = dynamic_cast<const ProgressTimer*>(n);
    std::string clipId;
    if (timer && timer->type() == ProgressTimer::Type::Bar) {
      Rect r = timer->shownRect();
      clipId = "bar" + std::to_string(++ids_);
      out << " <clipPath id=\"" << clipId << "\"><rect x=\"" << num(r.minX()) << "\" y=\""
          << num(s.height - r.maxY()) << "\" width=\"" << num(r.size.width) << "\" height=\""
          << num(r.size.height) << "\"/></clipPath>\n";
    }
    out << " <g" << (clipId.empty() ? "" : " clip-path=\"url(#" + clipId + ")\"") << ">\n";
    const std::string& link = href(pic);
    // A picture that is not there stands in as a grey box, so that what is
    // drawn over it (a bubble's dark text) can still be read.
    if (link.empty()) out << "  <rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#777\"/>\n";
    if (!link.empty()) {
      std::string flip;
      if (const auto* sp = dynamic_cast<const Sprite*>(n)) {
        if (sp->isFlippedX()) flip += "matrix(-1 0 0 1 " + w + " 0)";
        if (sp->isFlippedY()) flip += std::string(flip.empty() ? "" : " ") + "matrix(1 0 0 -1 0 " + h + ")";
      }
      out << "  <image href=\"" << esc(link) << "\" width=\"" << w << "\" height=\"" << h
          << "\" preserveAspectRatio=\"none\"" << (flip.empty() ? "" : " transform=\"" + flip + "\"")
          << "/>\n";
    }
    if (n->color() != Color3(255, 255, 255))
      out << "  <rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << hex(n->color())
          << "\" style=\"mix-blend-mode:multiply\"/>\n";
    out << " </g>\n";
    out << " <rect width=\"" << w << "\" height=\"" << h
        << "\" fill=\"none\" stroke=\"#888\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/>\n";
    std::string caption = pic;
    if (timer) caption += " " + num(timer->percentage()) + "%";
    out << " <text x=\"" << num(s.width / 2) << "\" y=\"" << num(s.height / 2)
        << "\" font-size=\"10\" fill=\"#ccc\" text-anchor=\"middle\">" << esc(caption) << "</text>\n";
  }

  void text(const Label* l) {
    const Size s = l->contentSize();
    const float pad = float(l->outlineWidth());
    const std::vector<std::string> lines = l->lines();
    const float lh = l->lineHeight(), block = lh * lines.size();
    float top = pad;
    if (l->verticalAlignment() == TextVAlignment::Center) top = (s.height - block) / 2;
    if (l->verticalAlignment() == TextVAlignment::Bottom) top = s.height - pad - block;
    float x = pad;
    const char* anchor = "start";
    if (l->horizontalAlignment() == TextHAlignment::Center) x = s.width / 2, anchor = "middle";
    if (l->horizontalAlignment() == TextHAlignment::Right) x = s.width - pad, anchor = "end";
    out << " <text font-family=\"monospace\" font-size=\"" << num(l->fontSize()) << "\" fill=\""
        << hex(l->color()) << "\" text-anchor=\"" << anchor << "\" xml:space=\"preserve\"";
    if (l->hasOutline()) {
      Color4 o = l->outlineColor();
      out << " stroke=\"" << hex(Color3(o.r, o.g, o.b)) << "\" stroke-opacity=\"" << num(o.a / 255.0)
          << "\" stroke-width=\"" << l->outlineWidth() << "\" paint-order=\"stroke\"";
    }
    out << ">";
    for (size_t i = 0; i < lines.size(); ++i)
      out << "<tspan x=\"" << num(x) << "\" y=\"" << num(top + lh * (i + 0.5f))
          << "\" dominant-baseline=\"central\">" << esc(lines[i]) << "</tspan>";
    out << "</text>\n";
  }
};

}  // namespace

std::string snapshotSvg(const Node* root, const std::string& linkFrom) {
  if (!root) root = Director::get().runningScene();
  Writer w;
  if (!linkFrom.empty()) {
    w.relative = true;
    w.base = absoluteDirs(linkFrom);
  }
  w.out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(kDesignWidth) << "\" height=\""
        << num(kDesignHeight) << "\" viewBox=\"0 0 " << num(kDesignWidth) << " " << num(kDesignHeight)
        << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#000\"/>\n";
  if (root) {
    for (const Node* n : root->drawList()) w.node(n);
  }
  w.out << "</svg>\n";
  return w.out.str();
}

bool writeSnapshot(const std::string& path, const Node* root) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  // Pictures are linked from where the picture is written.
  const size_t slash = path.rfind('/');
  f << snapshotSvg(root, slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash));
  return bool(f.flush());
}

}  // namespace eng
