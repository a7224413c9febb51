/*
 * Turns one touch at a time into Began, Moved, Ended and Canceled reports to a handler, and picks
 * the picture that fits the state. touchId_ follows the touch to its end for the scroll views'
 * sake, while reporting_ says whether the handler still hears of it, so a press can be dropped
 * while the touch goes on.
 */
#include "engine/button.h"

#include "engine/director.h"
#include "engine/scrollview.h"

namespace eng {

Button* Button::create(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  Button* b = makeAuto<Button>();
  b->loadTextures(normal, pressed, disabled);
  return b;
}

Button::Button() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  TouchListener* l = Input::get().addTouchListener(this);
  l->swallow = true;
  l->setTarget(this);
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(std::string_view file) {
  normal_ = file.empty() ? Picture() : loadPicture(file);
  // The normal picture alone sets the size, and so the area that takes touches.
  setContentSize(normal_.size);
}

void Button::loadTexturePressed(std::string_view file) {
  pressed_ = file.empty() ? Picture() : loadPicture(file);
}

void Button::loadTextureDisabled(std::string_view file) {
  disabled_ = file.empty() ? Picture() : loadPicture(file);
}

void Button::setEnabled(bool on) {
  enabled_ = on;
  // Drops the press without a Canceled report; enabling again in mid-touch does not revive it.
  if (!on) reporting_ = false;
}

void Button::setVisible(bool v) {
  Node::setVisible(v);
  if (!v) reporting_ = false;
}

std::string Button::pictureName() const {
  if (!enabled_ && !disabled_.file().empty()) return disabled_.file();
  if (isHighlighted() && !pressed_.file().empty()) return pressed_.file();
  return normal_.file();
}

bool Button::hitTest(Vec2 world) const {
  Size s = contentSize();
  // A degenerate transform (scale 0) maps the point to NaN: no hit.
  return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world)) &&
         insideScrollClipping(this, world);
}

void Button::report(TouchType type) {
  if (!handler_) return;
  // The handler may release the button or replace handler_, so both are held for the length of the
  // call.
  RefPtr<Button> keep(this);
  CallbackScope scope(this);
  Handler h = handler_;
  h(this, type);
}

bool Button::touchBegan(Touch* t) {
  // Input delivers one touch at a time: a new one means the old one is over
  // even when its end was never delivered (input was off).
  touchId_ = -1;
  reporting_ = inside_ = false;
  if (!enabled_ || !isVisibleInTree() || !hitTest(t->location)) return false;
  touchId_ = t->id;
  reporting_ = true;
  inside_ = true;
  scrollViewsTouchBegan(this, *t);
  report(TouchType::Began);
  return true;
}

void Button::touchMoved(Touch* t) {
  if (t->id != touchId_) return;
  // The scroll views hear the whole touch, even after the press is gone.
  const bool dragged = scrollViewsTouchMoved(this, *t);
  if (!reporting_) return;
  if (!enabled_ || !isVisibleInTree()) {
    reporting_ = false;
    return;
  }
  if (dragged) {
    reporting_ = false;
    report(TouchType::Canceled);
    return;
  }
  inside_ = hitTest(t->location);
  report(TouchType::Moved);
}

void Button::onEnded(Touch* t, bool cancelled) {
  if (t->id != touchId_) return;
  scrollViewsTouchEnded(this, *t);
  // Read before the fields are cleared, and they are cleared before the report, so the handler
  // finds the button at rest. A lift outside counts as Canceled.
  const bool tell = reporting_ && enabled_ && isVisibleInTree();
  const bool inside = hitTest(t->location);
  touchId_ = -1;
  reporting_ = false;
  inside_ = false;
  if (tell) report(!cancelled && inside ? TouchType::Ended : TouchType::Canceled);
}

}  // namespace eng
