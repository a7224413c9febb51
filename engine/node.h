// The node tree: geometry, draw order, ownership, actions and timers.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pool.h"
#include "engine/ref.h"
#include "engine/types.h"

namespace eng {

class Action;
class Scene;
class TouchListener;
class KeyListener;
using ActionPtr = std::shared_ptr<Action>;

namespace detail {
constexpr uint32_t kUnlisted = static_cast<uint32_t>(-1);  // a node's slot in no per-frame list
}

// Repeat count meaning "without end", for timers and repeated actions.
constexpr unsigned kRepeatForever = 0xffffffffu;

class Node : public Ref, public Pooled {
 public:
  static Node* create();
  Node();
  ~Node() override;

  // Set-up hook of the node's class; `create` functions call it once.
  virtual bool init() { return true; }

  // ---- tree ----
  // A parent retains its children. Children are kept in draw order:
  // ascending local draw order, equal orders in order of arrival.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  void addChild(Node* child, int localZOrder, std::string_view name);
  void removeFromParent();
  void removeChild(Node* child);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // A node's children, in draw order; the list comes from the block pool.
  using Children = std::vector<Node*, pool::Allocator<Node*>>;
  const Children& children() const {
    if (childrenUnsorted_) sortChildren();
    return children_;
  }
  Node* getChildByTag(int tag) const;
  Node* getChildByName(std::string_view name) const;
  Scene* scene() const;  // the scene at the root of the node's tree, if any

  // ---- geometry ----
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) { size_ = s; }
  Size contentSize() const { return size_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }
  // Degrees, clockwise.
  void setRotation(float deg) { rotation_ = deg; }
  float rotation() const { return rotation_; }
  // Layers and scenes place their bottom-left corner at the position but
  // scale and rotate about their anchor.
  void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // The content box in the parent's space.
  Rect boundingBox() const;

  // ---- look ----
  void setOpacity(int o);
  int opacity() const { return opacity_; }
  void setColor(Color3 c) { color_ = c; }
  Color3 color() const { return color_; }
  virtual void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // Visible itself and through all its ancestors.
  bool isVisibleInTree() const;
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  void setName(std::string_view n) { name_.assign(n.data(), n.size()); }
  const std::string& name() const { return name_; }

  // Changing the order moves the node in front of its equals.
  void setLocalZOrder(int z);
  int localZOrder() const { return z_; }
  // Lifts the node above the tree's order (higher is drawn later).
  void setGlobalZOrder(float g) { globalZ_ = g; }
  float globalZOrder() const { return globalZ_; }

  // What the drawing stand-in shows for this node: a picture's file name,
  // a label's text; empty for a plain node.
  virtual std::string pictureName() const { return {}; }
  virtual std::string displayText() const { return {}; }

  // The node and its visible descendants, back to front (before the
  // global draw order is applied).
  void collectDrawOrder(std::vector<Node*>& out) const;
  // The visible nodes back to front with the global draw order applied:
  // what a screen shows, in the order it is drawn.
  std::vector<Node*> drawList() const;
  // Every node of the subtree, visible or not, back to front.
  void collectTree(std::vector<Node*>& out) const;

  // ---- life in the running tree ----
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // ---- actions ----
  // The action starts stepping on the frame after this call.
  Action* runAction(ActionPtr action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  // True from the moment an action is put on the node until its last step.
  bool isRunningActions() const { return numberOfRunningActions() > 0; }
  int numberOfRunningActions() const;

  // Freezes actions and timers; resume goes on with the time they had left.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // ---- timers ----
  // Delay 0 runs on the next frame. A key already pending keeps its one call.
  void scheduleOnce(std::function<void()> fn, double delay, std::string_view key);
  // Fires after `delay`, then every `interval`, `repeat` more times
  // (kRepeatForever: without end).
  void schedule(std::function<void(float)> fn, double interval, unsigned repeat, double delay,
                std::string_view key);
  void schedule(std::function<void(float)> fn, double interval, std::string_view key) {
    schedule(std::move(fn), interval, kRepeatForever, 0, key);
  }
  void unschedule(std::string_view key);
  void unscheduleAllCallbacks();
  bool isScheduled(std::string_view key) const;
  // Per-frame update: `update(dt)` is called every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  // Active means: in the running tree and not paused.
  bool isActive() const { return running_ && !paused_; }

 protected:
  virtual void visitSelf(std::vector<Node*>& out) const;

 private:
  friend class Scheduler;
  friend class ActionRunner;
  struct ActionSlot {
    ActionPtr action;
    uint64_t addedFrame;
  };
  struct Timer {
    std::string key;
    std::function<void(float)> fn;
    std::function<void()> once;  // a one-shot's callback, held as given (no wrapper on the heap)
    double interval;
    double delay;
    double elapsed = 0;
    uint64_t remaining;  // passes left after the first; kRepeatForever for ever
    bool fired = false;
    uint64_t seq;
    uint64_t addedFrame;
  };
  void insertChild(Node* child);
  void detachChild(Node* child, bool cleanup);
  void detachAt(size_t index);
  size_t indexOfChild(const Node* child) const;  // all ones when not a child
  void setRunningTree(bool running);
  static void askAheadForEnd(const Node* far, const Node* near);
  void compactActions();
  void addTimer(std::function<void(float)> fn, std::function<void()> once, double interval, unsigned repeat,
                double delay, std::string_view key);

  friend class Input;
  // What every frame's walks and every touch read, together at the front
  // (in the base's tail), so that a big scene's walk reads a line of each
  // node rather than four.
  bool running_ = false;
  bool paused_ = false;
  bool actionHoles_ = false;  // a slot of actions_ was emptied
  bool visible_ = true;
  // Where the node sits in each per-frame list (all ones: not in it), so
  // that leaving one takes no search; the actions' one here, where the
  // frame an action ends reads it.
  uint32_t actionSlot_ = detail::kUnlisted;
  uint16_t stepping_ = 0;
  // A touch's walk reads no more than this line of a node that has no
  // children and one touch listener (most of a big scene's).
  bool hasChildren_ = false;
  bool manyTouchListeners_ = false;
  std::vector<ActionSlot, pool::Allocator<ActionSlot>> actions_;
  Vec2 position_;
  // The input listeners on this node, each linked to the next in order of
  // arrival, so that neither a touch nor the node's end looks for them.
  TouchListener* touchListeners_ = nullptr;

  // What the tree's walks and a node's end read, on the next line.
  Node* parent_ = nullptr;
  // A long child list takes new children at its end and is put in order
  // when next read, so that building a big tree costs no shifting.
  void sortChildren() const;
  mutable Children children_;
  int z_ = 0;  // with the arrival, what the child lists are sorted by
  mutable bool childrenUnsorted_ = false;
  bool wantsUpdate_ = false;
  uint32_t timerSlot_ = detail::kUnlisted;
  uint32_t updateSlot_ = detail::kUnlisted;
  KeyListener* keyListeners_ = nullptr;
  uint64_t arrival_ = 0;

  std::vector<Timer, pool::Allocator<Timer>> timers_;
  std::string name_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  int opacity_ = 255;
  Color3 color_;
  int tag_ = -1;
  float globalZ_ = 0;
};

// A full-screen layer (768 x 1024) that scales about its centre.
class Layer : public Node {
 public:
  static Layer* create();
  Layer();
};

// A full-screen layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create(Color3 c, int opacity);
};

// The root of a screen. Every scene has a serial id that outlives it, so
// that sounds can name the scene that started them.
class Scene : public Node {
 public:
  static Scene* create();
  Scene();
  ~Scene() override;
  uint64_t id() const { return id_; }
  // The class name of the scene's main layer (for the record).
  const std::string& className() const { return className_; }
  void setClassName(const std::string& n) { className_ = n; }

  // Builds a scene holding one freshly set-up layer of class L. Sounds the
  // set-up plays belong to the new scene.
  template <class L>
  static Scene* createWith(const char* className);

 private:
  uint64_t id_;
  std::string className_;
};

// While alive, sounds played are owned by `scene` (a scene being built).
class SceneBuildScope {
 public:
  explicit SceneBuildScope(Scene* scene);
  ~SceneBuildScope();
  SceneBuildScope(const SceneBuildScope&) = delete;
  SceneBuildScope& operator=(const SceneBuildScope&) = delete;

 private:
  Scene* prev_;
};
Scene* sceneBeingBuilt();

template <class L>
Scene* Scene::createWith(const char* className) {
  Scene* s = Scene::create();
  s->setClassName(className);
  SceneBuildScope scope(s);
  L* layer = new L();
  layer->autorelease();
  // A layer whose set-up fails is released with the pool; the scene holds none.
  if (layer->init()) s->addChild(layer);
  return s;
}

// Makes a node of class T with `new`, runs its set-up and hands it to the
// pool; null when the set-up fails (the pool then releases the node).
template <class T, class... Args>
T* createNode(Args&&... args) {
  T* p = new T();
  p->autorelease();
  if (!p->init(std::forward<Args>(args)...)) return nullptr;
  return p;
}

}  // namespace eng
