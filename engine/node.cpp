#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/frame_steps.h"
#include "engine/input.h"

namespace eng {

namespace {
uint64_t g_arrival = 0;
uint64_t g_timerSeq = 0;
uint64_t g_sceneSerial = 0;
Scene* g_building = nullptr;

constexpr size_t kNoSlot = static_cast<size_t>(-1);

// A per-frame list of nodes in order of arrival. Every node keeps its index
// in the list, so leaving the list is one store while it may be walked; the
// holes are closed after the walk, keeping the order.
class NodeList {
 public:
  explicit NodeList(uint32_t Node::*slot) : slot_(slot) {}
  void add(Node* n) {
    n->*slot_ = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(n);
  }
  void remove(Node* n) {
    uint32_t& i = n->*slot_;
    if (i == detail::kUnlisted) return;
    nodes_[i] = nullptr;
    i = detail::kUnlisted;
    ++holes_;
  }
  // Out and in again at the end.
  void moveToEnd(Node* n) {
    remove(n);
    add(n);
  }
  size_t size() const { return nodes_.size(); }
  Node* operator[](size_t i) const { return nodes_[i]; }
  void compact() {
    if (holes_ == 0) return;
    size_t w = 0;
    for (Node* n : nodes_)
      if (n) {
        n->*slot_ = static_cast<uint32_t>(w);
        nodes_[w++] = n;
      }
    nodes_.resize(w);
    holes_ = 0;
  }
  void clear() {
    for (Node* n : nodes_)
      if (n) n->*slot_ = detail::kUnlisted;
    nodes_.clear();
    holes_ = 0;
  }

 private:
  uint32_t Node::*slot_;
  std::vector<Node*> nodes_;
  size_t holes_ = 0;
};
}  // namespace

// ---------------------------------------------------------------- runners

// Nodes with actions, in the order in which they got their first action.
class ActionRunner {
 public:
  // A big scene's nodes and actions lie all over the heap: the walk asks
  // for them a few nodes ahead, so that it does not wait on each in turn.
  static void ahead(const NodeList& list, size_t i, size_t count) {
    if (i + 32 < count)
      if (const Node* far = list[i + 32]) __builtin_prefetch(far, 1);
    if (i + 16 < count)
      if (const Node* near = list[i + 16])
        if (!near->actions_.empty()) __builtin_prefetch(near->actions_.data(), 1);
    if (i + 8 < count)
      if (const Node* next = list[i + 8])
        if (!next->actions_.empty())
          if (const Action* a = next->actions_.front().action.get()) {
            // An action may run past the line it starts on.
            __builtin_prefetch(a, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(a) + 56, 1);
          }
  }

  static NodeList& nodes() {
    static auto* v = new NodeList(&Node::actionSlot_);  // never destroyed
    return *v;
  }
  static void step(double dt) {
    auto& list = nodes();
    const uint64_t frame = Director::get().frames();
    // Nodes that get their first action now are appended; their actions
    // were added during this frame and wait for the next one anyway.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
      ahead(list, i, count);
      Node* n = list[i];
      if (!n || !n->isActive()) continue;
      RefPtr<Node> keep(n);
      CallbackScope scope(n);
      ++n->stepping_;
      const size_t na = n->actions_.size();
      for (size_t j = 0; j < na && j < n->actions_.size(); ++j) {
        Node::ActionSlot& slot = n->actions_[j];
        if (!slot.action || slot.addedFrame >= frame) continue;
        ActionPtr a = slot.action;
        a->step(dt);
        if (a->isDone()) {
          // The slot may have moved or been stopped during the step.
          if (j < n->actions_.size() && n->actions_[j].action == a)
            n->actions_[j].action.reset(), n->actionHoles_ = true;
          else
            for (auto& s : n->actions_)
              if (s.action == a) s.action.reset(), n->actionHoles_ = true;
          a->stop();
        }
        if (!n->isActive()) break;
      }
      --n->stepping_;
      n->compactActions();
    }
    list.compact();
  }
};

// Timers and per-frame updates.
class Scheduler {
 public:
  static NodeList& timerNodes() {
    static auto* v = new NodeList(&Node::timerSlot_);  // never destroyed
    return *v;
  }
  static NodeList& updateNodes() {
    static auto* v = new NodeList(&Node::updateSlot_);  // never destroyed
    return *v;
  }
  struct Due {
    Node* node;
    uint64_t seq;
    double overshoot;
  };
  static std::vector<Due>& due() {
    static auto* v = new std::vector<Due>();
    return *v;
  }

  static void updates(double dt) {
    auto& list = updateNodes();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
      Node* n = list[i];
      if (!n || !n->isActive() || !n->wantsUpdate_) continue;
      RefPtr<Node> keep(n);
      CallbackScope scope(n);
      n->update(static_cast<float>(dt));
    }
    list.compact();
  }

  static void timers(double dt) {
    auto& list = timerNodes();
    auto& d = due();
    d.clear();
    const uint64_t frame = Director::get().frames();
    for (size_t i = 0; i < list.size(); ++i) {
      Node* n = list[i];
      if (!n || !n->isActive()) continue;
      for (auto& t : n->timers_) {
        if (t.addedFrame >= frame || (!t.fn && !t.once)) continue;
        t.elapsed += dt;
        double threshold = t.fired ? t.interval : t.delay;
        if (t.elapsed >= threshold - kTimeEps) d.push_back({n, t.seq, t.elapsed - threshold});
      }
    }
    if (d.empty()) return;
    // Earliest due first; equal ones in the order they were scheduled. An
    // insertion sort: stable like std::stable_sort, without its buffer on
    // the heap every frame (few timers fall due together).
    auto earlier = [](const Due& x, const Due& y) {
      if (std::fabs(x.overshoot - y.overshoot) > kTimeEps) return x.overshoot > y.overshoot;
      return x.seq < y.seq;
    };
    for (size_t i = 1; i < d.size(); ++i) {
      Due x = d[i];
      size_t j = i;
      for (; j > 0 && earlier(x, d[j - 1]); --j) d[j] = d[j - 1];
      d[j] = x;
    }
    for (auto& e : d) e.node->retain();
    for (auto& e : d) {
      Node* n = e.node;
      if (n->isActive()) fire(n, e.seq);
    }
    for (auto& e : d) e.node->release();
    d.clear();
    list.compact();
  }

  static void fire(Node* n, uint64_t seq) {
    auto it = std::find_if(n->timers_.begin(), n->timers_.end(),
                           [&](const Node::Timer& t) { return t.seq == seq; });
    if (it == n->timers_.end()) return;
    double threshold = it->fired ? it->interval : it->delay;
    it->elapsed -= threshold;
    if (it->elapsed < 0) it->elapsed = 0;
    it->fired = true;
    CallbackScope scope(n);
    if (it->remaining == 0) {
      // Taken out first, so the callback may schedule its key again.
      auto fn = std::move(it->fn);
      auto once = std::move(it->once);
      n->timers_.erase(it);
      if (n->timers_.empty()) timerNodes().remove(n);
      if (once)
        once();
      else if (fn)
        fn(static_cast<float>(threshold));
      return;
    }
    if (it->remaining != kRepeatForever) --it->remaining;
    // Call through a copy: the callback may unschedule itself.
    auto fn = it->fn;
    fn(static_cast<float>(threshold));
  }
};

namespace detail {
void stepActions(double dt) { ActionRunner::step(dt); }
void stepUpdates(double dt) { Scheduler::updates(dt); }
void stepTimers(double dt) { Scheduler::timers(dt); }
void resetRunners() {
  ActionRunner::nodes().clear();
  Scheduler::timerNodes().clear();
  Scheduler::updateNodes().clear();
}
}  // namespace detail

// ---------------------------------------------------------------- node

Node* Node::create() {
  Node* n = new Node();
  n->autorelease();
  n->init();
  return n;
}

Node::Node() { arrival_ = ++g_arrival; }

namespace {
constexpr size_t kFarAhead = 32;
constexpr size_t kNearAhead = 16;

// The input closes up its listener list once, when the children are gone.
struct TeardownScope {
  TeardownScope() { Input::get().beginTeardown(); }
  ~TeardownScope() { Input::get().endTeardown(); }
  TeardownScope(const TeardownScope&) = delete;
  TeardownScope& operator=(const TeardownScope&) = delete;
};

// Asks for the first `lines` cache lines of a block.
void askFor(const void* p, int lines) {
  const char* c = static_cast<const char*>(p);
  for (int i = 0; i < lines; ++i) __builtin_prefetch(c + 64 * i, 1);
}
}  // namespace

// A big tree's nodes lie all over the heap: a list of children that ends
// asks for what a child's end reads well ahead, and for what the child owns
// (its listeners, its action list) once the child itself is there.
void Node::askAheadForEnd(const Node* far, const Node* near) {
  if (far) askFor(far, 3);
  if (!near) return;
  if (near->touchListeners_) askFor(near->touchListeners_, 3);
  if (near->actions_.capacity()) askFor(near->actions_.data(), 1);
}

Node::~Node() {
  ActionRunner::nodes().remove(this);
  Scheduler::timerNodes().remove(this);
  Scheduler::updateNodes().remove(this);
  if (touchListeners_ || keyListeners_) Input::get().removeListenersOf(this);
  if (!hasChildren_) return;
  TeardownScope teardown;
  const size_t n = children_.size();
  for (size_t i = 0; i < n; ++i) {
    askAheadForEnd(i + kFarAhead < n ? children_[i + kFarAhead] : nullptr,
                   i + kNearAhead < n ? children_[i + kNearAhead] : nullptr);
    Node* c = children_[i];
    c->parent_ = nullptr;
    c->release();
  }
}

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) {
  if (!child || child->parent_ || child == this) return;
  child->retain();
  child->parent_ = this;
  child->z_ = z;
  child->arrival_ = ++g_arrival;
  insertChild(child);
  if (running_) child->setRunningTree(true);
}

void Node::addChild(Node* child, int z, int tag) {
  if (child) child->tag_ = tag;
  addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string_view name) {
  if (child) child->setName(name);
  addChild(child, z);
}

namespace {
// Beyond this many children a new one out of order is sorted in later.
constexpr size_t kShiftLimit = 32;
}  // namespace

// The keys are sorted beside their nodes, so that a long list's sort reads
// each child once rather than at every comparison.
void Node::sortChildren() const {
  struct Key {
    int z;
    uint64_t arrival;
    Node* node;
  };
  static auto* keys = new std::vector<Key>();  // never destroyed; kept for the next sort
  keys->clear();
  for (Node* c : children_) keys->push_back({c->z_, c->arrival_, c});
  std::sort(keys->begin(), keys->end(),
            [](const Key& a, const Key& b) { return a.z != b.z ? a.z < b.z : a.arrival < b.arrival; });
  for (size_t i = 0; i < keys->size(); ++i) children_[i] = (*keys)[i].node;
  // A very long list's keys are not held on to.
  if (keys->capacity() > 4096) std::vector<Key>().swap(*keys);
  childrenUnsorted_ = false;
}

void Node::insertChild(Node* child) {
  // A parent seldom has one child only: room for a few at once saves the
  // first growths of the list.
  if (children_.capacity() == 0) children_.reserve(4);
  // The newest arrival: it goes last among its equals.
  hasChildren_ = true;
  const bool atEnd = children_.empty() || children_.back()->z_ <= child->z_;
  if (atEnd || childrenUnsorted_ || children_.size() >= kShiftLimit) {
    children_.push_back(child);
    if (!atEnd) childrenUnsorted_ = true;
    return;
  }
  auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  children_.insert(pos, child);
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
  if (!child || child->parent_ != this) return;
  detachChild(child, true);
}

// Children are kept sorted by (order, arrival), and arrivals are unique: a
// child is found by halving, not by a walk of its siblings.
size_t Node::indexOfChild(const Node* child) const {
  if (childrenUnsorted_) sortChildren();
  auto it = std::lower_bound(children_.begin(), children_.end(), child, [](const Node* c, const Node* x) {
    return c->z_ != x->z_ ? c->z_ < x->z_ : c->arrival_ < x->arrival_;
  });
  if (it != children_.end() && *it == child) return static_cast<size_t>(it - children_.begin());
  auto found = std::find(children_.begin(), children_.end(), child);
  return found == children_.end() ? kNoSlot : static_cast<size_t>(found - children_.begin());
}

void Node::detachChild(Node* child, bool /*cleanup*/) {
  const size_t i = indexOfChild(child);
  if (i != kNoSlot) detachAt(i);
}

void Node::detachAt(size_t i) {
  Node* child = children_[i];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
  hasChildren_ = !children_.empty();
  if (child->running_) child->setRunningTree(false);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeAllChildren() {
  if (childrenUnsorted_) sortChildren();
  TeardownScope teardown;
  while (!children_.empty()) {
    const size_t k = children_.size();
    askAheadForEnd(k > kFarAhead ? children_[k - 1 - kFarAhead] : nullptr,
                   k > kNearAhead ? children_[k - 1 - kNearAhead] : nullptr);
    detachAt(k - 1);
  }
}

Node* Node::getChildByTag(int tag) const {
  if (childrenUnsorted_) sortChildren();
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  if (childrenUnsorted_) sortChildren();
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setPosition(Vec2 p) { position_ = p; }

Affine Node::nodeToParentTransform() const {
  const Vec2 ap(anchor_.x * size_.width, anchor_.y * size_.height);
  const double rad = rotation_ * M_PI / 180.0;
  // Clockwise rotation in a y-up space.
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  Affine m;
  m.a = cs * scaleX_;
  m.b = -sn * scaleX_;
  m.c = sn * scaleY_;
  m.d = cs * scaleY_;
  Vec2 origin = ignoreAnchor_ ? position_ + ap : position_;
  // Place the anchor at the origin, then scale and rotate about it.
  m.tx = origin.x - (m.a * ap.x + m.c * ap.y);
  m.ty = origin.y - (m.b * ap.x + m.d * ap.y);
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine m = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->nodeToParentTransform());
  return m;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

void Node::setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

void Node::setLocalZOrder(int z) {
  const int oldZ = z_;
  const uint64_t oldArrival = arrival_;
  z_ = z;
  arrival_ = ++g_arrival;
  if (parent_) {
    auto& sib = parent_->children_;
    // Found under the old order, then put in under the new one.
    const int newZ = z_;
    const uint64_t newArrival = arrival_;
    z_ = oldZ;
    arrival_ = oldArrival;
    const size_t i = parent_->indexOfChild(this);
    z_ = newZ;
    arrival_ = newArrival;
    if (i != kNoSlot) sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(i));
    parent_->insertChild(this);
  }
}

void Node::visitSelf(std::vector<Node*>& out) const { out.push_back(const_cast<Node*>(this)); }

void Node::collectDrawOrder(std::vector<Node*>& out) const {
  if (childrenUnsorted_) sortChildren();
  if (!visible_) return;
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->collectDrawOrder(out);
  visitSelf(out);
  for (; i < children_.size(); ++i) children_[i]->collectDrawOrder(out);
}

std::vector<Node*> Node::drawList() const {
  std::vector<Node*> out;
  collectDrawOrder(out);
  std::stable_sort(out.begin(), out.end(),
                   [](const Node* a, const Node* b) { return a->globalZ_ < b->globalZ_; });
  return out;
}

void Node::collectTree(std::vector<Node*>& out) const {
  if (childrenUnsorted_) sortChildren();
  size_t i = 0;
  for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->collectTree(out);
  out.push_back(const_cast<Node*>(this));
  for (; i < children_.size(); ++i) children_[i]->collectTree(out);
}

// A leaf's entry and exit read no more than its first line.
void Node::onEnter() {
  running_ = true;
  if (!hasChildren_) return;
  if (childrenUnsorted_) sortChildren();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
  running_ = false;
  if (!hasChildren_) return;
  if (childrenUnsorted_) sortChildren();
  for (size_t i = 0; i < children_.size(); ++i) {
    if (i + kFarAhead < children_.size()) askFor(children_[i + kFarAhead], 1);
    children_[i]->onExit();
  }
}

void Node::setRunningTree(bool on) {
  RefPtr<Node> keep(this);
  if (on)
    onEnter();
  else
    onExit();
}

// ---- actions ----

Action* Node::runAction(ActionPtr action) {
  if (!action) return nullptr;
  if (actions_.empty()) ActionRunner::nodes().moveToEnd(this);
  actions_.push_back({action, Director::get().frames()});
  action->startWithTarget(this);
  return action.get();
}

void Node::compactActions() {
  if (stepping_ || !actionHoles_) return;
  actionHoles_ = false;
  actions_.erase(
      std::remove_if(actions_.begin(), actions_.end(), [](const ActionSlot& s) { return !s.action; }),
      actions_.end());
  if (actions_.empty()) ActionRunner::nodes().remove(this);
}

void Node::stopAllActions() {
  for (auto& s : actions_) {
    if (!s.action) continue;
    ActionPtr a = std::move(s.action);
    actionHoles_ = true;
    a->stop();
  }
  compactActions();
}

void Node::stopAction(Action* action) {
  for (auto& s : actions_)
    if (s.action.get() == action) {
      ActionPtr a = std::move(s.action);
      actionHoles_ = true;
      a->stop();
      break;
    }
  compactActions();
}

void Node::stopActionByTag(int tag) {
  for (auto& s : actions_)
    if (s.action && s.action->tag() == tag) {
      ActionPtr a = std::move(s.action);
      actionHoles_ = true;
      a->stop();
      break;
    }
  compactActions();
}

Action* Node::getActionByTag(int tag) const {
  for (auto& s : actions_)
    if (s.action && s.action->tag() == tag) return s.action.get();
  return nullptr;
}

int Node::numberOfRunningActions() const {
  int n = 0;
  for (auto& s : actions_)
    if (s.action) ++n;
  return n;
}

// ---- timers ----

void Node::schedule(std::function<void(float)> fn, double interval, unsigned repeat, double delay,
                    std::string_view key) {
  if (isScheduled(key)) return;
  addTimer(std::move(fn), nullptr, interval, repeat, delay, key);
}

void Node::scheduleOnce(std::function<void()> fn, double delay, std::string_view key) {
  if (isScheduled(key)) return;
  addTimer(nullptr, std::move(fn), 0, 0, delay, key);
}

void Node::addTimer(std::function<void(float)> fn, std::function<void()> once, double interval,
                    unsigned repeat, double delay, std::string_view key) {
  if (timers_.empty()) Scheduler::timerNodes().moveToEnd(this);
  Timer& t = timers_.emplace_back();
  t.key = key;
  t.fn = std::move(fn);
  t.once = std::move(once);
  t.interval = interval < 0 ? 0 : interval;
  t.delay = delay < 0 ? 0 : delay;
  t.remaining = repeat;
  t.seq = ++g_timerSeq;
  t.addedFrame = Director::get().frames();
}

void Node::unschedule(std::string_view key) {
  auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
  if (it == timers_.end()) return;
  timers_.erase(it);
  if (timers_.empty()) Scheduler::timerNodes().remove(this);
}

void Node::unscheduleAllCallbacks() {
  timers_.clear();
  Scheduler::timerNodes().remove(this);
  unscheduleUpdate();
}

bool Node::isScheduled(std::string_view key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
}

void Node::scheduleUpdate() {
  if (wantsUpdate_) return;
  wantsUpdate_ = true;
  Scheduler::updateNodes().add(this);
}

void Node::unscheduleUpdate() {
  if (!wantsUpdate_) return;
  wantsUpdate_ = false;
  Scheduler::updateNodes().remove(this);
}

// ---------------------------------------------------------------- layers, scenes

Layer* Layer::create() {
  Layer* l = new Layer();
  l->autorelease();
  l->init();
  return l;
}

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Size(kDesignWidth, kDesignHeight));
}

LayerColor* LayerColor::create(Color3 c, int opacity) {
  LayerColor* l = new LayerColor();
  l->autorelease();
  l->init();
  l->setColor(c);
  l->setOpacity(opacity);
  return l;
}

Scene* Scene::create() {
  Scene* s = new Scene();
  s->autorelease();
  s->init();
  return s;
}

Scene::Scene() : id_(++g_sceneSerial) {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Size(kDesignWidth, kDesignHeight));
}

Scene::~Scene() {
  // Tear the tree down first, then silence the loops the scene left behind.
  removeAllChildren();
  Audio::get().stopLoopsOwnedBy(id_);
}

SceneBuildScope::SceneBuildScope(Scene* scene) : prev_(g_building) { g_building = scene; }
SceneBuildScope::~SceneBuildScope() { g_building = prev_; }
Scene* sceneBeingBuilt() { return g_building; }

}  // namespace eng
