/*
 * Scrolls an inner node inside a fixed view box by turning one tracked touch into moves of that
 * node. Touches arrive from the view's own listener or from child widgets through the free
 * functions at the end, and both paths meet in the same began, moved and ended handlers. These
 * share touchId_, dragging_, start_ and last_, so a move or an end counts only after a began that
 * accepted the same touch id. Both size setters keep the inner node at least as large as the view,
 * which clamping relies on.
 */
#include "engine/scrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"

namespace eng {

ScrollView* ScrollView::create() { return makeAuto<ScrollView>(); }

ScrollView::ScrollView() : inner_(Node::create()) {
  Node::addChild(inner_);
  TouchListener* l = Input::get().addTouchListener(this);
  l->swallow = true;
  l->setTarget(this);
}

void ScrollView::setContentSize(Size s) {
  Node::setContentSize(s);
  Size in = innerSet_ ? inner_->contentSize() : s;
  inner_->setContentSize(Size(std::max(in.width, s.width), std::max(in.height, s.height)));
  alignTop();
  onViewResized();
}

void ScrollView::setInnerContainerSize(Size s) {
  innerSet_ = true;
  Size v = contentSize();
  inner_->setContentSize(Size(std::max(s.width, v.width), std::max(s.height, v.height)));
  alignTop();
}

// For a view 300 high and an inner node 800 high, y is -500, which brings the two top edges
// together.
void ScrollView::alignTop() { inner_->setPosition(0, contentSize().height - inner_->contentSize().height); }

void ScrollView::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  if (!on) touchId_ = -1, dragging_ = false;
}

bool ScrollView::containsWorldPoint(Vec2 world) const {
  Size s = contentSize();
  return Rect(0, 0, s.width, s.height).contains(convertToNodeSpace(world));
}

Vec2 ScrollView::clampedPosition(Vec2 p) const {
  Size v = contentSize(), in = inner_->contentSize();
  // The inner node is no smaller than the view, so the lower bound is at most 0: 300 against 800
  // allows y from -500 to 0.
  p.x = std::min(0.0f, std::max(v.width - in.width, p.x));
  p.y = std::min(0.0f, std::max(v.height - in.height, p.y));
  return p;
}

bool ScrollView::handleBegan(const Touch& t) {
  // A new touch replaces one whose end never came (input was off).
  touchId_ = -1;
  dragging_ = false;
  if (!touchEnabled_ || !isVisibleInTree()) return false;
  if (!containsWorldPoint(t.location) || !insideScrollClipping(this, t.location)) return false;
  touchId_ = t.id;
  dragging_ = false;
  start_ = last_ = convertToNodeSpace(t.location);
  return true;
}

bool ScrollView::handleMoved(const Touch& t) {
  if (t.id != touchId_) return false;
  const bool h = dir_ == Direction::Horizontal || dir_ == Direction::Both;
  const bool v = dir_ == Direction::Vertical || dir_ == Direction::Both;
  Vec2 p = convertToNodeSpace(t.location);
  if (!dragging_) {
    float dx = h ? p.x - start_.x : 0, dy = v ? p.y - start_.y : 0;
    if (std::sqrt(dx * dx + dy * dy) <= kScrollDragThreshold) return false;
    dragging_ = true;
    // A bounce-back still running would pull against the finger.
    inner_->stopActionByTag(kScrollActionTag);
  }
  // On the first dragging move last_ still equals start_, so the container also covers the
  // distance spent below the threshold and does not lag behind the finger.
  Vec2 d = p - last_;
  last_ = p;
  Vec2 to = inner_->position() + Vec2(h ? d.x : 0, v ? d.y : 0);
  inner_->setPosition(bounce_ ? to : clampedPosition(to));
  return true;
}

void ScrollView::handleEnded(const Touch& t) {
  if (t.id != touchId_) return;
  touchId_ = -1;
  if (!dragging_) return;
  dragging_ = false;
  onDragEnded(last_ - start_);
}

void ScrollView::onDragEnded(Vec2) {
  Vec2 to = clampedPosition(inner_->position());
  if (to == inner_->position()) return;
  ActionPtr back = moveTo(kBounceBackTime, to);
  back->setTag(kScrollActionTag);
  inner_->runAction(back);
}

bool insideScrollClipping(const Node* node, Vec2 world) {
  for (const Node* n = node->parent(); n; n = n->parent())
    if (auto* sv = dynamic_cast<const ScrollView*>(n))
      if (!sv->containsWorldPoint(world)) return false;
  return true;
}

void scrollViewsTouchBegan(Node* child, const Touch& t) {
  for (Node* n = child->parent(); n; n = n->parent())
    if (auto* sv = dynamic_cast<ScrollView*>(n)) sv->childTouchBegan(t);
}

bool scrollViewsTouchMoved(Node* child, const Touch& t) {
  // The call stands before the ||, so outer views get the move even when an inner one already
  // drags.
  bool drag = false;
  for (Node* n = child->parent(); n; n = n->parent())
    if (auto* sv = dynamic_cast<ScrollView*>(n)) drag = sv->childTouchMoved(t) || drag;
  return drag;
}

void scrollViewsTouchEnded(Node* child, const Touch& t) {
  for (Node* n = child->parent(); n; n = n->parent())
    if (auto* sv = dynamic_cast<ScrollView*>(n)) sv->childTouchEnded(t);
}

}  // namespace eng
