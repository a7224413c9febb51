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
uint64_t g_sceneSerial = 0;
Scene* g_building = nullptr;

constexpr size_t kNoSlot = static_cast<size_t>(-1);
}  // namespace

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
  detail::leaveRunners(this);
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
