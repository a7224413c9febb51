/*
 * Runs frames of a fixed step and moves the game from scene to scene. With a scene running,
 * replaceScene merely parks a request; stepTransition, the last step of a frame, makes the parked
 * scene the running one and keeps the old one in outgoing_ until the duration has passed. Input is
 * told when a change begins and ends, and each scene started is written to the Record.
 */
#include "engine/director.h"

#include <cmath>

#include "engine/audio.h"
#include "engine/frame_steps.h"
#include "engine/input.h"
#include "engine/record.h"

namespace eng {

const char* transitionName(Transition t) {
  switch (t) {
    case Transition::None:
      return "none";
    case Transition::CrossFade:
      return "crossfade";
    case Transition::FadeUp:
      return "fadeup";
    case Transition::PageTurnBackward:
      return "pageturn";
  }
  return "none";
}

Director* Director::instance_ = nullptr;

Director& Director::make() {
  static Director* d = new Director();  // never destroyed: see Input::get
  instance_ = d;
  return *d;
}

// Each call rounds by itself and carries nothing over: 0.02 s is 1.2 and runs one frame, 0.005 s
// is 0.3 and runs none.
void Director::advance(double seconds) {
  if (seconds <= 0) return;
  advanceFrames(static_cast<uint64_t>(std::llround(seconds * 60.0)));
}

void Director::advanceFrames(uint64_t n) {
  for (uint64_t i = 0; i < n && !stopped_; ++i) runFrame();
}

void Director::runFrame() {
  ++frames_;
  Input::get().dispatchQueued();  // 1
  detail::stepActions(kFrame);    // 2
  detail::stepUpdates(kFrame);    // 3
  detail::stepTimers(kFrame);     // 4
  stepTransition();               // 5
  drainReleasePool();
}

namespace {
std::string sceneLabel(Scene* s) { return s->className().empty() ? std::string("Scene") : s->className(); }
}  // namespace

void Director::runWithScene(Scene* s) {
  if (!s || running_) return;
  running_ = s;
  Record::get().add(RecKind::Scene, sceneLabel(s) + " none 0.000");
  s->onEnter();
}

bool Director::canReplaceScene(Node* requester) const {
  if (pending_ || outgoing_ || !running_) return false;
  if (requester && requester->scene() != running_.get()) return false;
  return true;
}

bool Director::replaceScene(Scene* s, Transition t, double duration, Node* requester) {
  if (!s) return false;
  // With no scene running, the kind, duration and requester are ignored and `s` enters at once.
  if (!running_) {
    runWithScene(s);
    return true;
  }
  if (!canReplaceScene(requester)) return false;
  pending_ = s;
  pendingKind_ = t;
  pendingDuration_ = t == Transition::None ? 0 : std::max(0.0, duration);
  return true;
}

void Director::stepTransition() {
  if (outgoing_) {
    transElapsed_ += kFrame;
    if (transElapsed_ >= duration_ - kTimeEps) {
      // The member is emptied before onExit, so code run there may already ask for the next
      // change.
      RefPtr<Scene> old = std::move(outgoing_);
      outgoing_.reset();
      old->onExit();
      old.reset();  // destroyed here unless someone else holds it
      Input::get().endTransition();
    }
    return;
  }
  if (!pending_) return;
  RefPtr<Scene> in = std::move(pending_);
  pending_.reset();
  kind_ = pendingKind_;
  duration_ = pendingDuration_;
  transElapsed_ = 0;
  char buf[64];
  snprintf(buf, sizeof buf, " %s %.3f", transitionName(kind_), duration_);
  Record::get().add(RecKind::Scene, sceneLabel(in.get()) + buf);
  outgoing_ = running_;
  running_ = in;
  // Input goes off before the new scene enters, and the old scene exits after that.
  Input::get().beginTransition();
  in->onEnter();
  if (duration_ <= 0) {
    RefPtr<Scene> old = std::move(outgoing_);
    outgoing_.reset();
    old->onExit();
    old.reset();
    Input::get().endTransition();
  }
}

void Director::reset() {
  // A pending scene has not entered yet, so it gets no onExit.
  pending_.reset();
  if (outgoing_) outgoing_->onExit();
  outgoing_.reset();
  if (running_) running_->onExit();
  running_.reset();
  drainReleasePool();
  frames_ = 0;
  stopped_ = false;
  current_ = nullptr;
}

uint64_t currentOwnerSceneId() {
  if (Scene* s = sceneBeingBuilt()) return s->id();
  Director& d = Director::get();
  // A node that is in no scene falls through to the running scene.
  if (Node* n = d.currentNode())
    if (Scene* s = n->scene()) return s->id();
  if (Scene* s = d.runningScene()) return s->id();
  return 0;
}

}  // namespace eng
