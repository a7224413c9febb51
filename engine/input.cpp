#include "engine/input.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/director.h"
#include "engine/node.h"

namespace eng {

namespace {
// How far ahead a walk over a big scene asks for the nodes and listeners it
// reads: far enough to cover a trip to memory.
constexpr size_t kFarAhead = 64;
}  // namespace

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
  l->slot_ = touch_.size();
  if (node) {
    node->manyTouchListeners_ = node->touchListeners_ != nullptr;
    link(l.get(), &Node::touchListeners_);
  } else
    ++unattached_;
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
  l->slot_ = keys_.size();
  if (node) link(l.get(), &Node::keyListeners_);
  keys_.push_back(std::move(l));
  return keys_.back().get();
}

// Marks a listener removed. It goes at once, unless a delivery runs (which
// may be inside it): then at the end of the delivery.
template <class L>
void Input::retire(L* l, std::vector<std::unique_ptr<L>>& list) {
  l->removed_ = true;
  ++retired_;
  if constexpr (std::is_same_v<L, TouchListener>)
    if (!l->node_) --unattached_;
  if (!delivering_) list[l->slot_].reset();
}

// Last on its node's chain (a node has few).
template <class L>
void Input::link(L* l, L* Node::*first) {
  L** at = &(l->node_->*first);
  while (*at) at = &(*at)->next_;
  *at = l;
}

template <class L>
void Input::removeOne(L* l, L* Node::*first, std::vector<std::unique_ptr<L>>& list) {
  if (!l || l->removed_) return;
  if (Node* n = l->node_) {
    for (L** at = &(n->*first); *at; at = &(*at)->next_)
      if (*at == l) {
        *at = l->next_;
        break;
      }
    if constexpr (std::is_same_v<L, TouchListener>)
      n->manyTouchListeners_ = n->touchListeners_ && n->touchListeners_->next_;
  }
  retire(l, list);
  compact(3);
}

void Input::removeListener(TouchListener* l) { removeOne(l, &Node::touchListeners_, touch_); }
void Input::removeListener(KeyListener* l) { removeOne(l, &Node::keyListeners_, keys_); }

void Input::removeListenersOf(Node* node) {
  TouchListener* t = std::exchange(node->touchListeners_, nullptr);
  node->manyTouchListeners_ = false;
  KeyListener* k = std::exchange(node->keyListeners_, nullptr);
  if (!t && !k) return;
  // The next one is read first: retiring may free a listener.
  while (t) retire(std::exchange(t, t->next_), touch_);
  while (k) retire(std::exchange(k, k->next_), keys_);
  compact(3);
}

// Drops the slots of removed listeners, keeping the order of the others.
template <class L>
void Input::closeUp(std::vector<std::unique_ptr<L>>& list) {
  size_t w = 0;
  for (auto& l : list) {
    if (!l || l->removed_) continue;
    l->slot_ = w;
    if (&list[w] != &l) list[w] = std::move(l);
    ++w;
  }
  list.resize(w);
}

// The slots close up when `quarters` fourths of the lists are removed ones
// (so a teardown of many nodes costs each node a constant: it seldom walks
// listeners that are about to go too).
void Input::compact(unsigned quarters) {
  if (delivering_ || tearing_ || retired_ == 0) return;
  if (retired_ * 4 < (touch_.size() + keys_.size()) * quarters) return;
  closeUp(touch_);
  closeUp(keys_);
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
  auto unhook = [](Node* n) {
    if (!n) return;
    n->touchListeners_ = nullptr;
    n->manyTouchListeners_ = false;
    n->keyListeners_ = nullptr;
  };
  for (auto& l : touch_)
    if (l && !l->removed_) unhook(l->node_);
  for (auto& l : keys_)
    if (l && !l->removed_) unhook(l->node_);
  touch_.clear();
  keys_.clear();
  retired_ = 0;
  unattached_ = 0;
  queue_.clear();
  enabled_ = true;
  inTransition_ = false;
  enableAtEnd_ = false;
  delivering_ = 0;
  tearing_ = 0;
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
  if (retired_) compact(2);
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
    if (!l || l->removed_ || !l->enabled || !l->onReleased) continue;
    if (l->node_ && !l->node_->isActive()) continue;
    RefPtr<Node> keep(l->node_);
    CallbackScope scope(l->node_);
    l->onReleased(k);
  }
  --delivering_;
  compact(0);
}

void Input::deliverTouch(const Event& e) {
  const int slot = std::clamp(e.id, 0, 3);
  Touch& t = touches_[slot];
  t.id = e.id;
  t.previousLocation = e.type == EvType::Began ? e.p : t.location;
  t.location = e.p;
  if (e.type == EvType::Began) t.startLocation = e.p;

  // Past a touch's start only the listeners that took it hear it: when
  // none did, there is nobody to order.
  if (e.type != EvType::Began && claims_ == 0) return;

  // Priority order: fixed negatives, the scene graph front to back, fixed
  // positives.
  order_.clear();
  // The fixed ones are looked for only when there are some.
  if (unattached_)
    for (auto& l : touch_) {
      if (!l || l->removed_) continue;
      if (l->node_ == nullptr && l->fixedPriority_ < 0) order_.push_back({l.get(), nullptr});
    }
  auto byPriority = [](const Heard& a, const Heard& b) {
    return a.listener->fixedPriority_ < b.listener->fixedPriority_;
  };
  std::stable_sort(order_.begin(), order_.end(), byPriority);
  if (Scene* s = Director::get().runningScene()) orderSceneGraph(s);
  const size_t fixedStart = order_.size();
  if (unattached_)
    for (auto& l : touch_)
      if (l && !l->removed_ && l->node_ == nullptr && l->fixedPriority_ > 0) order_.push_back({l.get(), nullptr});
  std::stable_sort(order_.begin() + static_cast<std::ptrdiff_t>(fixedStart), order_.end(), byPriority);

  // A new touch starts afresh everywhere, also for a listener whose node
  // left the scene while it held the last one: no claim names the new serial.
  if (e.type == EvType::Began) {
    // A serial that wraps skips 0, which claims nothing.
    if (++began_ == 0) began_ = 1;
    claims_ = 0;
  }
  ++delivering_;
  for (size_t j = 0; j < order_.size(); ++j) {
    TouchListener* l = order_[j].listener;
    // Listeners and their nodes lie all over the heap: asked for ahead.
    if (j + kFarAhead < order_.size()) {
      __builtin_prefetch(order_[j + kFarAhead].listener);
      __builtin_prefetch(order_[j + kFarAhead].node);
    }
    if (l->removed_) continue;
    // Past a touch's start only the listeners that took it hear it.
    if (e.type != EvType::Began && l->claim_ != began_) continue;
    const bool live = l->enabled && (!l->node_ || l->node_->isActive());
    RefPtr<Node> keep(l->node_);
    CallbackScope scope(l->node_);
    if (e.type == EvType::Began) {
      if (!live || !l->hearsTouches()) continue;
      if (l->began(&t)) {
        l->claim_ = began_;
        ++claims_;
        if (l->swallow) break;
      }
    } else {
      if (e.type != EvType::Moved) l->claim_ = 0, --claims_;
      if (!live) continue;
      if (e.type == EvType::Moved) l->moved(&t);
      if (e.type == EvType::Ended) l->ended(&t);
      if (e.type == EvType::Cancelled) l->cancelled(&t);
    }
  }
  --delivering_;
  compact(0);
}

// The listeners of the subtree, front to back: the reverse of the draw order
// (children in front of the node, then the node, then those behind it).
void Input::orderSceneGraph(const Node* n) {
  if (!n->hasChildren_) return orderListenersOf(n);
  const auto& c = n->children();
  // Sorted by order: the children behind the node come first.
  const size_t front = static_cast<size_t>(
      std::partition_point(c.begin(), c.end(), [](const Node* x) { return x->z_ < 0; }) - c.begin());
  // A wide node's children lie all over the heap: they are asked for well
  // ahead of the walk.
  auto visit = [&](size_t i, size_t end) {
    if (i >= end + kFarAhead) __builtin_prefetch(c[i - kFarAhead]);
    orderSceneGraph(c[i]);
  };
  for (size_t i = c.size(); i > front; --i) visit(i - 1, front);
  orderListenersOf(n);
  for (size_t i = front; i > 0; --i) visit(i - 1, 0);
}

// A node's chain holds no removed listener (removal unlinks it first): a
// lone one is taken without a look at it.
void Input::orderListenersOf(const Node* n) {
  TouchListener* l = n->touchListeners_;
  if (!l) return;
  if (!n->manyTouchListeners_) return order_.push_back({l, n});
  for (; l; l = l->next_) order_.push_back({l, n});
}

}  // namespace eng
