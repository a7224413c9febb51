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
  if (node) {
    onNode_[node].touch.push_back(l.get());
    ++node->listeners_;
  }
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
  if (node) {
    onNode_[node].keys.push_back(l.get());
    ++node->listeners_;
  }
  keys_.push_back(std::move(l));
  return keys_.back().get();
}

namespace {
void silence(TouchListener* l) {
  l->onBegan = nullptr;
  l->onMoved = l->onEnded = l->onCancelled = nullptr;
}
void silence(KeyListener* l) { l->onReleased = nullptr; }
}  // namespace

// Marks a listener removed. What it holds goes at once (unless a delivery
// runs, which may be inside it); its slot goes at the next compaction.
template <class L>
void Input::retire(L* l) {
  l->removed_ = true;
  ++retired_;
  if (!delivering_) silence(l);
}

template <class L>
void Input::removeOne(L* l, std::vector<L*> OnNode::*list) {
  if (!l || l->removed_) return;
  auto it = l->node_ ? onNode_.find(l->node_) : onNode_.end();
  if (it != onNode_.end()) {
    auto& v = it->second.*list;
    v.erase(std::remove(v.begin(), v.end(), l), v.end());
    --l->node_->listeners_;
    if (it->second.touch.empty() && it->second.keys.empty()) onNode_.erase(it);
  }
  retire(l);
  compact(false);
}

void Input::removeListener(TouchListener* l) { removeOne(l, &OnNode::touch); }
void Input::removeListener(KeyListener* l) { removeOne(l, &OnNode::keys); }

void Input::removeListenersOf(Node* node) {
  auto it = onNode_.find(node);
  if (it == onNode_.end()) return;
  for (TouchListener* l : it->second.touch) retire(l);
  for (KeyListener* l : it->second.keys) retire(l);
  node->listeners_ = 0;
  onNode_.erase(it);
  compact(false);
}

// Removed listeners leave their lists when half the lists are removed ones
// (so a teardown of many nodes costs each node a constant), or `now`.
void Input::compact(bool now) {
  if (delivering_ || retired_ == 0) return;
  if (!now && retired_ * 2 < touch_.size() + keys_.size()) return;
  touch_.erase(std::remove_if(touch_.begin(), touch_.end(), [](auto& l) { return l->removed_; }),
               touch_.end());
  keys_.erase(std::remove_if(keys_.begin(), keys_.end(), [](auto& l) { return l->removed_; }), keys_.end());
  retired_ = 0;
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
  for (auto& [node, on] : onNode_) const_cast<Node*>(node)->listeners_ = 0;
  onNode_.clear();
  touch_.clear();
  keys_.clear();
  retired_ = 0;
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
  compact(true);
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
  for (auto& l : touch_) {
    if (l->removed_) continue;
    if (l->node_ == nullptr && l->fixedPriority_ < 0) order_.push_back(l.get());
  }
  std::stable_sort(order_.begin(), order_.end(),
                   [](auto* a, auto* b) { return a->fixedPriority_ < b->fixedPriority_; });
  if (Scene* s = Director::get().runningScene()) orderSceneGraph(s);
  const size_t fixedStart = order_.size();
  for (auto& l : touch_)
    if (!l->removed_ && l->node_ == nullptr && l->fixedPriority_ > 0) order_.push_back(l.get());
  std::stable_sort(order_.begin() + static_cast<std::ptrdiff_t>(fixedStart), order_.end(),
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
  compact(true);
}

// The listeners of the subtree, front to back: the reverse of the draw order
// (children in front of the node, then the node, then those behind it).
void Input::orderSceneGraph(const Node* n) {
  const auto& c = n->children_;
  size_t front = 0;
  while (front < c.size() && c[front]->z_ < 0) ++front;
  for (size_t i = c.size(); i > front; --i) orderSceneGraph(c[i - 1]);
  if (n->listeners_) {
    auto it = onNode_.find(n);
    if (it != onNode_.end())
      for (TouchListener* l : it->second.touch)
        if (!l->removed_) order_.push_back(l);
  }
  for (size_t i = front; i > 0; --i) orderSceneGraph(c[i - 1]);
}

}  // namespace eng
