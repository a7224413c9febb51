// Touch and key input.
//
// Touch listeners sit on a node (scene-graph priority: nodes drawn later get
// a touch first) or on a fixed priority (negative before the scene graph,
// positive after, lower first). Key listeners get key-released events; every
// enabled key listener gets each key event. One engine-wide switch turns all
// dispatch off and on.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/pool.h"
#include "engine/types.h"

namespace eng {

class Node;

struct Touch {
  int id = 0;
  Vec2 location;       // where the touch is now, design units, y up
  Vec2 startLocation;  // where it began
  Vec2 previousLocation;
};

enum class KeyCode { Back, Menu, Other };

// What a widget answers touches with: a listener that has a target calls
// it rather than its four callbacks, so that a widget's listener costs no
// callbacks to make.
class TouchTarget {
 public:
  virtual bool touchBegan(Touch* t) = 0;
  virtual void touchMoved(Touch* t) = 0;
  virtual void touchEnded(Touch* t) = 0;
  virtual void touchCancelled(Touch* t) = 0;

 protected:
  ~TouchTarget() = default;
};

class TouchListener : public Pooled {
 private:
  // What a touch's delivery reads, ahead of the callbacks: the first line
  // of each listener (pool blocks start on a line), up to the end of
  // onBegan. Keep it within 64 bytes.
  friend class Input;
  Node* node_ = nullptr;
  TouchListener* next_ = nullptr;  // the node's next one
  uint32_t claim_ = 0;  // owns the current touch when it is the input's touch serial
  bool removed_ = false;

 public:
  bool swallow = false;
  bool enabled = true;

 private:
  TouchTarget* target_ = nullptr;

 public:
  // Answers in place of the callbacks below.
  void setTarget(TouchTarget* t) { target_ = t; }
  std::function<bool(Touch*)> onBegan;
  std::function<void(Touch*)> onMoved;
  std::function<void(Touch*)> onEnded;
  std::function<void(Touch*)> onCancelled;

 private:
  // What the delivery calls: the target when there is one, else the
  // callback (a listener with neither for a start does not hear touches).
  bool hearsTouches() const { return target_ || onBegan; }
  bool began(Touch* t) { return target_ ? target_->touchBegan(t) : onBegan(t); }
  void moved(Touch* t) {
    if (target_) target_->touchMoved(t);
    else if (onMoved) onMoved(t);
  }
  void ended(Touch* t) {
    if (target_) target_->touchEnded(t);
    else if (onEnded) onEnded(t);
  }
  void cancelled(Touch* t) {
    if (target_) target_->touchCancelled(t);
    else if (onCancelled) onCancelled(t);
  }

  int fixedPriority_ = 0;
  uint64_t seq_ = 0;
  size_t slot_ = 0;  // in the input's list
};

class KeyListener {
 public:
  std::function<void(KeyCode)> onReleased;
  bool enabled = true;

 private:
  friend class Input;
  Node* node_ = nullptr;
  uint64_t seq_ = 0;
  size_t slot_ = 0;
  KeyListener* next_ = nullptr;
  bool removed_ = false;
};


class Input {
 public:
  static Input& get();

  // A listener on a node lives while the node lives; it is heard only
  // while the node is in the running tree and not paused.
  TouchListener* addTouchListener(Node* node);
  TouchListener* addTouchListenerFixed(int priority);
  KeyListener* addKeyListener(Node* node);
  void removeListener(TouchListener* l);
  void removeListener(KeyListener* l);
  void removeListenersOf(Node* node);
  // While a tree is torn down the removed listeners' slots are closed up
  // once, at its end, not each time three quarters are removed (which would
  // visit the listeners about to go too).
  void beginTeardown() { ++tearing_; }
  void endTeardown() {
    if (--tearing_ == 0) compact(3);
  }

  // The engine-wide switch. Switching on while a change of screen runs
  // takes effect when it ends.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }

  // Queue events for the next frame (screen coordinates in design units).
  void queueTouchBegan(int id, Vec2 p);
  void queueTouchMoved(int id, Vec2 p);
  void queueTouchEnded(int id, Vec2 p);
  void queueTouchCancelled(int id, Vec2 p);
  void queueKey(KeyCode k);

  // Frame step (1): deliver what was queued.
  void dispatchQueued();
  // Events wait for the next frame.
  bool hasQueued() const { return !queue_.empty(); }

  // Used by the director around changes of screen.
  void beginTransition();
  void endTransition();
  void reset();

 private:
  enum class EvType { Began, Moved, Ended, Cancelled, Key };
  struct Event {
    EvType type;
    int id;
    Vec2 p;
    KeyCode key;
  };
  void deliverTouch(const Event& e);
  void deliverKey(KeyCode k);
  void orderSceneGraph(const Node* n);
  void orderListenersOf(const Node* n);
  template <class L>
  void retire(L* l, std::vector<std::unique_ptr<L>>& list);
  template <class L>
  void removeOne(L* l, L* Node::*first, std::vector<std::unique_ptr<L>>& list);
  template <class L>
  static void link(L* l, L* Node::*first);
  void compact(unsigned quarters);
  template <class L>
  static void closeUp(std::vector<std::unique_ptr<L>>& list);

  std::vector<std::unique_ptr<TouchListener>> touch_;
  std::vector<std::unique_ptr<KeyListener>> keys_;
  size_t retired_ = 0;  // removed, their slots not yet closed
  size_t unattached_ = 0;  // live listeners on no node (fixed priorities): most touches have none
  size_t claims_ = 0;       // claims made since the touch began (some perhaps let go since)
  uint32_t began_ = 1;     // counts the touches begun (claim 0 is none): a new one frees every claim
  std::vector<Event> queue_;
  std::vector<Event> work_;
  // A touch's listeners in the order they hear it, each with its node, so
  // that both are asked for ahead without a look at the listener.
  struct Heard {
    TouchListener* listener;
    const Node* node;
  };
  std::vector<Heard> order_;
  bool enabled_ = true;
  bool inTransition_ = false;
  bool enableAtEnd_ = false;
  int delivering_ = 0;
  int tearing_ = 0;
  uint64_t seq_ = 0;
  Touch touches_[4];
};

}  // namespace eng
