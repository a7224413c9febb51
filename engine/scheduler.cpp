// The per-frame runners of the layer: nodes with actions step them in the
// order they got their first action; timers fall due earliest first; nodes
// that asked for it get their update. A node's own action and timer calls
// live here beside the lists they join and leave.
#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/frame_steps.h"
#include "engine/node.h"

namespace eng {

namespace {
uint64_t g_timerSeq = 0;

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
void leaveRunners(Node* n) {
  ActionRunner::nodes().remove(n);
  Scheduler::timerNodes().remove(n);
  Scheduler::updateNodes().remove(n);
}
}  // namespace detail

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

}  // namespace eng
