// Menus of image items. The menu takes a touch that begins on one of its
// enabled, visible items (the front-most one), shows that item selected
// while the touch is on it, and activates it on a release on it. A menu
// swallows the touches it takes.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/input.h"
#include "engine/sprite.h"

namespace eng {

class MenuItemImage : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;
  // An empty name means no such picture: the normal one is shown instead.
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Callback cb);
  MenuItemImage();

  void setCallback(Callback cb) { callback_ = std::move(cb); }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  void setSelected(bool s) { selected_ = s; }
  void activate();
  std::string pictureName() const override;
  bool hitTest(Vec2 world) const;

 private:
  Picture normal_, selectedPic_, disabled_;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// A full-screen node (like a layer: its bottom-left corner is its position,
// the centre of the screen until moved); items are its children.
class Menu : public Node, private TouchTarget {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItemImage*> items);
  Menu();

  void addItem(MenuItemImage* item) { addChild(item); }
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

 private:
  MenuItemImage* itemAt(Vec2 world) const;
  bool touchBegan(Touch* t) override;
  void touchMoved(Touch* t) override;
  void onEnded(Touch* t, bool cancelled);
  void touchEnded(Touch* t) override { onEnded(t, false); }
  void touchCancelled(Touch* t) override { onEnded(t, true); }

  bool enabled_ = true;
  int touchId_ = -1;
  RefPtr<MenuItemImage> selected_;
};

}  // namespace eng
