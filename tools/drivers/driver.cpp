/*
 * Turns a caller's wishes into calls on the director and the input queue. Input is queued and
 * takes effect only once frames are advanced, so callers alternate the two. The searches walk the
 * running scene afresh on each call and keep no nodes.
 */
#include "tools/drivers/driver.h"

#include <cstdio>

#include "engine/director.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "tools/drivers/snapshot.h"

namespace eng {

void Driver::boot(const std::function<void()>& launch) {
  // The reset comes first, as it would otherwise wipe the scene the launch sets up.
  resetLayer();
  if (launch) launch();
  drainReleasePool();
}

void Driver::advance(double seconds) { Director::get().advance(seconds); }
void Driver::advanceFrames(uint64_t n) { Director::get().advanceFrames(n); }

namespace {
std::string coords(float x, float y) {
  char buf[64];
  snprintf(buf, sizeof buf, "%g %g", x, y);
  return buf;
}
}  // namespace

void Driver::tap(float x, float y) {
  // Taps and back keys are entered in the record here; the separate touch calls below add nothing
  // to it.
  Record::get().add(RecKind::Tap, coords(x, y));
  Input::get().queueTouchBegan(0, Vec2(x, y));
  Input::get().queueTouchEnded(0, Vec2(x, y));
}

void Driver::touchBegan(float x, float y) { Input::get().queueTouchBegan(0, Vec2(x, y)); }
void Driver::touchMoved(float x, float y) { Input::get().queueTouchMoved(0, Vec2(x, y)); }
void Driver::touchEnded(float x, float y) { Input::get().queueTouchEnded(0, Vec2(x, y)); }

void Driver::backKey() {
  Record::get().add(RecKind::Key, "back");
  Input::get().queueKey(KeyCode::Back);
}

void Driver::background() { Director::get().stopAnimation(); }
void Driver::foreground() { Director::get().startAnimation(); }

Scene* Driver::scene() const { return Director::get().runningScene(); }

// The tree is gathered before the predicate runs. With no root and no running scene the result is
// empty, and the finders then return null.
std::vector<Node*> Driver::findAll(const std::function<bool(Node*)>& pred, Node* root) const {
  std::vector<Node*> all, out;
  if (!root) root = scene();
  if (!root) return out;
  root->collectTree(all);
  for (Node* n : all)
    if (pred(n)) out.push_back(n);
  return out;
}

Node* Driver::findByName(const std::string& name, Node* root) const {
  auto v = findAll([&](Node* n) { return n->name() == name; }, root);
  return v.empty() ? nullptr : v.front();
}

Node* Driver::findByTag(int tag, Node* root) const {
  auto v = findAll([&](Node* n) { return n->tag() == tag; }, root);
  return v.empty() ? nullptr : v.front();
}

Node* Driver::findByPicture(const std::string& file, Node* root) const {
  auto v = findAll([&](Node* n) { return n->pictureName() == file; }, root);
  return v.empty() ? nullptr : v.front();
}

bool Driver::snapshot(const std::string& path) const { return writeSnapshot(path); }

Vec2 Driver::screenCentre(Node* n) const {
  // Half the size is a point in the node's own space, (50, 20) for a 100 by 40 box; converting it
  // brings in the node's and its parents' transforms.
  Size s = n->contentSize();
  return n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

}  // namespace eng
