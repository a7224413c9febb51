#include "engine/sprite.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/png.h"
#include "engine/record.h"

namespace eng {

namespace {
// Each file is read once per process, as a texture cache would: its size,
// or that it cannot be read, by the path it resolves to.
struct PictureSize {
  int w, h;
  bool found;
  bool exists;  // a regular file is there, read or not
};
std::unordered_map<std::string, PictureSize>& pictureSizes() {
  static auto* sizes = new std::unordered_map<std::string, PictureSize>();
  return *sizes;
}
// The same by the name asked for under the current asset root, so that a
// screen built again finds its pictures without making their paths, in a
// flat table: a build finds each of its pictures in one cache line.
struct PictureEntry {
  PictureSize file{0, 0, false, false};
  uint32_t namedIn = 0;  // the launch in which the log last named it
};
NameTable<PictureEntry>::Entry pictureEntry(std::string_view file) {
  static auto* byName = new AssetNameTable<PictureEntry>();
  NameTable<PictureEntry>& table = byName->get();
  NameTable<PictureEntry>::Entry e = table.find(file);
  if (e.value) return e;
  std::string path = assetPath(std::string(file));
  auto it = pictureSizes().find(path);
  if (it == pictureSizes().end()) {
    PictureSize known{0, 0, false, false};
    known.found = readPngSize(path, known.w, known.h);
    known.exists = known.found || isRegularFile(path);
    it = pictureSizes().emplace(std::move(path), known).first;
  }
  return table.add(heldName(file), PictureEntry{it->second, 0});
}

}  // namespace

const std::string& Picture::noName() { return *heldEmptyName(); }

Picture loadPicture(std::string_view file) {
  Picture p;
  PictureSize known{0, 0, false, false};
  bool first = file.empty();  // no file at all is said every time
  if (!file.empty()) {
    NameTable<PictureEntry>::Entry e = pictureEntry(file);
    p.file_ = e.name;
    first = firstThisLaunch(e.value->namedIn);
    known = e.value->file;
  }
  if (known.found) {
    p.size = Size(float(known.w), float(known.h));
    p.found = true;
  } else {
    p.size = Size(kPlaceholderSide, kPlaceholderSide);
    // Said once per file, when it is first looked for in a launch: a long
    // session builds the same screens over and over.
    if (first) {
      RecLine text;
      text << (known.exists ? "unreadable picture " : "missing picture ") << file;
      log("engine", text.view());
    }
  }
  return p;
}

Sprite* Sprite::create(std::string_view file) {
  Sprite* s = makeAuto<Sprite>();
  s->setTexture(file);
  return s;
}

Sprite* Sprite::createEmpty() { return makeAuto<Sprite>(); }

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void Sprite::setTexture(std::string_view file) { setPicture(loadPicture(file)); }

void Sprite::setPicture(const Picture& p) {
  picture_ = p;
  setContentSize(p.size);
}

const std::vector<Picture>& Animation::frames() const {
  static const std::vector<Picture> none;
  return frames_ ? *frames_ : none;
}

std::vector<Picture>& Animation::own() {
  if (!frames_)
    frames_ = std::make_shared<std::vector<Picture>>();
  else if (frames_.use_count() > 1)
    frames_ = std::make_shared<std::vector<Picture>>(*frames_);
  return *frames_;
}

namespace {
// The frames of each prefix and count, for the asset root they were made
// in: a new launch names their missing frames again, as a lookup of each
// would, without making them again. By prefix in a flat table; a prefix
// asked for with another count has its frames made each time.
struct PrefixFrames {
  int count = 0;
  std::shared_ptr<std::vector<Picture>> frames;
  uint32_t madeIn = 0;
};

std::shared_ptr<std::vector<Picture>> makeFrames(std::string_view prefix, int count) {
  auto frames = std::make_shared<std::vector<Picture>>();
  frames->reserve(static_cast<size_t>(count));
  // One name, rewritten for each frame.
  std::string name(prefix);
  for (int i = 1; i <= count; ++i) {
    name.resize(prefix.size());
    name += std::to_string(i);
    name += ".png";
    frames->push_back(loadPicture(name));
  }
  return frames;
}
}  // namespace

Animation Animation::fromPrefix(std::string_view prefix, int count, double delayPerFrame) {
  static auto* cache = new AssetNameTable<PrefixFrames>();  // never destroyed: actions may outlive statics
  Animation a;
  a.delay_ = delayPerFrame;
  if (count < 1) return a;
  NameTable<PrefixFrames>& byPrefix = cache->get();
  NameTable<PrefixFrames>::Entry e = byPrefix.find(prefix);
  if (!e.value) e = byPrefix.add(heldName(prefix), PrefixFrames{});
  PrefixFrames& made = *e.value;
  if (made.count != count && made.frames) {
    a.frames_ = makeFrames(prefix, count);
    return a;
  }
  const bool newLaunch = firstThisLaunch(made.madeIn);
  if (!made.frames) {
    made.count = count;
    made.frames = makeFrames(prefix, count);
  } else if (newLaunch) {
    // Looked up again, the missing ones are named as in any launch.
    for (const Picture& p : *made.frames)
      if (!p.found) loadPicture(p.file());
  }
  a.frames_ = made.frames;
  return a;
}

namespace {

class Animate : public ActionImpl<Animate, IntervalAction> {
 public:
  explicit Animate(const Animation& a) : ActionImpl(a.duration()), frames_(a.sharedFrames()) {}

  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    sprite_ = dynamic_cast<Sprite*>(t);
    shown_ = -1;
  }

  void update(double t) override {
    const int n = frames_ ? int(frames_->size()) : 0;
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
  // Shared with the animation and between clones: a repeat copies the
  // action, not the frames. Null for an animation without frames.
  std::shared_ptr<const std::vector<Picture>> frames_;
  Sprite* sprite_ = nullptr;
  int shown_ = -1;
};

}  // namespace

ActionPtr animate(const Animation& animation) { return makeAction<Animate>(animation); }

}  // namespace eng
