// Action semantics, driven frame by frame as the device would.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action.h"
#include "engine/director.h"
#include "tools/drivers/driver.h"

using namespace eng;

namespace {

// Each test gets a freshly booted driver and a running scene with one node, on which it runs its
// actions. Expected times are absolute values of now(), so they hold only as long as boot leaves
// the clock at 0.
struct ActionsTest : ::testing::Test {
  Driver drv;
  Node* node = nullptr;
  void SetUp() override {
    drv.boot([&] {
      Scene* s = Scene::create();
      node = Node::create();
      s->addChild(node);
      Director::get().runWithScene(s);
    });
  }
  double now() const { return Director::get().time(); }
};

// A step of 0.63 s is 37.8 frames. Were the rest of a frame lost at each step, the seven would
// take 38 frames each and the last one 23, so the call would come at 289 frames, about 4.817 s.
// Carried over, it comes at frame 287, about 4.783 s, which is within the one-frame tolerance.
TEST_F(ActionsTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
  // Seven steps of 0.63 s and one of 0.37 s: the call falls due at 4.78 s.
  double firedAt = -1;
  std::vector<ActionPtr> steps(7, nullptr);
  for (auto& s : steps) s = delay(0.63);
  steps.push_back(delay(0.37));
  steps.push_back(call([&] { firedAt = now(); }));
  node->runAction(seq(steps));
  drv.advance(6);
  EXPECT_NEAR(firedAt, 4.78, 1.0 / 60 + 1e-9);
}

// A step of 0.1 s is six frames, so the call belongs to frame 600. As 0.1 has no exact binary
// form, a summed error could push it to frame 601, at about 10.017 s, and the tolerance of 1e-9
// would catch that.
TEST_F(ActionsTest, LongChainsDoNotDrift) {
  double firedAt = -1;
  std::vector<ActionPtr> steps;
  for (int i = 0; i < 100; ++i) steps.push_back(delay(0.1));
  steps.push_back(call([&] { firedAt = now(); }));
  node->runAction(seq(steps));
  drv.advance(11);
  EXPECT_NEAR(firedAt, 10.0, 1e-9);
}

// Ease-in raises the time to the rate and ease-out to one over the rate: 0.5 squared is 0.25, the
// square root of 0.25 is 0.5, and 0.5 to the power 1/0.15 is about 0.00984. The back curves leave
// the range 0 to 1 on purpose, so callers must not clamp them.
TEST_F(ActionsTest, EaseCurvesAtKnownPoints) {
  struct Case {
    const char* name;
    double got;
    double want;
  } cases[] = {
      {"ease-out 0.15 at 0.5", easeOutCurve(0.5, 0.15), 0.0098431},
      {"ease-out 2 at 0.25", easeOutCurve(0.25, 2), 0.5},
      {"ease-in 2 at 0.5", easeInCurve(0.5, 2), 0.25},
      {"back-out at 0.5", backOutCurve(0.5), 1.0876975},
      {"back-out at 1", backOutCurve(1), 1.0},
      {"back-in at 0.5", backInCurve(0.5), -0.0876975},
      {"bounce-out at 0.5", bounceOutCurve(0.5), 0.765625},
      {"bounce-out at 1", bounceOutCurve(1), 1.0},
      {"ease-in-out 2 at 0.25", easeInOutCurve(0.25, 2), 0.125},
  };
  for (auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-6) << c.name;
}

// Going from 0 to 1 makes the scale equal to the curve's own value, so the overshoot seen halfway
// is the 1.0876975 of the curve test.
TEST_F(ActionsTest, BackOutOvershootsOnTheNode) {
  node->setScale(0);
  node->runAction(easeBackOut(scaleTo(1.0, 1.0f)));
  drv.advance(0.5);
  EXPECT_NEAR(node->scaleX(), 1.0876975, 1e-4);
  drv.advance(0.5);
  EXPECT_FLOAT_EQ(node->scaleX(), 1.0f);
  EXPECT_FALSE(node->isRunningActions());
}

// A prop shrunk away under any ease ends at scale 0 exactly, so it is gone
// from sight, not left a speck at 1e-16.
TEST_F(ActionsTest, EveryEaseEndsExactlyOnItsTarget) {
  struct Case {
    const char* name;
    ActionPtr (*make)(ActionPtr);
  } cases[] = {
      {"ease-out 0.15", [](ActionPtr a) { return easeOut(std::move(a), 0.15); }},
      {"ease-in 2", [](ActionPtr a) { return easeIn(std::move(a), 2); }},
      {"ease-in-out 2", [](ActionPtr a) { return easeInOut(std::move(a), 2); }},
      {"back-out", [](ActionPtr a) { return easeBackOut(std::move(a)); }},
      {"back-in", [](ActionPtr a) { return easeBackIn(std::move(a)); }},
      {"bounce-out", [](ActionPtr a) { return easeBounceOut(std::move(a)); }},
  };
  // One node serves all the cases. The scale is set back to 0.9 each time, and a full second is
  // more than the 0.7 s action needs, so none runs on into the next case.
  for (const Case& c : cases) {
    node->setScale(0.9f);
    node->runAction(c.make(scaleTo(0.7, 0.0f)));
    drv.advance(1.0);
    EXPECT_EQ(node->scaleX(), 0.0f) << c.name;
    EXPECT_EQ(node->scaleY(), 0.0f) << c.name;
  }
}

// Starting an action changes nothing by itself. Even with no duration, the move waits for the next
// frame, then lands and is removed in that same frame.
TEST_F(ActionsTest, ZeroDurationCompletesOnTheNextStep) {
  node->runAction(moveTo(0, Vec2(10, 20)));
  EXPECT_TRUE(node->isRunningActions());
  EXPECT_EQ(node->position(), Vec2(0, 0));
  drv.advanceFrames(1);
  EXPECT_EQ(node->position(), Vec2(10, 20));
  EXPECT_FALSE(node->isRunningActions());
}

// The count is the largest 32-bit unsigned value, so it would turn negative if kept in a signed
// 32-bit integer. Ten seconds hold 20 passes of 0.5 s, and the action must still be running after
// them.
TEST_F(ActionsTest, HugeRepeatRunsAndRestartsItsInnerAction) {
  int count = 0;
  node->runAction(repeat(seq({delay(0.5), call([&] { ++count; })}), 4294967295u));
  drv.advance(10);
  EXPECT_EQ(count, 20);
  EXPECT_TRUE(node->isRunningActions());
}

TEST_F(ActionsTest, RepeatRestartsAStepOfGameCodeAtEveryPass) {
  // A timed step that marks its start, as a sound step does.
  struct Mark : ActionImpl<Mark, IntervalAction> {
    std::function<void()> fn;
    Mark(double d, std::function<void()> f) : ActionImpl(d), fn(std::move(f)) {}
    void startWithTarget(Node* t) override {
      IntervalAction::startWithTarget(t);
      fn();
    }
  };
  std::vector<double> starts;
  node->runAction(seq({delay(1.0), repeat(std::make_shared<Mark>(0.5, [&] { starts.push_back(now()); }), 3),
                       call([&] { starts.push_back(-now()); })}));
  drv.advance(4);
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_NEAR(starts[0], 1.0, 1e-9);
  EXPECT_NEAR(starts[1], 1.5, 1e-9);
  EXPECT_NEAR(starts[2], 2.0, 1e-9);
  EXPECT_NEAR(-starts[3], 2.5, 1e-9);
}

// Each action adds its own change to the position instead of writing an absolute one. Halfway,
// moveBy has given x 100 and moveTo has given y 100, hence (200, 200). Together they end at (300,
// 300), which is not the point moveTo was given.
TEST_F(ActionsTest, PositionActionsCompose) {
  node->setPosition(100, 100);
  node->runAction(moveBy(1.0, Vec2(200, 0)));
  node->runAction(moveTo(1.0, Vec2(100, 300)));  // its own share: (0, +200)
  drv.advance(0.5);
  EXPECT_NEAR(node->position().x, 200, 1e-3);
  EXPECT_NEAR(node->position().y, 200, 1e-3);
  drv.advance(0.5);
  EXPECT_NEAR(node->position().x, 300, 1e-3);
  EXPECT_NEAR(node->position().y, 300, 1e-3);
}

// Both actions change y, so each must add to what the other did. After one second the 0.5 s hop
// has finished two passes and adds 0, leaving the drop alone: 500 - 400 = 100.
TEST_F(ActionsTest, HopAndEasedDropRunTogether) {
  node->setPosition(0, 500);
  node->runAction(repeatForever(jumpBy(0.5, Vec2(0, 0), 40, 1)));
  node->runAction(easeIn(moveBy(1.0, Vec2(0, -400)), 2));
  drv.advance(0.25);  // hop at its top (40), drop at 0.0625 of 400 (25)
  EXPECT_NEAR(node->position().y, 500 + 40 - 25, 1e-3);
  drv.advance(0.75);  // hop back on the ground, drop done
  EXPECT_NEAR(node->position().y, 100, 1e-3);
}

// Here f is the share of the current jump that has passed, and the height is 4 * 50 * f * (1 - f).
// Two jumps in one second make f 0.5 at 0.25 s, while x moves evenly over the whole second.
TEST_F(ActionsTest, JumpHeightFollowsTheParabola) {
  node->runAction(jumpBy(1.0, Vec2(100, 0), 50, 2));
  drv.advance(0.25);  // f = 0.5: top of the first jump
  EXPECT_NEAR(node->position().y, 50, 1e-3);
  EXPECT_NEAR(node->position().x, 25, 1e-3);
  drv.advance(0.25);  // f = 0: on the ground
  EXPECT_NEAR(node->position().y, 0, 1e-3);
}

// The members start together, so the spawn lasts 2.0 s, not the sum of 3.5 s. The call after it
// must wait for the longest member, not for the first to end.
TEST_F(ActionsTest, SpawnLastsAsLongAsItsLongestMember) {
  double doneAt = -1;
  node->runAction(
      seq({spawn({delay(0.5), fadeOut(2.0), scaleTo(1.0, 2.0f)}), call([&] { doneAt = now(); })}));
  drv.advance(3);
  EXPECT_NEAR(doneAt, 2.0, 1e-9);
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_FLOAT_EQ(node->scaleX(), 2.0f);
}

// Half a second is past the longest member, so all three are checked at rest, where the colour and
// the opacity must be exact whole values.
TEST_F(ActionsTest, TintFadeAndRotateReachTheirTargets) {
  node->runAction(spawn({tintTo(0.1, 100, 100, 100), fadeTo(0.2, 128), rotateBy(0.3, 90)}));
  drv.advance(0.5);
  EXPECT_EQ(node->color(), Color3(100, 100, 100));
  EXPECT_EQ(node->opacity(), 128);
  EXPECT_FLOAT_EQ(node->rotation(), 90);
}

// The clock runs on while the node is paused. Both have 0.5 s left at the pause, which lasts from
// 0.5 to 2.5 s, so both fire at 3.0 s. The starting value of -1 means "not fired yet".
TEST_F(ActionsTest, PauseFreezesActionsAndTimersWithTheirTimeLeft) {
  double movedAt = -1, firedAt = -1;
  node->runAction(seq({delay(1.0), call([&] { movedAt = now(); })}));
  node->scheduleOnce([&] { firedAt = now(); }, 1.0, "t");
  drv.advance(0.5);
  node->pause();
  drv.advance(2.0);
  EXPECT_LT(movedAt, 0);
  EXPECT_LT(firedAt, 0);
  node->resume();
  drv.advance(1.0);
  EXPECT_NEAR(movedAt, 3.0, 1e-9);
  EXPECT_NEAR(firedAt, 3.0, 1e-9);
}

// Stopping an action leaves its work where it stands: half of the 100 units stays, and the fade
// without the tag runs on.
TEST_F(ActionsTest, StopByTagAndStopAll) {
  ActionPtr a = moveBy(1.0, Vec2(100, 0));
  a->setTag(7);
  node->runAction(a);
  node->runAction(fadeOut(1.0));
  drv.advance(0.5);
  node->stopActionByTag(7);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  drv.advance(0.5);
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  node->runAction(fadeIn(1.0));
  node->stopAllActions();
  EXPECT_FALSE(node->isRunningActions());
}

// The count of 6 also shows that update is called once a frame, with no extra call at the start or
// the end.
TEST_F(ActionsTest, GameCodeCanDefineItsOwnIntervalAction) {
  struct Count : ActionImpl<Count, IntervalAction> {
    int* n;
    Count(double d, int* c) : ActionImpl(d), n(c) {}
    void update(double) override { ++*n; }
  };
  int n = 0;
  node->runAction(std::make_shared<Count>(0.1, &n));
  drv.advance(1);
  EXPECT_EQ(n, 6);  // six frames of 1/60 s
}

}  // namespace
