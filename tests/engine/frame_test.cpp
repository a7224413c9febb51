// The frame order, the scheduler, changes of screen and input rules.
#include <gtest/gtest.h>

#include <map>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"
#include "tools/drivers/driver.h"

using namespace eng;

namespace {

// The running scene starts with one child, node, and the tests that look at the scene's child list
// count it. The log takes names in the order the engine calls back, so that one comparison checks
// a whole order.
struct FrameTest : ::testing::Test {
  Driver drv;
  Scene* first = nullptr;
  Node* node = nullptr;
  std::vector<std::string> log;
  void SetUp() override {
    drv.boot([&] {
      first = Scene::create();
      node = Node::create();
      first->addChild(node);
      Director::get().runWithScene(first);
    });
  }
  double now() const { return Director::get().time(); }
  // A listener that notes its name when a touch begins and takes nothing.
  TouchListener* listen(Node* n, const char* name) {
    TouchListener* l = Input::get().addTouchListener(n);
    // Returning false lets the touch go on to the next listener, so one tap logs the full order.
    // The lambda keeps just the pointer to the name, which therefore has to be a literal or
    // something else that outlives the listener.
    l->onBegan = [this, name](Touch*) {
      log.push_back(name);
      return false;
    };
    return l;
  }
};

// At 60 frames a second, 0.02 s is 1.2 frames and so means frame 2, while a delay of 0 means the
// next frame. On paper 6.6 s is exactly 396 frames, but not in binary, and the rounding must not
// move it to 397.
TEST_F(FrameTest, AtTSecondsMeansTheFirstFrameAtOrAfterT) {
  struct Case {
    double delay;
    uint64_t frame;
  } cases[] = {{0.0, 1}, {0.1, 6}, {1.0, 60}, {6.6, 396}, {7.7, 462}, {0.01, 1}, {0.02, 2}};
  for (auto& c : cases) {
    uint64_t at = 0;
    uint64_t start = Director::get().frames();
    // The callback writes to a variable of this loop pass, so it has to fire before the pass ends.
    // The extra 0.1 s of advance sees to that.
    node->scheduleOnce([&] { at = Director::get().frames() - start; }, c.delay, "k");
    drv.advance(c.delay + 0.1);
    EXPECT_EQ(at, c.frame) << "delay " << c.delay;
  }
}

// The callbacks are set up in another order than the one expected, so the log shows the order of
// the frame and not that of registration. The delay of 0 brings the timer into this same frame.
TEST_F(FrameTest, OneFrameRunsInputActionsUpdatesTimersThenTheScreenChange) {
  struct Probe : Node {
    std::vector<std::string>* log;
    void update(float) override { log->push_back("update"); }
  };
  auto* p = new Probe();
  p->autorelease();
  p->log = &log;
  first->addChild(p);
  p->scheduleUpdate();
  auto* l = Input::get().addKeyListener(p);
  l->onReleased = [&](KeyCode) { log.push_back("key"); };
  p->scheduleOnce([&] { log.push_back("timer"); }, 0, "t");
  p->runAction(call([&] { log.push_back("action"); }));
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"key", "action", "update", "timer"}));
}

// The timer fires in frame 1, when the actions of that frame have already stepped, so the new
// action has its first step in frame 2.
TEST_F(FrameTest, AnActionStartedDuringAFrameStepsOnTheNextOne) {
  uint64_t ranAt = 0;
  node->scheduleOnce([&] { node->runAction(call([&] { ranAt = Director::get().frames(); })); }, 0, "t");
  drv.advanceFrames(3);
  EXPECT_EQ(ranAt, 2u);
}

// Although a joined the scene first, b got an action first. Actions are stepped node by node, so
// b2 runs before a1 even though it was added last.
TEST_F(FrameTest, NodesStepInTheOrderTheyGotTheirFirstAction) {
  Node* a = Node::create();
  Node* b = Node::create();
  first->addChild(a);
  first->addChild(b);
  b->runAction(call([&] { log.push_back("b1"); }));
  a->runAction(call([&] { log.push_back("a1"); }));
  b->runAction(call([&] { log.push_back("b2"); }));
  drv.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "b2", "a1"}));
}

// Nodes leave the per-frame lists in any order (their actions stopped, the
// node destroyed, updates switched off) and come back at the end; the others
// keep their order.
struct Updating : Node {
  // The added "u" tells an update apart from the action of the same node, which logs the bare
  // name.
  std::vector<std::string>* log = nullptr;
  void update(float) override { log->push_back(name() + "u"); }
};

TEST_F(FrameTest, LeavingTheFrameListsKeepsTheOrderOfTheOthers) {
  std::map<std::string, Updating*> n;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    auto* u = makeAuto<Updating>();
    u->log = &log;
    u->setName(name);
    first->addChild(u);
    u->runAction(repeatForever(call([this, name] { log.push_back(name); })));
    u->scheduleUpdate();
    n[name] = u;
  }
  // Clears the log first and returns a copy, so each comparison sees a single frame.
  auto frame = [&] {
    log.clear();
    drv.advanceFrames(1);
    return log;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(frame(), (V{"a", "b", "c", "d", "e", "au", "bu", "cu", "du", "eu"}));
  n["b"]->stopAllActions();
  // The map still holds the pointer to d, which must not be used from here on.
  n["d"]->removeFromParent();  // destroyed: the scene held it alone
  n["a"]->unscheduleUpdate();
  EXPECT_EQ(frame(), (V{"a", "c", "e", "bu", "cu", "eu"}));
  n["b"]->runAction(repeatForever(call([this] { log.push_back("b"); })));
  n["a"]->scheduleUpdate();
  // Actions and updates are separate lists. Here b left only the first and so keeps its place
  // among the updates, while a left only the second and keeps its place among the actions. Each
  // goes to the end of the list it came back to.
  EXPECT_EQ(frame(), (V{"a", "c", "e", "b", "bu", "cu", "eu", "au"}));
  // Slots moved when the lists closed up: leaving again takes the right one.
  n["c"]->stopAllActions();
  n["e"]->unscheduleUpdate();
  EXPECT_EQ(frame(), (V{"a", "e", "b", "bu", "cu", "au"}));
  n["a"]->removeFromParent();
  EXPECT_EQ(frame(), (V{"e", "b", "bu", "cu"}));
}

// Covers a key used twice, a repeat count and a callback that schedules itself. The repeat count
// is the number of calls after the first, so 2 gives three calls.
TEST_F(FrameTest, SchedulerRules) {
  int once = 0, rep = 0, again = 0;
  node->scheduleOnce([&] { ++once; }, 0.5, "same");
  // Had this call replaced the first one, once would be 100, and had both run, 101.
  node->scheduleOnce([&] { once += 100; }, 0.2, "same");       // already pending: one call stays
  node->schedule([&](float) { ++rep; }, 0.25, 2, 1.0, "rep");  // at 1.0, 1.25, 1.5
  // The callback schedules its own key while it runs, so a timer that is firing must no longer
  // count as pending. The function is captured by reference and has to outlive the timers, which
  // the limit of three ensures.
  std::function<void()> self = [&] {
    if (++again < 3) node->scheduleOnce(self, 0.1, "self");
  };
  node->scheduleOnce(self, 0.1, "self");
  drv.advance(3);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rep, 3);
  EXPECT_EQ(again, 3);
  EXPECT_FALSE(node->isScheduled("rep"));
}

// Cancelling one key must leave the other running: b ends higher than a because it counted for
// another half second. After the cancel for the whole node both must stand still.
TEST_F(FrameTest, CancelOneKeyOrAllOfANode) {
  int a = 0, b = 0;
  node->schedule([&](float) { ++a; }, 0.1, "a");
  node->schedule([&](float) { ++b; }, 0.1, "b");
  drv.advance(0.5);
  node->unschedule("a");
  drv.advance(0.5);
  int aAt = a, bAt = b;
  node->unscheduleAllCallbacks();
  drv.advance(0.5);
  EXPECT_EQ(a, aAt);
  EXPECT_EQ(b, bAt);
  EXPECT_GT(b, a);
}

TEST_F(FrameTest, ANodeRemovedByItsOwnCallbackLivesToTheEndOfIt) {
  struct Watched : Node {
    bool* gone = nullptr;
    ~Watched() override { *gone = true; }
  };
  // Starts as true, so the test also fails if the callback never ran.
  bool gone = false, goneInCallback = true;
  auto* child = new Watched();
  child->autorelease();
  child->gone = &gone;
  first->addChild(child);
  // Until the pool lets go it holds a reference too, and removing the node would not destroy it.
  // After this frame the removal drops the last reference outside the engine's own, which is the
  // case to test.
  drv.advanceFrames(1);  // the release pool lets go: the parent holds it alone
  child->runAction(call([&] {
    child->removeFromParent();
    goneInCallback = gone;
  }));
  drv.advanceFrames(2);
  EXPECT_FALSE(goneInCallback) << "destroyed inside its own callback";
  EXPECT_TRUE(gone) << "kept after its callback";
  EXPECT_EQ(first->children().size(), 1u);
}

// The child is destroyed at 0.2 s with a timer and an action both due at 0.5 s, and neither may
// still fire.
TEST_F(FrameTest, NoCallbackRunsOnANodeThatIsGone) {
  int fired = 0;
  Node* child = Node::create();
  first->addChild(child);
  child->scheduleOnce([&] { ++fired; }, 0.5, "t");
  child->runAction(seq({delay(0.5), call([&] { ++fired; })}));
  node->scheduleOnce([&] { child->removeFromParent(); }, 0.2, "rm");
  drv.advance(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(FrameTest, ANodeMovedToAnotherParentInItsCallbackKeepsRunning) {
  Node* a = Node::create();
  Node* b = Node::create();
  first->addChild(a);
  first->addChild(b);
  Node* child = Node::create();
  a->addChild(child);
  int ticks = 0;
  child->runAction(seq({call([&] {
                          // Between the two parents nobody else may be holding the child, so this
                          // reference keeps it alive, and the release below gives it back. The
                          // delay and the last call must then go on under the new parent.
                          child->retain();
                          child->removeFromParent();
                          b->addChild(child);
                          child->release();
                        }),
                        delay(0.2), call([&] { ++ticks; })}));
  drv.advance(0.5);
  EXPECT_EQ(child->parent(), b);
  EXPECT_EQ(ticks, 1);
}

// ---- changes of screen ----

struct Marked : Layer {
  // Read when the timer fires, not in init, so it must point to a list that outlives the layer's
  // timer.
  std::vector<double>* starts;
  bool init() override {
    scheduleOnce([this] { starts->push_back(Director::get().time()); }, 1.0, "one");
    return true;
  }
};

// Does by hand the usual steps of creation, so that starts can be set before init runs. The scene
// is returned without being run.
Scene* makeScene(std::vector<double>* starts) {
  Scene* s = Scene::create();
  auto* l = new Marked();
  l->autorelease();
  l->starts = starts;
  l->init();
  s->addChild(l);
  return s;
}

// The new scene is built and the fade begins at 2.0 s, so its one-second timer is due at 3.0 s.
// Counting from the end of the fade would give 3.5 s.
TEST_F(FrameTest, ASceneTimersCountFromTheStartOfItsTransition) {
  std::vector<double> starts;
  node->scheduleOnce([&] { Director::get().replaceScene(makeScene(&starts), Transition::CrossFade, 0.5); },
                     2.0, "go");
  drv.advance(4);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0], 3.0, 1e-9);
}

TEST_F(FrameTest, InputIsOffDuringATransitionAndOnAtItsEnd) {
  std::vector<double> starts;
  Scene* next = makeScene(&starts);
  Director::get().replaceScene(next, Transition::CrossFade, 1.0);
  // The change takes effect at the end of this frame, and the second of fade counts from there: 54
  // frames on it is still running, and 6 frames later it is done.
  drv.advanceFrames(1);
  EXPECT_FALSE(Input::get().isEnabled());
  Input::get().setEnabled(true);  // deferred to the end
  EXPECT_FALSE(Input::get().isEnabled());
  drv.advance(0.9);
  EXPECT_FALSE(Input::get().isEnabled());
  EXPECT_TRUE(Director::get().isTransitioning());
  drv.advance(0.1);
  EXPECT_TRUE(Input::get().isEnabled());
  EXPECT_FALSE(Director::get().isTransitioning());
}

// The old scene's timer ticks once a frame through the fade, 30 times in 0.5 s. The second half
// second adds nothing, because the scene and its timer are gone.
TEST_F(FrameTest, TheOutgoingSceneStaysLiveUntilTheFadeEnds) {
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, kFrame, "tick");
  std::vector<double> starts;
  Director::get().replaceScene(makeScene(&starts), Transition::CrossFade, 0.5);
  drv.advanceFrames(1);  // the change starts at the end of this frame
  int before = ticks;
  drv.advance(0.5);
  EXPECT_EQ(ticks - before, 30);  // every frame of the fade, the last one included
  drv.advance(0.5);
  EXPECT_EQ(ticks - before, 30);
}

TEST_F(FrameTest, OneChangeOfScreenAtATime) {
  std::vector<double> s1, s2;
  // The check on node further down comes after its scene is destroyed. Without this reference the
  // pointer would dangle by then.
  RefPtr<Node> keep(node);  // outlives its scene
  EXPECT_TRUE(Director::get().canReplaceScene(node));
  // Passing a node ties the request to that node's scene, which must be the running one. While
  // this change is waiting or fading, further requests are refused with false and not queued.
  EXPECT_TRUE(Director::get().replaceScene(makeScene(&s1), Transition::CrossFade, 0.5, node));
  EXPECT_FALSE(Director::get().canReplaceScene());
  EXPECT_FALSE(Director::get().replaceScene(makeScene(&s2), Transition::CrossFade, 0.5));
  drv.advance(0.2);
  // The old scene is no longer the running one; and a change is running.
  EXPECT_FALSE(Director::get().replaceScene(makeScene(&s2), Transition::CrossFade, 0.5, node));
  drv.advance(2);
  EXPECT_FALSE(Director::get().canReplaceScene(node));  // node's scene is gone
  EXPECT_EQ(s1.size(), 1u);
  EXPECT_TRUE(s2.empty());
  // One line is for the scene of the boot and one for the accepted change. The refused requests
  // leave none.
  EXPECT_EQ(drv.record().details(RecKind::Scene).size(), 2u);
}

// The five seconds in the background move neither the clock nor the timer. It still has 0.5 s left
// on return and fires after exactly that much more.
TEST_F(FrameTest, BackgroundStopsTheFrameLoop) {
  int fired = 0;
  node->scheduleOnce([&] { ++fired; }, 1.0, "t");
  drv.advance(0.5);
  drv.background();
  drv.advance(5);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(Director::get().time(), 0.5, 1e-9);
  drv.foreground();
  drv.advance(0.5);
  EXPECT_EQ(fired, 1);
}

// ---- input ----

TEST_F(FrameTest, EveryKeyListenerHearsTheKeyEvenIfOneSwitchesInputOff) {
  // Input is checked once for each event, not for each listener. The first key reaches all three
  // although the first of them switches input off, and the second key reaches none, so the count
  // is 3, not 1 or 6.
  int heard = 0;
  for (int i = 0; i < 3; ++i) {
    auto* l = Input::get().addKeyListener(node);
    l->onReleased = [&](KeyCode) {
      ++heard;
      Input::get().setEnabled(false);
    };
  }
  drv.backKey();
  drv.backKey();  // the second event finds input off
  drv.advanceFrames(1);
  EXPECT_EQ(heard, 3);
}

// Both taps are queued before the frame, so the second was made while input was still on. What
// counts is the state when it is delivered.
TEST_F(FrameTest, ASecondTouchInTheSameFrameAfterInputWentOffIsDropped) {
  int began = 0;
  auto* l = Input::get().addTouchListener(node);
  l->onBegan = [&](Touch*) {
    ++began;
    Input::get().setEnabled(false);
    return true;
  };
  drv.tap(10, 10);
  drv.tap(20, 20);
  drv.advanceFrames(1);
  EXPECT_EQ(began, 1);
}

// The front node was added first but has the higher z-order, so it is drawn later and asked first.
// Returning true does not keep the touch from the back node: the first tap logs both, and just the
// tap after swallow is set stops at the front.
TEST_F(FrameTest, NodesDrawnLaterGetATouchFirstAndSwallowingStopsIt) {
  Node* back = Node::create();
  Node* front = Node::create();
  first->addChild(front, 5);
  first->addChild(back, 1);
  auto* lb = Input::get().addTouchListener(back);
  auto* lf = Input::get().addTouchListener(front);
  lb->onBegan = [&](Touch*) {
    log.push_back("back");
    return true;
  };
  lf->onBegan = [&](Touch*) {
    log.push_back("front");
    return true;
  };
  drv.tap(1, 1);
  drv.advanceFrames(1);
  lf->swallow = true;
  drv.tap(1, 1);
  drv.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"front", "back", "front"}));
}

// Front to back: children above a node, the node, children below it, each
// subtree the same way; listeners that left are not asked.
TEST_F(FrameTest, ATouchGoesFrontToBackThroughTheTreeAndSkipsListenersThatLeft) {
  Node* p = Node::create();
  Node* below = Node::create();
  Node* above = Node::create();
  Node* aboveChild = Node::create();
  Node* gone = Node::create();
  Node* quiet = Node::create();
  first->addChild(p, 1);
  p->addChild(below, -1);
  p->addChild(above, 2);
  // Its order of -3 counts only among the children of its own parent. It puts this node behind
  // above, yet still in front of p.
  above->addChild(aboveChild, -3);
  first->addChild(gone, 3);
  first->addChild(quiet, 4);
  listen(p, "p");
  listen(below, "below");
  listen(above, "above");
  listen(aboveChild, "aboveChild");
  listen(gone, "gone");
  TouchListener* q = listen(quiet, "quiet");
  // Added last of all, but asked right after the other listener on p: the tree decides between
  // nodes, and the order of adding decides within one node.
  listen(p, "p2");
  drv.tap(1, 1);
  drv.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"quiet", "gone", "above", "aboveChild", "p", "p2", "below"}));
  log.clear();
  gone->removeFromParent();  // destroyed with its listener
  Input::get().removeListener(q);
  drv.tap(1, 1);
  drv.advanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"above", "aboveChild", "p", "p2", "below"}));
}

// Takes the node from three listeners down to one and from one child to none, then up again, with
// a tap after each step. A list kept from an earlier tap would show up as a missing or an extra
// name.
TEST_F(FrameTest, ATouchFollowsANodesListenersAndChildrenAsTheyComeAndGo) {
  Node* a = Node::create();
  Node* c = Node::create();
  first->addChild(a);
  a->addChild(c);
  TouchListener* a1 = listen(a, "a1");
  TouchListener* a2 = listen(a, "a2");
  listen(a, "a3");
  listen(c, "c");
  auto tap = [&] {
    log.clear();
    drv.tap(1, 1);
    drv.advanceFrames(1);
    return log;
  };
  Input::get().removeListener(a1);
  EXPECT_EQ(tap(), (std::vector<std::string>{"c", "a2", "a3"}));
  Input::get().removeListener(a2);  // one left on the node
  EXPECT_EQ(tap(), (std::vector<std::string>{"c", "a3"}));
  c->removeFromParent();  // no children left
  EXPECT_EQ(tap(), (std::vector<std::string>{"a3"}));
  Node* d = Node::create();
  a->addChild(d);
  listen(d, "d");
  listen(a, "a4");
  EXPECT_EQ(tap(), (std::vector<std::string>{"d", "a3", "a4"}));
}

TEST_F(FrameTest, GeometryOfLayersAndZeroAreaBoxes) {
  Layer* layer = Layer::create();
  first->addChild(layer);
  // The layer scales about its middle, at a height of 512 here, and not about its origin. A child
  // at y 1000 lies 488 above that, so it lands at 512 + 488 * 0.8 = 902.4, while x stays as it is.
  layer->setScaleY(0.8f);
  Node* n = Node::create();
  layer->addChild(n);
  n->setPosition(100, 1000);
  Vec2 w = n->convertToWorldSpace(Vec2(0, 0));
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 512 + (1000 - 512) * 0.8, 1e-3);
  EXPECT_NEAR(n->convertToNodeSpace(w).y, 0, 1e-3);

  Node* box = Node::create();
  // A box without width contains nothing, not even a point on its edge. A plain test with "less or
  // equal" on both sides would accept this one.
  box->setContentSize(Size(0, 50));
  EXPECT_FALSE(box->boundingBox().contains(Vec2(0, 10)));
  box->setContentSize(Size(20, 50));
  box->setAnchorPoint(Vec2(0.5f, 0.5f));
  box->setPosition(100, 100);
  EXPECT_TRUE(box->boundingBox().contains(Vec2(105, 120)));
  // Before this the box spans 90 to 110 by 75 to 125. At scale 0 it shrinks to the very point
  // asked for, and the answer must still be no.
  box->setScale(0);
  EXPECT_FALSE(box->boundingBox().contains(Vec2(100, 100)));
}

// Setting the order a node already has still counts as a change and moves it in front of its
// equals, so a ends up after b. The fixture's node, with order 0, came before c and keeps index 0.
TEST_F(FrameTest, DrawOrderKeepsArrivalAndMovesAChangedNodeInFront) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  first->addChild(a, 1);
  first->addChild(b, 1);
  first->addChild(c, 0);
  a->setLocalZOrder(1);  // in front of its equal b now
  const auto& ch = first->children();
  ASSERT_EQ(ch.size(), 4u);
  EXPECT_EQ(ch[2], b);
  EXPECT_EQ(ch[3], a);
  EXPECT_EQ(ch[1], c);
}

}  // namespace

namespace {

// A layer whose set-up fails, counting how many are still alive.
// A long child list (built without shifting) reads in the same order: by
// draw order, equal orders by arrival, a changed node in front of its equals.
TEST_F(FrameTest, ALongChildListKeepsTheDrawOrder) {
  Node* parent = Node::create();
  first->addChild(parent);
  std::vector<Node*> kids;
  // Tags are given out in order from 0, so a node's tag is also its index in kids.
  auto add = [&](int tag, int z) {
    Node* n = Node::create();
    n->setTag(tag);
    parent->addChild(n, z);
    kids.push_back(n);
  };
  // By the remainder of i by 3, the orders are 2, 0 and -1, so the children arrive thoroughly
  // mixed and the list really has to be put in order.
  for (int i = 0; i < 40; ++i) add(i, i % 3 == 0 ? 2 : i % 3 == 1 ? 0 : -1);
  kids[4]->setLocalZOrder(-1);  // in front of every -1 so far
  // The pointer stays in kids so that the later indexes still match their tags, but it must not be
  // used again.
  parent->removeChild(kids[7]);
  add(40, -1);  // out of order again, read below before anything else
  add(41, 0);
  add(42, 2);
  // The tree, read first, is in draw order.
  std::vector<Node*> tree;
  parent->collectTree(tree);
  // Of the 40 children one was removed and three were added, which makes 42, and the parent itself
  // is the 43rd. Fifteen children have order -1, so the parent comes at index 15.
  ASSERT_EQ(tree.size(), 43u);
  EXPECT_EQ(tree[13], kids[4]);
  EXPECT_EQ(tree[14], kids[40]);
  EXPECT_EQ(tree[15], parent);  // after the -1 children, before the rest
  EXPECT_EQ(tree[16], kids[1]);
  std::vector<int> tags;
  for (Node* n : parent->children()) tags.push_back(n->tag());
  // -1: 2 5 8 ... 38, 4, 40; 0: 1 10 13 ... 37 (7 gone), 41; 2: 0 3 6 ... 39, 42.
  std::vector<int> want = {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38, 4, 40,
                           1, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 41,
                           0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42};
  EXPECT_EQ(tags, want);
  EXPECT_EQ(parent->getChildByTag(4), kids[4]);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
}

// Counts the layers alive, so that a failed one that is never freed shows as more than 0.
int liveFailing = 0;
struct FailingLayer : Layer {
  FailingLayer() { ++liveFailing; }
  ~FailingLayer() override { --liveFailing; }
  bool init() override { return false; }
};

// A failed init gives null from createNode, whereas createWith still returns a scene, just without
// the layer. In both cases the layer has to be freed.
TEST_F(FrameTest, ASetUpThatFailsGivesNullAndTheNodeIsReleased) {
  liveFailing = 0;
  EXPECT_EQ(createNode<FailingLayer>(), nullptr);
  Scene* s = Scene::createWith<FailingLayer>("FailingLayer");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->children().empty());
  // Keeps the scene through the frame in which the pool lets go, so the release at the end works
  // on a living object and the count covers the layers alone.
  s->retain();
  drv.advanceFrames(1);  // the pool lets go of both layers
  EXPECT_EQ(liveFailing, 0);
  s->release();
}

}  // namespace
