// Scroll views: a view box that shows part of a larger inner container.
//
// Children go into the inner container (use `addChild` on a ScrollView
// pointer; Node::addChild is not virtual, so a Node pointer would add beside
// the container). The container's bottom-left corner is its position in the
// view; it starts top-left aligned. A touch that moves more than
// kScrollDragThreshold along a scrolling direction drags the container with
// the finger, and a child button that took the touch drops its press.
// Children can be hit only inside the view box.
#pragma once
#include "engine/input.h"
#include "engine/node.h"

namespace eng {

constexpr float kScrollDragThreshold = 10;
// With bounce on, a container dragged past an edge moves back in this time.
constexpr double kBounceBackTime = 0.2;

class ScrollView : public Node, private TouchTarget {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };

  static ScrollView* create();
  ScrollView();

  void setDirection(Direction d) { dir_ = d; }
  Direction direction() const { return dir_; }

  // The view size. The inner size follows it until it is set.
  void setContentSize(Size s) override;
  // Never smaller than the view; the container jumps to the top-left.
  void setInnerContainerSize(Size s);
  Size innerContainerSize() const { return inner_->contentSize(); }
  Node* innerContainer() const { return inner_; }
  void setInnerContainerPosition(Vec2 p) { inner_->setPosition(p); }
  Vec2 innerContainerPosition() const { return inner_->position(); }

  void addChild(Node* child) { inner_->addChild(child); }
  void addChild(Node* child, int z) { inner_->addChild(child, z); }
  void addChild(Node* child, int z, int tag) { inner_->addChild(child, z, tag); }
  void addChild(Node* child, int z, const std::string& name) { inner_->addChild(child, z, name); }

  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setScrollBarOpacity(int o) { barOpacity_ = o < 0 ? 0 : (o > 255 ? 255 : o); }
  int scrollBarOpacity() const { return barOpacity_; }
  // Off: the view does not scroll (its children still take touches).
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  bool isDragging() const { return dragging_; }

  // Whether a screen point lies inside the view box.
  bool containsWorldPoint(Vec2 world) const;

  // A touch that a child widget took, passed on so that a drag scrolls.
  // childTouchMoved answers true while the touch drags this view.
  void childTouchBegan(const Touch& t) { handleBegan(t); }
  bool childTouchMoved(const Touch& t) { return handleMoved(t); }
  void childTouchEnded(const Touch& t) { handleEnded(t); }

 protected:
  // Called when a drag lets go. The default moves a container that was
  // pulled past an edge back inside.
  virtual void onDragEnded(Vec2 dragOffset);
  virtual void onViewResized() {}
  Vec2 clampedPosition(Vec2 p) const;
  static constexpr int kScrollActionTag = 0x5c0;

 private:
  bool touchBegan(Touch* t) override { return handleBegan(*t); }
  void touchMoved(Touch* t) override { handleMoved(*t); }
  void touchEnded(Touch* t) override { handleEnded(*t); }
  void touchCancelled(Touch* t) override { handleEnded(*t); }

 protected:
  Node* inner_;

 private:
  bool handleBegan(const Touch& t);
  bool handleMoved(const Touch& t);
  void handleEnded(const Touch& t);
  void alignTop();

  Direction dir_ = Direction::Vertical;
  bool innerSet_ = false;
  bool bounce_ = false;
  int barOpacity_ = 255;
  bool touchEnabled_ = true;
  int touchId_ = -1;
  bool dragging_ = false;
  Vec2 start_;  // in the view's space
  Vec2 last_;
};

// Whether a screen point is inside the view box of every scroll view that
// holds `node` (a node outside every scroll view is never clipped).
bool insideScrollClipping(const Node* node, Vec2 world);

// Passes a child's touch to every scroll view above it; Moved answers true
// when any of them drags.
void scrollViewsTouchBegan(Node* child, const Touch& t);
bool scrollViewsTouchMoved(Node* child, const Touch& t);
void scrollViewsTouchEnded(Node* child, const Touch& t);

}  // namespace eng
