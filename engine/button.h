// Image buttons.
//
// One handler hears began, moved, ended and canceled. A press begins on a
// touch inside the button (in its current world transform, and inside every
// scroll view that holds it); ended comes only for a release inside after
// such a press, a release outside is canceled. A disabled or hidden button
// takes no touch, and from the moment it is disabled or hidden it reports
// nothing more for a touch it had taken. A drag of a scroll view that holds
// the button cancels its press. A button swallows the touches it takes.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/sprite.h"

namespace eng {

enum class TouchType { Began, Moved, Ended, Canceled };

class Button : public Node, private TouchTarget {
 public:
  using Handler = std::function<void(Ref* sender, TouchType type)>;

  // Empty names mean no such picture: the normal one is shown instead.
  static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
  Button();

  void loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled);
  // The content size follows the normal picture.
  void loadTextureNormal(std::string_view file);
  void loadTexturePressed(std::string_view file);
  void loadTextureDisabled(std::string_view file);

  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  void setVisible(bool v) override;
  void addTouchEventListener(Handler h) { handler_ = std::move(h); }

  // Pressed and the touch is inside now.
  bool isHighlighted() const { return touchId_ != -1 && reporting_ && inside_; }
  // The picture shown now: disabled, pressed or normal.
  std::string pictureName() const override;

  // How much a press would enlarge the picture; kept for callers, it changes
  // nothing without pixels.
  void setZoomScale(float z) { zoom_ = z; }
  float zoomScale() const { return zoom_; }

  bool hitTest(Vec2 world) const;

 private:
  bool touchBegan(Touch* t) override;
  void touchMoved(Touch* t) override;
  void onEnded(Touch* t, bool cancelled);
  void touchEnded(Touch* t) override { onEnded(t, false); }
  void touchCancelled(Touch* t) override { onEnded(t, true); }
  void report(TouchType type);

  Picture normal_, pressed_, disabled_;
  bool enabled_ = true;
  float zoom_ = 0.1f;
  Handler handler_;
  int touchId_ = -1;
  bool reporting_ = false;  // the current touch still reaches the handler
  bool inside_ = false;
};

}  // namespace eng
