#include "engine/input.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/node.h"

namespace eng {

Input& Input::get() {
  // Never destroyed: scenes still held at exit unregister their listeners
  // while the process tears its statics down.
  static Input* in = new Input();
  return *in;
}

TouchListener* Input::addTouchListener(Node* node) {
  auto l = std::make_unique<TouchListener>();
  l->node_ = node;
  l->seq_ = ++seq_;
  touch_.push_back(std::move(l));
  return touch_.back().get();
}

TouchListener* Input::addTouchListenerFixed(int priority) {
  TouchListener* l = addTouchListener(nullptr);
  l->fixedPriority_ = priority == 0 ? 1 : priority;
  return l;
}

KeyListener* Input::addKeyListener(Node* node) {
  auto l = std::make_unique<KeyListener>();
  l->node_ = node;
  l->seq_ = ++seq_;
  keys_.push_back(std::move(l));
  return keys_.back().get();
}

void Input::removeListener(TouchListener* l) {
  for (auto& p : touch_)
    if (p.get() == l) p->removed_ = true;
  compact();
}

void Input::removeListener(KeyListener* l) {
  for (auto& p : keys_)
    if (p.get() == l) p->removed_ = true;
  compact();
}

void Input::removeListenersOf(Node* node) {
  bool any = false;
  for (auto& p : touch_)
    if (p->node_ == node) p->removed_ = any = true;
  for (auto& p : keys_)
    if (p->node_ == node) p->removed_ = any = true;
  if (any) compact();
}

void Input::compact() {
  if (delivering_) return;
  touch_.erase(std::remove_if(touch_.begin(), touch_.end(), [](auto& l) { return l->removed_; }),
               touch_.end());
  keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [](auto& l) { return l->removed_; }), keys_.end());
}

void Input::setEnabled(bool on) {
  if (inTransition_) {
    // The end of the change of screen switches input on anyway.
    enableAtEnd_ = on;
    return;
  }
  enabled_ = on;
}

void Input::beginTransition() {
  inTransition_ = true;
  enabled_ = false;
}

void Input::endTransition() {
  inTransition_ = false;
  enableAtEnd_ = false;
  enabled_ = true;
}

void Input::reset() {
  touch_.clear();
  keys_.clear();
  queue_.clear();
  enabled_ = true;
  inTransition_ = false;
  enableAtEnd_ = false;
  delivering_ = 0;
  for (auto& t : touches_) t = Touch();
}

void Input::queueTouchBegan(int id, Vec2 p) { queue_.push_back({EvType::Began, id, p, KeyCode::Other}); }
void Input::queueTouchMoved(int id, Vec2 p) { queue_.push_back({EvType::Moved, id, p, KeyCode::Other}); }
void Input::queueTouchEnded(int id, Vec2 p) { queue_.push_back({EvType::Ended, id, p, KeyCode::Other}); }
void Input::queueTouchCancelled(int id, Vec2 p) {
  queue_.push_back({EvType::Cancelled, id, p, KeyCode::Other});
}
void Input::queueKey(KeyCode k) { queue_.push_back({EvType::Key, 0, Vec2(), k}); }

void Input::dispatchQueued() {
  if (queue_.empty()) return;
  work_.swap(queue_);
  for (const Event& e : work_) {
    // Checked before every event: a handler may have switched input off.
    if (!enabled_) continue;
    if (e.type == EvType::Key)
      deliverKey(e.key);
    else
      deliverTouch(e);
  }
  work_.clear();
}

void Input::deliverKey(KeyCode k) {
  ++delivering_;
  // Every enabled listener hears the event, even when one of them switches
  // input off meanwhile.
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    KeyListener* l = keys_[i].get();
    if (l->removed_ || !l->enabled || !l->onReleased) continue;
    if (l->node_ && !l->node_->isActive()) continue;
    RefPtr<Node> keep(l->node_);
    CallbackScope scope(l->node_);
    l->onReleased(k);
  }
  --delivering_;
  compact();
}

void Input::deliverTouch(const Event& e) {
  const int slot = std::clamp(e.id, 0, 3);
  Touch& t = touches_[slot];
  t.id = e.id;
  t.previousLocation = e.type == EvType::Began ? e.p : t.location;
  t.location = e.p;
  if (e.type == EvType::Began) t.startLocation = e.p;

  // Priority order: fixed negatives, the scene graph front to back, fixed
  // positives.
  order_.clear();
  drawOrder_.clear();
  if (Scene* s = Director::get().runningScene()) s->collectTree(drawOrder_);
  for (auto& l : touch_) {
    if (l->removed_) continue;
    if (l->node_ == nullptr && l->fixedPriority_ < 0) order_.push_back(l.get());
  }
  std::stable_sort(order_.begin(), order_.end(),
                   [](auto* a, auto* b) { return a->fixedPriority_ < b->fixedPriority_; });
  for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it)
    for (auto& l : touch_)
      if (!l->removed_ && l->node_ == *it) order_.push_back(l.get());
  const size_t fixedStart = order_.size();
  for (auto& l : touch_)
    if (!l->removed_ && l->node_ == nullptr && l->fixedPriority_ > 0) order_.push_back(l.get());
  std::stable_sort(order_.begin() + fixedStart, order_.end(),
                   [](auto* a, auto* b) { return a->fixedPriority_ < b->fixedPriority_; });

  // A new touch starts afresh everywhere, also for a listener whose node
  // left the scene while it held the last one.
  if (e.type == EvType::Began)
    for (auto& l : touch_) l->claimed_ = false;
  ++delivering_;
  for (TouchListener* l : order_) {
    if (l->removed_) continue;
    const bool live = l->enabled && (!l->node_ || l->node_->isActive());
    RefPtr<Node> keep(l->node_);
    CallbackScope scope(l->node_);
    if (e.type == EvType::Began) {
      if (!live || !l->onBegan) continue;
      if (l->onBegan(&t)) {
        l->claimed_ = true;
        if (l->swallow) break;
      }
    } else {
      if (!l->claimed_) continue;
      if (e.type != EvType::Moved) l->claimed_ = false;
      if (!live) continue;
      if (e.type == EvType::Moved && l->onMoved) l->onMoved(&t);
      if (e.type == EvType::Ended && l->onEnded) l->onEnded(&t);
      if (e.type == EvType::Cancelled && l->onCancelled) l->onCancelled(&t);
    }
  }
  --delivering_;
  compact();
}

}  // namespace eng
