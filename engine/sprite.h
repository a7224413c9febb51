// Sprites: pictures from asset files by name, and frame animations.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

// A picture file as the layer knows it: its name and size. A missing,
// truncated or malformed file has the placeholder size 100 x 100.
// A picture's name is held once per process, so that the sprites, buttons
// and frames that show a picture copy it without copying its name.
struct Picture {
  const std::string& file() const { return *file_; }
  Size size;
  bool found = false;
  const std::string* file_ = &noName();
  static const std::string& noName();
};
constexpr float kPlaceholderSide = 100;

// Reads the picture's size from its PNG header; a file that cannot be read
// gives the placeholder and, the first time it is asked for since the layer
// was reset, one "engine" log line naming it.
Picture loadPicture(std::string_view file);

class Sprite : public Node {
 public:
  static Sprite* create(std::string_view file);
  // No picture, size 0 x 0, until setTexture.
  static Sprite* createEmpty();
  Sprite();

  // Shows another picture; the content size follows it.
  void setTexture(std::string_view file);
  void setPicture(const Picture& p);
  bool hasPicture() const { return !picture_.file().empty(); }
  bool pictureFound() const { return picture_.found; }
  std::string pictureName() const override { return picture_.file(); }

  // Mirrors the sprite's own picture; its children are not mirrored.
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }

 private:
  Picture picture_;
  bool flipX_ = false, flipY_ = false;
};

// Frames shown one after another, `delayPerFrame` seconds each. The frames
// are shared with the actions that play them, and copied only when an
// animation that shares them gains a frame.
class Animation {
 public:
  // The frames "<prefix>1.png" .. "<prefix><count>.png"; a count below 1
  // gives no frames and so no length. Made once and shared, as an animation
  // cache would; a new launch names the missing frames again.
  static Animation fromPrefix(std::string_view prefix, int count, double delayPerFrame);
  void addFrame(std::string_view file) { own().push_back(loadPicture(file)); }
  void reserve(size_t frames) { own().reserve(frames); }
  void setDelayPerFrame(double d) { delay_ = d; }
  double delayPerFrame() const { return delay_; }
  double duration() const { return delay_ * frames().size(); }
  const std::vector<Picture>& frames() const;
  std::shared_ptr<const std::vector<Picture>> sharedFrames() const { return frames_; }

 private:
  std::vector<Picture>& own();
  std::shared_ptr<std::vector<Picture>> frames_;
  double delay_ = 0;
};

// Plays the animation on a sprite; at its end the sprite keeps the last
// frame (the picture it had before is not put back). On a node that is not
// a sprite it only takes its time.
ActionPtr animate(const Animation& animation);

}  // namespace eng
