#include "engine/sprite.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/png.h"

namespace eng {

namespace {
// Each file is read once per process, as a texture cache would: its size,
// or that it cannot be read, by the path it resolves to.
struct PictureSize {
  bool found;
  int w, h;
  bool exists;  // a regular file is there, read or not
  uint32_t namedIn;  // the reset in which the log last named it
};
uint32_t g_resets = 1;
std::unordered_map<std::string, PictureSize>& pictureSizes() {
  static auto* sizes = new std::unordered_map<std::string, PictureSize>();
  return *sizes;
}
// The same by the name asked for under the current asset root, so that a
// screen built again finds its pictures without making their paths.
// It keeps the name's held copy too: one look-up finds both.
struct Named {
  PictureSize* size;
  const std::string* name;
};
struct ByName {
  std::string root;
  std::unordered_map<std::string, Named> sizes;
};
const Named& sizeOf(const std::string& file) {
  static auto* byName = new ByName();
  if (byName->root != assetRoot()) {
    byName->sizes.clear();
    byName->root = assetRoot();
  }
  auto named = byName->sizes.find(file);
  if (named != byName->sizes.end()) return named->second;
  std::string path = assetPath(file);
  auto it = pictureSizes().find(path);
  if (it == pictureSizes().end()) {
    PictureSize known{false, 0, 0, false, 0};
    known.found = readPngSize(path, known.w, known.h);
    known.exists = known.found || isRegularFile(path);
    it = pictureSizes().emplace(std::move(path), known).first;
  }
  return byName->sizes.emplace(file, Named{&it->second, heldName(file)}).first->second;
}

}  // namespace

const std::string& Picture::noName() { return *heldName(""); }

Picture loadPicture(const std::string& file) {
  Picture p;
  PictureSize known{false, 0, 0, false, 0};
  bool first = file.empty();  // no file at all is said every time
  if (!file.empty()) {
    const Named& named = sizeOf(file);
    p.file_ = named.name;
    PictureSize& size = *named.size;
    first = size.namedIn != g_resets;
    size.namedIn = g_resets;
    known = size;
  }
  if (known.found) {
    p.size = Size(float(known.w), float(known.h));
    p.found = true;
  } else {
    p.size = Size(kPlaceholderSide, kPlaceholderSide);
    // Said once per file, when it is first looked for: a long session
    // builds the same screens over and over.
    if (first) log("engine", (known.exists ? "unreadable picture " : "missing picture ") + file);
  }
  return p;
}

void forgetNamedPictures() { ++g_resets; }

Sprite* Sprite::create(const std::string& file) {
  Sprite* s = makeAuto<Sprite>();
  s->setTexture(file);
  return s;
}

Sprite* Sprite::createEmpty() { return makeAuto<Sprite>(); }

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Sprite::setTexture(const std::string& file) { setPicture(loadPicture(file)); }

void Sprite::setPicture(const Picture& p) {
  picture_ = p;
  setContentSize(p.size);
}

Animation Animation::fromPrefix(const std::string& prefix, int count, double delayPerFrame) {
  Animation a;
  a.delay_ = delayPerFrame;
  if (count > 0) a.reserve(static_cast<size_t>(count));
  // One name, rewritten for each frame.
  std::string name = prefix;
  for (int i = 1; i <= count; ++i) {
    name.resize(prefix.size());
    name += std::to_string(i);
    name += ".png";
    a.addFrame(name);
  }
  return a;
}

namespace {

class Animate : public ActionImpl<Animate, IntervalAction> {
 public:
  explicit Animate(const Animation& a)
      : ActionImpl(a.duration()), frames_(std::make_shared<std::vector<Picture>>(a.frames())) {}

  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    sprite_ = dynamic_cast<Sprite*>(t);
    shown_ = -1;
  }

  void update(double t) override {
    const int n = int(frames_->size());
    if (!sprite_ || n == 0) return;
    // A small slack keeps a frame boundary that falls on a clock tick from
    // landing one tick late through rounding.
    int i = int(std::floor(t * n + 1e-9));
    if (i < 0) i = 0;
    if (i >= n) i = n - 1;
    if (i != shown_) {
      shown_ = i;
      sprite_->setPicture((*frames_)[i]);
    }
  }

 private:
  // Shared between clones: a repeat copies the action, not the frames.
  std::shared_ptr<const std::vector<Picture>> frames_;
  Sprite* sprite_ = nullptr;
  int shown_ = -1;
};

}  // namespace

ActionPtr animate(const Animation& animation) { return std::make_shared<Animate>(animation); }

}  // namespace eng
